#include "Foundation/Core/MemBuffer.h"

#include "Foundation/Core/DiskFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

MemBuffer::MemBuffer(uint32_t capacity)
{
    require(capacity == kAutomatic ? kDefaultCapacity : capacity);
}

MemBuffer::MemBuffer(const MemBuffer& other)
{
    appendData(other.m_data, other.m_size);
}

MemBuffer& MemBuffer::operator=(const MemBuffer& other)
{
    if (this != &other) {
        resetDataSize(0);
        appendData(other.m_data, other.m_size);
    }
    return *this;
}

void MemBuffer::Reallocate(uint32_t capacity)
{
    auto* data = static_cast<uint8_t*>(std::realloc(m_data, capacity));
    if (!data)
        throw std::bad_alloc();
    std::fill(data + m_size, data + capacity, 0);
    m_data = data;
    m_capacity = capacity;
}

uint8_t* MemBuffer::require(uint32_t count)
{
    const uint64_t needed = uint64_t{m_size} + count;
    if (needed > m_capacity) {
        uint64_t capacity = m_capacity == 0 ? needed : m_capacity;
        while (capacity < needed)
            capacity *= 2;
        if (capacity > UINT32_MAX)
            throw std::bad_alloc();
        Reallocate(static_cast<uint32_t>(capacity));
    }
    return m_data + m_size;
}

uint32_t MemBuffer::appendData(const void* source, uint32_t count)
{
    const uint32_t offset = m_size;
    if (source)
        insertData(offset, source, count);
    return offset;
}

uint32_t MemBuffer::appendText(const char* text, uint32_t count, bool withZero)
{
    if (!text)
        return m_size;
    const uint32_t offset = appendData(text, count == kAutomatic ? static_cast<uint32_t>(std::strlen(text)) : count);
    appendZeroBytes(withZero ? 1 : 0);
    return offset;
}

uint32_t MemBuffer::appendZeroBytes(int count)
{
    const uint32_t offset = m_size;
    insertData(offset, nullptr, std::max(count, 0));
    return offset;
}

void MemBuffer::insertData(uint32_t position, const void* source, uint32_t count)
{
    if (count == 0)
        return;
    uint8_t* end = require(count);
    uint8_t* gap = m_data + std::min(position, m_size);
    std::copy_backward(gap, end, end + count);
    if (source)
        std::memcpy(gap, source, count);
    else
        std::memset(gap, 0, count);
    m_size += count;
}

void MemBuffer::deleteData(uint32_t position, uint32_t count)
{
    if (position >= m_size || count == 0)
        return;
    count = std::min(count, m_size - position);
    std::copy(m_data + position + count, m_data + m_size, m_data + position);
    resetDataSize(m_size - count);
}

void MemBuffer::resetDataSize(uint32_t size)
{
    if (size > m_size)
        require(size - m_size);
    else
        std::fill(m_data + size, m_data + m_size, 0);
    m_size = size;
}

uint8_t* MemBuffer::shrink()
{
    Reallocate(m_size == 0 ? kDefaultCapacity : m_size);
    return m_data;
}

uint8_t* MemBuffer::detach(bool shrinkFirst)
{
    if (m_size == 0)
        clean();
    else if (shrinkFirst)
        shrink();
    m_size = m_capacity = 0;
    return std::exchange(m_data, nullptr);
}

void MemBuffer::exchange(MemBuffer& other)
{
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
}

void MemBuffer::clean()
{
    std::free(std::exchange(m_data, nullptr));
    m_size = m_capacity = 0;
}

bool MemBuffer::loadFromFile(const char* path, bool append, bool withZero, uint32_t* count)
{
    if (!append)
        resetDataSize(0);
    const auto bytes = path ? ReadDiskFile(path) : std::nullopt;
    const auto length = static_cast<uint32_t>(bytes ? bytes->size() : 0);
    if (bytes)
        appendText(bytes->data(), length, withZero);
    if (count)
        *count = length;
    return bytes.has_value();
}

bool MemBuffer::saveToFile(const char* path, const void* prefix, uint32_t prefixSize) const
{
    std::string bytes;
    if (prefix)
        bytes.assign(static_cast<const char*>(prefix), prefixSize);
    bytes.append(m_data, m_data + m_size);
    return path && WriteDiskFile(path, bytes);
}
