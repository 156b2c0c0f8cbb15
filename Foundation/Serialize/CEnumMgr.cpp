#include "Foundation/Serialize/CEnumMgr.h"

#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/StringHelper.h"

#include <bit>

CEnumMgr CEnumMgr::s_instance;

namespace {

constexpr std::string_view kValues = "enum";
constexpr std::string_view kBits = "cmob";
constexpr char kNotFound[] = "Enum_Not_Found";
constexpr size_t kBitsPerValue = 32;

std::string KeyOf(const std::string& path)
{
    return StringHelper::StrToLower(CPP_AUX::ExtractFileName(path));
}

const std::string& TextOfItem(const CEnumItem& item, bool byDesc)
{
    return byDesc ? item.m_desc : item.m_name;
}

int Successor(int value)
{
    return static_cast<int>(int64_t{value} + 1);
}

CEnumGroup ReadGroup(const TiXmlElement* element)
{
    CEnumGroup group{XmlAttribute(element, "type"), XmlAttribute(element, "name"), XmlAttribute(element, "desc"), {}};
    if (group.m_kind != kValues && group.m_kind != kBits)
        return group;
    const auto items = XmlChildren(element, "data");
    int value = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string given = XmlAttribute(items[i], "value");
        if (group.m_kind == kBits)
            value = i < kBitsPerValue ? 1 << i : 0;
        else
            value = given.empty() ? Successor(value) : StringHelper::stringToInt(given);
        group.m_items[value] = {XmlAttribute(items[i], "name"), value, XmlAttribute(items[i], "desc")};
    }
    return group;
}

void WriteGroup(TiXmlElement& root, const CEnumGroup& group)
{
    TiXmlElement* element =
        AddXmlElement(root, "enum", {{"type", group.m_kind}, {"name", group.m_name}, {"desc", group.m_desc}});
    int implied = 0;
    for (const auto& [value, item] : group.m_items) {
        const std::string given = group.m_kind == kValues && value != implied ? std::to_string(value) : "";
        AddXmlElement(*element, "data", {{"name", item.m_name}, {"value", given}, {"desc", item.m_desc}});
        implied = Successor(value);
    }
}

std::string JoinBits(const CEnumItems& items, int bits, bool byDesc)
{
    std::string text;
    for (const auto& [bit, item] : items) {
        if (bits & bit)
            text += TextOfItem(item, byDesc) + '|';
    }
    return text.substr(0, text.size() - 1);
}

}  // namespace

CEnumXml* CEnumMgr::LoadXML(const std::string& path, bool reload)
{
    if (path.empty())
        return nullptr;
    if (CEnumXml* loaded = GetEnumXml(path); loaded && !reload)
        return loaded;
    const std::string key = KeyOf(path);
    m_files.erase(key);

    TiXmlDocument document;
    if (!LoadXmlFile(document, path))
        return nullptr;
    const TiXmlElement* root = document.RootElement();
    CEnumXml& file = m_files[key] = {XmlAttribute(root, "enumfile"), XmlAttribute(root, "desc"), key, {}};
    for (const TiXmlElement* group : XmlChildren(root, "enum"))
        file.m_groups.push_back(ReadGroup(group));
    return &file;
}

CEnumXml* CEnumMgr::GetEnumXml(const std::string& path)
{
    const auto file = m_files.find(KeyOf(path));
    return path.empty() || file == m_files.end() ? nullptr : &file->second;
}

bool CEnumMgr::SaveXML(const CEnumXml* file, const std::string& path)
{
    if (!file)
        return false;
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "GB2312", "yes"));
    TiXmlElement* root = AddXmlElement(document, "root", {{"enumfile", file->m_enumFile}, {"desc", file->m_desc}});
    for (const CEnumGroup& group : file->m_groups)
        WriteGroup(*root, group);
    return SaveXmlFile(document, path);
}

std::vector<const CEnumGroup*> CEnumMgr::GroupsNamed(const std::string& name) const
{
    std::vector<const CEnumGroup*> groups;
    for (const auto& [key, file] : m_files) {
        for (const CEnumGroup& group : file.m_groups) {
            if (group.m_name == name)
                groups.push_back(&group);
        }
    }
    return groups;
}

const CEnumGroup* CEnumMgr::GetEnumGroup(const std::string& name) const
{
    const auto groups = GroupsNamed(name);
    return groups.empty() ? nullptr : groups.front();
}

int CEnumMgr::GetSingleEnumValueFromNameOrDesc(const CEnumItems& items, const std::string& text, bool byDesc)
{
    for (const auto& [value, item] : items) {
        if (TextOfItem(item, byDesc) == text)
            return value;
    }
    return -1;
}

int CEnumMgr::GetEnumValueFromNameOrDesc(const std::string& group, const std::string& text, bool byDesc) const
{
    const CEnumGroup* found = GetEnumGroup(group);
    if (!found)
        return -1;
    if (found->m_kind != kBits)
        return GetSingleEnumValueFromNameOrDesc(found->m_items, text, byDesc);
    std::string names = text;
    CPP_AUX::remove_char(names, ' ');
    int bits = 0;
    for (const std::string& name : StringHelper::stringSplit(names, '|'))
        bits |= GetSingleEnumValueFromNameOrDesc(found->m_items, name, byDesc);
    return bits;
}

std::string CEnumMgr::GetEnumNameOrDescFromValue(const std::string& group, int value, bool byDesc) const
{
    for (const CEnumGroup* candidate : GroupsNamed(group)) {
        const CEnumItems& items = candidate->m_items;
        if (candidate->m_kind == kValues && value >= 0)
            return items.contains(value) ? TextOfItem(items.at(value), byDesc) : kNotFound;
        const size_t bitsNeeded = std::bit_width(static_cast<uint32_t>(value));
        if (candidate->m_kind == kBits && value > 0 && bitsNeeded <= items.size())
            return JoinBits(items, value, byDesc);
    }
    return kNotFound;
}
