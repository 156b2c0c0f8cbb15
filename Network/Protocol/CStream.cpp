/*
 * Writes overwrite or extend the buffer at the position that reads also advance.
 */
#include "Network/Protocol/CStream.h"

#include <stdexcept>

CStream& CStream::operator<<(std::string_view text)
{
    *this << static_cast<uint32_t>(text.size());
    return Write(text.data(), text.size());
}

CStream& CStream::operator>>(std::string& text)
{
    uint32_t length;
    *this >> length;
    text.clear();
    // Take checks the length before anything is copied, so a false one allocates nothing and
    // leaves the text empty.
    text.append(Take(length));
    return *this;
}

CStream& CStream::Write(const void* bytes, size_t size)
{
    // Replaces only what is there and grows by the rest: 4 bytes written with 2 left add 2.
    m_buffer.replace(m_position, size, static_cast<const char*>(bytes), size);
    m_position += size;
    return *this;
}

CStream& CStream::Read(void* bytes, size_t size)
{
    Take(size).copy(static_cast<char*>(bytes), size);
    return *this;
}

std::string_view CStream::Take(size_t size)
{
    // The view points into the buffer, so it must be used before the next write.
    const std::string_view bytes = std::string_view(m_buffer).substr(m_position, size);
    m_position += bytes.size();
    if (bytes.size() < size)
        throw std::runtime_error("error data size");
    return bytes;
}
