// A growing byte buffer with one position for reading and writing; the medium of custom variables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Values are little-endian; a text is a 32-bit length and its bytes.
/// A read past the end moves to the end and throws std::runtime_error.
class CStream {
public:
    /// Starts at the first of `size` zero bytes.
    explicit CStream(size_t size = 0) : m_buffer(size, '\0') {}
    /// Starts at the first of `bytes`.
    explicit CStream(std::string_view bytes) : m_buffer(bytes) {}

    CStream& operator<<(uint16_t value) { return Write(&value, sizeof value); }
    CStream& operator<<(uint32_t value) { return Write(&value, sizeof value); }
    CStream& operator<<(int32_t value) { return Write(&value, sizeof value); }
    CStream& operator<<(std::string_view text);

    CStream& operator>>(uint16_t& value) { return Read(&value, sizeof value); }
    CStream& operator>>(uint32_t& value) { return Read(&value, sizeof value); }
    CStream& operator>>(int32_t& value) { return Read(&value, sizeof value); }
    CStream& operator>>(std::string& text);

    const std::string& GetBuffer() const { return m_buffer; }
    bool AtEnd() const { return m_position == m_buffer.size(); }

private:
    CStream& Write(const void* bytes, size_t size);
    CStream& Read(void* bytes, size_t size);
    std::string_view Take(size_t size);

    std::string m_buffer;
    size_t m_position = 0;
};
