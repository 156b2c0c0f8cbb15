// One size class of the small-block allocator: 4 KB pages cut into equal slots, in batches of 32 pages.
// Nothing here locks; TinyMemeoryAlloctor does.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

/// One page.
class TinyMemBlock {
public:
    static constexpr size_t kPageSize = 4096;
    static constexpr size_t kSmallestSlot = 16;

    void Init(size_t slotSize);
    bool HasFree() const { return m_used < m_slotCount; }
    /// The lowest free slot; null when the page is full.
    void* Allocte();
    void Free(const void* slot);

private:
    static constexpr size_t kSlotsPerWord = 64;

    alignas(std::max_align_t) std::byte m_data[kPageSize];
    uint16_t m_slotSize = 0;
    uint16_t m_slotCount = 0;
    uint16_t m_used = 0;
    std::array<uint64_t, kPageSize / kSmallestSlot / kSlotsPerWord> m_inUse{};  // a bit per slot, highest bit first
};

struct TinyMemBatch {
    std::array<TinyMemBlock, 32> pages;
    bool hasFree = true;
};

/// The address range of one batch.
struct MemBlockBatchZone {
    TinyMemBatch* batch;

    bool Contains(const void* pointer) const;
    void Free(const void* slot) const;
};

/// Finds the batch that a slot came from, whatever its size class.
class TinyMemeoryFreeManager {
public:
    TinyMemeoryFreeManager() { m_zones.reserve(kInitialCapacity); }

    void AddZone(TinyMemBatch& batch) { m_zones.push_back({&batch}); }
    size_t GetZoneCount() const { return m_zones.size(); }
    /// A pointer that lies in no zone goes back to the general heap.
    void Free(void* pointer) const;

private:
    static constexpr size_t kInitialCapacity = 1024;

    std::vector<MemBlockBatchZone> m_zones;
};

class TinyMemPool {
public:
    TinyMemPool(size_t slotSize, TinyMemeoryFreeManager& freeManager);

    /// Null when every batch is full and no further one is allowed.
    void* Allocte();

private:
    static constexpr size_t kMaxBatches = 1022;

    void* AllocateFromCurrent();
    void UpdataOneFreeBatch();

    size_t m_slotSize;
    TinyMemBatch* m_current = nullptr;
    TinyMemeoryFreeManager& m_freeManager;
    std::vector<std::unique_ptr<TinyMemBatch>> m_batches;
};
