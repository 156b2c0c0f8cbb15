#include "Foundation/Core/TinyMemeoryAlloctor.h"

#include <algorithm>
#include <bit>

namespace {

#ifdef __SANITIZE_ADDRESS__
// Everything comes from the general heap, where the sanitizer sees overruns, late uses and leaks.
constexpr size_t kSizeClasses = 0;
#else
constexpr size_t kSizeClasses = 8;
#endif

size_t SizeClassOf(size_t size)
{
    return std::bit_width((std::max<size_t>(size, 1) - 1) / TinyMemBlock::kSmallestSlot);
}

}  // namespace

TinyMemeoryAlloctor::TinyMemeoryAlloctor()
{
    while (m_pools.size() != kSizeClasses)
        m_pools.emplace_back(TinyMemBlock::kSmallestSlot << m_pools.size(), m_freeManager);
}

void* TinyMemeoryAlloctor::Allocate(size_t size)
{
    if (const size_t sizeClass = SizeClassOf(size); sizeClass < m_pools.size()) {
        const AutoSync lock(m_sync);
        if (void* slot = m_pools[sizeClass].Allocte())
            return slot;
    }
    return ::operator new[](size);
}

void TinyMemeoryAlloctor::Free(void* pointer)
{
    const AutoSync lock(m_sync);
    m_freeManager.Free(pointer);
}
