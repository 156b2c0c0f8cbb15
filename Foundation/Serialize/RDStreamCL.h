// The data of one chunk: a reader over bytes that someone else owns, or a writer that collects its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class RDStreamCL {
public:
    /// A writer.
    RDStreamCL() = default;
    /// A reader; the bytes must outlive it.
    explicit RDStreamCL(std::string_view data) : m_borrowed(data), m_isWriter(false) {}

    bool IsWriter() const { return m_isWriter; }
    std::string_view GetData() const { return m_isWriter ? m_written : m_borrowed; }
    int GetLength() const { return static_cast<int>(GetData().size()); }
    int GetPosition() const { return m_position; }
    int GetRemaining() const { return GetLength() - m_position; }

    /// A read that fails leaves the position where it was. This one then gives 0.
    int32_t ReadIntM();
    bool ReadBufferM(void* target, int count);
    /// A 32-bit length and that many bytes, into a cleared target. The length must be below `capacity`.
    bool ReadStrM(char* target, int capacity);

    void WriteIntM(int32_t value);
    void WriteBufferM(const void* source, size_t count);

private:
    std::string_view m_borrowed;
    std::string m_written;
    int m_position = 0;
    bool m_isWriter = true;
};
