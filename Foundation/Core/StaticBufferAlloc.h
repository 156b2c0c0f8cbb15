// A scratch buffer that grows on demand and never shrinks, so that readers need not allocate for every read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class StaticBufferAlloc {
public:
    /// Room for `size` bytes at the start; earlier contents may be lost. In append mode, AddAllocBuffer.
    uint8_t* AllocBuffer(size_t size);
    /// Room for `size` bytes after the occupied part, which is kept but may move.
    uint8_t* AddAllocBuffer(size_t size);

    void SetAddBuffer(bool append) { m_append = append; }
    void Reset() { m_occupied = 0; }
    uint8_t* GetBuffer() const { return m_buffer.get(); }
    size_t GetOcupySize() const { return m_occupied; }

private:
    static constexpr size_t kInitialCapacity = 4096;

    std::unique_ptr<uint8_t[]> m_buffer = std::make_unique_for_overwrite<uint8_t[]>(kInitialCapacity);
    size_t m_capacity = kInitialCapacity;
    size_t m_occupied = 0;
    bool m_append = false;
};
