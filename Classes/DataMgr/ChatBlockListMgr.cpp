/*
 * Keeps the blocked names in a vector without duplicates and searches it by exact comparison.
 */
#include "Classes/DataMgr/ChatBlockListMgr.h"

#include "Classes/DataMgr/CChatRecord.h"

#include <algorithm>

bool ChatBlockListMgr::IsListed(std::string_view name) const
{
    return std::ranges::find(m_names, name) != m_names.end();
}

bool ChatBlockListMgr::IsPlayerInChatBlockList(std::string_view name) const
{
    // The list holds bare names, so the sender field is reduced to its name before the search.
    return IsListed(SenderName(name));
}

bool ChatBlockListMgr::AddBlockPlayer(const std::string& name)
{
    if (name.empty() || IsListed(name))
        return false;
    m_names.push_back(name);
    return true;
}

bool ChatBlockListMgr::DelBlockPlayer(unsigned index)
{
    if (index >= m_names.size())
        return false;
    m_names.erase(m_names.begin() + index);
    return true;
}
