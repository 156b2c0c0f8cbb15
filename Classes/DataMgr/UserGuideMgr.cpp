/*
 * Reads the guide's groups and items in document order and stops at the first one that breaks a
 * rule. LoadXml finds or appends each group through AddItem, then ReadItems fills it through
 * AddSubItem, whose refusal of a repeated name ends the whole load.
 */
#include "Classes/DataMgr/UserGuideMgr.h"

#include "Classes/DataMgr/CXmlSettingDataMgr.h"
#include "Foundation/Serialize/Xml.h"

#include <algorithm>

namespace {

bool ReadItems(const TiXmlElement& element, UserGuideGroup& group)
{
    const auto items = XmlChildren(&element);
    return !items.empty() && std::ranges::all_of(items, [&](const TiXmlElement* item) {
        const char* name = item->Attribute("name");
        const char* desc = item->Attribute("desc");
        return name && desc && UserGuideMgr::AddSubItem(group, name, desc);
    });
}

}  // namespace

bool UserGuideMgr::LoadXml(const std::string& path)
{
    // Cleared before the file is opened, so a failed load never leaves entries of the former
    // guide.
    m_groups.clear();
    TiXmlDocument document;
    if (!LoadXmlFile(document, path.empty() ? CXmlSettingDataMgr::FindDBFile("UserGuideMgr.xml") : path))
        return false;
    const auto groups = XmlChildren(document.RootElement());
    return !groups.empty() && std::ranges::all_of(groups, [this](const TiXmlElement* group) {
        const char* name = group->Attribute("name");
        return name && ReadItems(*group, AddItem(name));
    });
}

UserGuideGroup& UserGuideMgr::AddItem(const std::string& name)
{
    const auto found = std::ranges::find(m_groups, name, &UserGuideGroup::name);
    // Two group elements of the same name share one group, so an item name may not repeat across
    // them either.
    return found != m_groups.end() ? *found : m_groups.emplace_back(name);
}

bool UserGuideMgr::AddSubItem(UserGuideGroup& group, const std::string& name, const std::string& desc)
{
    if (std::ranges::count(group.items, name, &UserGuideItem::name) > 0)
        return false;
    group.items.push_back({name, desc});
    return true;
}
