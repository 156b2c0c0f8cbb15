/*
 * Keeps integers by key in memory and moves them to and from one XML file per player folder.
 * Changes stay in memory until Save writes the whole map; Load merges a file into it and then
 * notifies the setting host.
 */
#include "GameData/Settings/PlayerSelfCustomData.h"

#include "Foundation/Serialize/Xml.h"
#include "GameData/Settings/SettingFiles.h"
#include "GameData/Settings/SettingHost.h"
#include "Platform/Engine/FileSystem.h"

namespace {

std::string FolderPath(const std::string& folder)
{
    return SettingFiles::InArea("Config/" + folder);
}

std::string FilePath(const std::string& folder)
{
    return FolderPath(folder) + "/CustomSetting.xml";
}

}  // namespace

bool PlayerSelfCustomData::GetINTData(const std::string& key, int32_t& value) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return false;
    value = found->second;
    return true;
}

bool PlayerSelfCustomData::SetINTData(const std::string& key, int32_t value)
{
    m_values[key] = value;
    return true;
}

void PlayerSelfCustomData::Save(const std::string& folder) const
{
    TiXmlDocument document;
    // The document takes ownership of the declaration and deletes it. GB2312 is declared because
    // the keys are written as the GBK bytes they are held in.
    document.LinkEndChild(new TiXmlDeclaration("1.0", "GB2312", "yes"));
    TiXmlElement* root = AddXmlElement(document, "Root");
    for (const auto& [key, value] : m_values)
        AddXmlElement(*root, "_CustomData", {{"Key", key}, {"Data", std::to_string(value)}});
    // The player's folder may not exist yet at the first save.
    Engine::FileSystem::CreateDirectories(FolderPath(folder));
    SaveXmlFile(document, FilePath(folder));
}

void PlayerSelfCustomData::Load(const std::string& folder)
{
    TiXmlDocument document;
    // A missing or malformed file ends here, with the map unchanged and the host not told.
    if (!SettingFiles::LoadXml(document, FilePath(folder)))
        return;
    for (const TiXmlElement* entry : XmlChildren(document.FirstChildElement("Root"))) {
        // An entry without a key is skipped; one whose key is already held overwrites the value in
        // memory.
        if (const char* key = entry->Attribute("Key"))
            m_values[key] = XmlIntAttribute(entry, "Data");
    }
    SettingHost::GetInstance()->OnCustomDataLoaded();
}
