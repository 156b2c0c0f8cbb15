// Names for numeric settings, from enum files. A group of kind "enum" names values; one of kind "cmob" names single
// bits, which combine as "A|B".
#pragma once

#include <map>
#include <string>
#include <vector>

struct CEnumItem {
    std::string m_name;
    int m_value = 0;
    std::string m_desc;
};

using CEnumItems = std::map<int, CEnumItem>;

struct CEnumGroup {
    std::string m_kind;
    std::string m_name;
    std::string m_desc;
    CEnumItems m_items;
};

/// One loaded file.
struct CEnumXml {
    std::string m_enumFile;
    std::string m_desc;
    std::string m_key;
    std::vector<CEnumGroup> m_groups;
};

class CEnumMgr {
public:
    static CEnumMgr s_instance;

    /// Files are kept by their lower-cased name, whatever their folder. Null when the file cannot be read.
    CEnumXml* LoadXML(const std::string& path, bool reload);
    CEnumXml* GetEnumXml(const std::string& path);
    bool SaveXML(const std::string& path) { return SaveXML(GetEnumXml(path), path); }
    static bool SaveXML(const CEnumXml* file, const std::string& path);

    const CEnumGroup* GetEnumGroup(const std::string& name) const;
    /// -1, which sets every bit of a combination, for what is unknown.
    int GetEnumValueFromNameOrDesc(const std::string& group, const std::string& text, bool byDesc) const;
    static int GetSingleEnumValueFromNameOrDesc(const CEnumItems& items, const std::string& text, bool byDesc);
    /// "Enum_Not_Found" for what is unknown.
    std::string GetEnumNameOrDescFromValue(const std::string& group, int value, bool byDesc) const;

private:
    std::vector<const CEnumGroup*> GroupsNamed(const std::string& name) const;

    std::map<std::string, CEnumXml> m_files;
};
