/*
 * Lends character buffers of two sizes from two free lists, filled in advance and guarded by one
 * lock. A buffer given back goes to the front and is the next one lent.
 */
#include "Foundation/Text/QVStringPool.h"

QVStringPool* QVStringPool::getInstance()
{
    static auto* pool = new QVStringPool;
    return pool;
}

QVStringPool::QVStringPool()
{
    constexpr int kReadyBuffers = 200;
    for (int i = 0; i < kReadyBuffers; ++i) {
        m_tiny.push_back(new char[kTinySize]);
        m_giant.push_back(new char[kGiantSize]);
    }
}

char* QVStringPool::Take(Buffers& buffers, size_t size)
{
    const AutoSync lock(m_sync);
    // An empty list is no failure: the new buffer joins the list when it is returned.
    if (buffers.empty())
        return new char[size];
    char* buffer = buffers.front();
    buffers.pop_front();
    return buffer;
}

// The kind must match the getter used, or a tiny buffer would later be lent as a giant one.
void QVStringPool::returnStringItem(char* buffer, unsigned kind)
{
    if (!buffer || (kind != kTiny && kind != kGiant))
        return;
    const AutoSync lock(m_sync);
    (kind == kTiny ? m_tiny : m_giant).push_front(buffer);
}
