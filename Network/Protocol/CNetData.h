// A cursor over a borrowed byte buffer, through which every message is written and read.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "values travel as they lie in memory");

/// Every Add and Del gives the new position, or -1 and no change when the value does not fit.
class CNetData {
public:
    virtual ~CNetData() = default;

    void Prepare(char* buffer, int capacity)
    {
        m_buffer = buffer;
        m_capacity = capacity;
        m_position = 0;
    }
    void Reset() { m_position = 0; }
    char* GetData() const { return m_buffer; }
    /// The bytes written or consumed so far.
    int GetDataLen() const { return m_position; }

    int AddByte(uint8_t value) { return AddBlob(&value, sizeof value); }
    int AddChar(char value) { return AddBlob(&value, sizeof value); }
    int AddWord(uint16_t value) { return AddBlob(&value, sizeof value); }
    int AddShort(int16_t value) { return AddBlob(&value, sizeof value); }
    int AddDword(uint32_t value) { return AddBlob(&value, sizeof value); }
    int AddInt(int32_t value) { return AddBlob(&value, sizeof value); }
    int AddQword(uint64_t value) { return AddBlob(&value, sizeof value); }
    int AddInt64(int64_t value) { return AddBlob(&value, sizeof value); }

    int DelByte(uint8_t& value) { return DelBlob(&value, sizeof value); }
    int DelChar(char& value) { return DelBlob(&value, sizeof value); }
    int DelWord(uint16_t& value) { return DelBlob(&value, sizeof value); }
    int DelShort(int16_t& value) { return DelBlob(&value, sizeof value); }
    int DelDword(uint32_t& value) { return DelBlob(&value, sizeof value); }
    int DelInt(int32_t& value) { return DelBlob(&value, sizeof value); }
    int DelQword(uint64_t& value) { return DelBlob(&value, sizeof value); }
    int DelInt64(int64_t& value) { return DelBlob(&value, sizeof value); }

    /// Raw bytes, without a length of their own.
    int AddBlob(const void* source, int length)
    {
        if (!Fits(length))
            return -1;
        std::memcpy(m_buffer + m_position, source, length);
        return m_position += length;
    }

    int DelBlob(void* destination, int length)
    {
        if (!Fits(length))
            return -1;
        std::memcpy(destination, m_buffer + m_position, length);
        return m_position += length;
    }

    /// Passes the next `length` bytes and gives where they begin, for the caller to write or read; null and no change
    /// when they do not fit. One test of the room then serves a run of values.
    char* Pass(int length)
    {
        if (!Fits(length))
            return nullptr;
        char* const bytes = m_buffer + m_position;
        m_position += length;
        return bytes;
    }

    /// A 16-bit length and the text, cut to what an array of `size` holds besides its terminator.
    int AddString(const char* source, int size)
    {
        const int length = Strnlen(source, size - 1);
        if (!Fits(sizeof(uint16_t) + length))
            return -1;
        AddWord(static_cast<uint16_t>(length));
        return AddBlob(source, length);
    }

    /// Refuses a text that does not fit `size` with its terminator. The length stays consumed even then.
    int DelString(char* destination, int size)
    {
        uint16_t length;
        if (DelWord(length) < 0 || length >= size || DelBlob(destination, length) < 0)
            return -1;
        destination[length] = '\0';
        return m_position;
    }

    static int Strnlen(const char* text, int limit) { return limit > 0 ? static_cast<int>(strnlen(text, limit)) : 0; }

private:
    bool Fits(int length) const { return length == 0 ? m_buffer != nullptr : length > 0 && length <= Room(); }
    int Room() const { return m_capacity - m_position; }

    char* m_buffer = nullptr;
    int m_capacity = 0;
    int m_position = 0;
};
