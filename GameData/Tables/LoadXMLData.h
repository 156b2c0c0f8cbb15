#pragma once

#include "Foundation/Core/FileBase.h"
#include "GameData/Tables/Table.h"
#include "GameData/Tables/TableCache.h"
#include "GameData/Texts/MultiLanguageManager.h"

/// Replaces the instance of one cached table by what its files hold.
template <class Config>
class LoadXMLData {
public:
    explicit LoadXMLData(const std::string& dir) : m_xmlPath(GetReadXMLPath(dir, kName)) {}

    /// False, with the table untouched, when the cache does not match the XML file.
    bool LoadDataFromCache() const
    {
        const auto images = m_cache.Read(m_xmlPath);
        if (!images)
            return false;
        Config& table = Config::RecreateInstance();
        const std::string_view bytes = images->Bytes();
        for (size_t offset = 0; offset < bytes.size(); offset += sizeof(Record))
            table.FillMappingFromImage(bytes.data() + offset);
        RDLog("[DB] : XML = %s, Load cache %s success", kName, m_cache.Path());
        return true;
    }

    /// Parses the XML file and rewrites the cache. Also false when only the latter fails; the table is then loaded.
    bool LoadDataFromXML(bool showErrorBox) const
    {
        Config& table = Config::RecreateInstance();
        if (!table.Load(m_xmlPath)) {
            if (showErrorBox)
                RDMessageBox(Format(GbkWording("DB加载失败: %s"), kName), GbkWording("错误"));
            return false;
        }
        if (!m_cache.Write(m_xmlPath, ImagesOf(table)))
            return false;
        RDLog("[DB]: Load %s Success", m_xmlPath);
        return true;
    }

private:
    using Record = typename Config::Record;
    static constexpr const char* kName = Config::kFile.name;

    static std::string ImagesOf(const Config& table)
    {
        std::string images(table.records.size() * sizeof(Record), '\0');
        for (size_t i = 0; i < table.records.size(); ++i)
            DATA::FieldList::Of<Record>().WriteImage(table.records[i], &images[i * sizeof(Record)]);
        return images;
    }

    std::string m_xmlPath;
    TableCache m_cache{kName, sizeof(Record)};
};
