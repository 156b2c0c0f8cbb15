#include "Foundation/Core/StaticBufferAlloc.h"

#include <algorithm>

uint8_t* StaticBufferAlloc::AllocBuffer(size_t size)
{
    if (!m_append)
        Reset();
    return AddAllocBuffer(size);
}

uint8_t* StaticBufferAlloc::AddAllocBuffer(size_t size)
{
    const size_t start = m_occupied;
    if (start + size > m_capacity) {
        auto larger = std::make_unique_for_overwrite<uint8_t[]>(start + size);
        std::copy_n(m_buffer.get(), start, larger.get());
        m_buffer = std::move(larger);
        m_capacity = start + size;
    }
    m_occupied += size;
    return m_buffer.get() + start;
}
