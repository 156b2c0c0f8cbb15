// A growable byte buffer on the C allocator. The bytes between its size and its capacity are always zero.
#pragma once

#include <cstdint>

class MemBuffer {
public:
    /// As a capacity, the default one; as a text length, up to the terminator.
    static constexpr uint32_t kAutomatic = 0xFFFFFFFF;

    explicit MemBuffer(uint32_t capacity = 0);
    MemBuffer(const MemBuffer& other);
    MemBuffer& operator=(const MemBuffer& other);
    virtual ~MemBuffer() { clean(); }

    uint8_t* data() const { return m_data; }
    uint32_t size() const { return m_size; }
    uint32_t capacity() const { return m_capacity; }

    /// The first byte after the data, with room for `count` more; the size stays.
    uint8_t* require(uint32_t count);
    /// The appending operations give the offset at which their bytes begin. A source lies outside this buffer.
    uint32_t appendData(const void* source, uint32_t count);
    uint32_t appendText(const char* text, uint32_t count = kAutomatic, bool withZero = false);
    uint32_t appendZeroBytes(int count);
    /// A null source inserts zeros. Positions and counts are held within the data.
    void insertData(uint32_t position, const void* source, uint32_t count);
    void deleteData(uint32_t position, uint32_t count);
    void resetDataSize(uint32_t size);

    uint8_t* shrink();
    /// Hands the data to the caller, who frees it with std::free; null when there was none.
    uint8_t* detach(bool shrinkFirst);
    void exchange(MemBuffer& other);
    void clean();

    bool loadFromFile(const char* path, bool append = false, bool withZero = false, uint32_t* count = nullptr);
    bool saveToFile(const char* path, const void* prefix = nullptr, uint32_t prefixSize = 0) const;

private:
    static constexpr uint32_t kDefaultCapacity = 256;

    void Reallocate(uint32_t capacity);

    uint8_t* m_data = nullptr;
    uint32_t m_size = 0;
    uint32_t m_capacity = 0;
};
