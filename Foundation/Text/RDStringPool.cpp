/*
 * Hands out RDStrings as raw pointers that the caller owns, and takes them back into m_idle, which
 * owns them while idle. They are cleared on return, so the next borrower finds them empty.
 */
#include "Foundation/Text/RDStringPool.h"

RDStringPool::RDStringPool()
{
    constexpr size_t kReadyStrings = 500;
    while (m_idle.size() < kReadyStrings)
        m_idle.push_back(std::make_unique<RDString>());
}

RDString* RDStringPool::getStringItem()
{
    if (m_idle.empty())
        return new RDString;
    RDString* item = m_idle.front().release();
    m_idle.pop_front();
    return item;
}

void RDStringPool::returnStringItem(RDString* item)
{
    if (!item)
        return;
    item->Clear();
    m_idle.emplace_front(item);
}
