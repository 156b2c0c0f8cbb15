#include "Foundation/Core/TinyMemPool.h"

#include <algorithm>
#include <bit>

namespace {

constexpr uint64_t kHighestBit = uint64_t{1} << 63;

/// Huge for a pointer before `base`.
size_t OffsetFrom(const void* base, const void* pointer)
{
    return reinterpret_cast<uintptr_t>(pointer) - reinterpret_cast<uintptr_t>(base);
}

}  // namespace

void TinyMemBlock::Init(size_t slotSize)
{
    m_slotSize = static_cast<uint16_t>(slotSize);
    m_slotCount = static_cast<uint16_t>(kPageSize / slotSize);
}

void* TinyMemBlock::Allocte()
{
    if (!HasFree())
        return nullptr;
    size_t word = 0;
    while (m_inUse[word] == UINT64_MAX)
        ++word;
    const int bit = std::countl_one(m_inUse[word]);
    m_inUse[word] |= kHighestBit >> bit;
    ++m_used;
    return m_data + (word * kSlotsPerWord + bit) * m_slotSize;
}

void TinyMemBlock::Free(const void* slot)
{
    const size_t index = OffsetFrom(m_data, slot) / m_slotSize;
    m_inUse[index / kSlotsPerWord] &= ~(kHighestBit >> index % kSlotsPerWord);
    --m_used;
}

bool MemBlockBatchZone::Contains(const void* pointer) const
{
    return OffsetFrom(batch->pages.data(), pointer) < sizeof batch->pages;
}

void MemBlockBatchZone::Free(const void* slot) const
{
    batch->pages[OffsetFrom(batch->pages.data(), slot) / sizeof(TinyMemBlock)].Free(slot);
    batch->hasFree = true;
}

void TinyMemeoryFreeManager::Free(void* pointer) const
{
    const auto zone = std::ranges::find_if(m_zones, [pointer](const auto& each) { return each.Contains(pointer); });
    if (zone != m_zones.end())
        zone->Free(pointer);
    else
        ::operator delete[](pointer);
}

TinyMemPool::TinyMemPool(size_t slotSize, TinyMemeoryFreeManager& freeManager)
    : m_slotSize(slotSize), m_freeManager(freeManager)
{
    UpdataOneFreeBatch();
}

void* TinyMemPool::Allocte()
{
    do {
        if (void* slot = AllocateFromCurrent())
            return slot;
        UpdataOneFreeBatch();
    } while (m_current);
    return nullptr;
}

void* TinyMemPool::AllocateFromCurrent()
{
    if (!m_current)
        return nullptr;
    for (TinyMemBlock& page : m_current->pages) {
        if (page.HasFree())
            return page.Allocte();
    }
    m_current->hasFree = false;
    return nullptr;
}

void TinyMemPool::UpdataOneFreeBatch()
{
    const auto withRoom = std::ranges::find_if(m_batches, [](const auto& batch) { return batch->hasFree; });
    if (withRoom != m_batches.end()) {
        m_current = withRoom->get();
    } else if (m_batches.size() < kMaxBatches) {
        m_current = m_batches.emplace_back(std::make_unique<TinyMemBatch>()).get();
        for (TinyMemBlock& page : m_current->pages)
            page.Init(m_slotSize);
        m_freeManager.AddZone(*m_current);
    } else {
        m_current = nullptr;
    }
}
