#include "Network/Protocol/RecordMemory.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace Proto {
namespace {

/// Up to this size a released record is cleared whole, which costs less than asking which of its pages are in memory
/// and dropping the others: about 1.2 microseconds against 3 for 68 KB (an item's answer, or a player's appearance),
/// where a fresh mapping cost 13 and more, a few for each page touched.
constexpr size_t kClearedWhole = 128 * 1024;
/// What a thread keeps: a few records of each size, and not more than a handful of the largest.
constexpr size_t kSparesOfASize = 4;
constexpr size_t kSpareBytes = 4 * kMaxMessageSize;

size_t PageSize()
{
    static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

size_t WholePages(size_t size)
{
    const size_t page = PageSize();
    return (std::max<size_t>(size, 1) + page - 1) / page * page;
}

char* MapPages(size_t size)
{
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return static_cast<char*>(pages);
}

bool Discard(char* pages, size_t size)
{
    return madvise(pages, size, MADV_DONTNEED) == 0;
}

/// Makes the pages read as zero again. Those that are in memory were touched, and are cleared in place; the kernel
/// drops the others, which were never touched or were swapped out.
bool Clear(char* pages, size_t size)
{
    if (size <= kClearedWhole) {
        std::memset(pages, 0, size);
        return true;
    }
    const size_t page = PageSize();
    const size_t count = size / page;
    // Sizes are at most kMaxMessageSize, and pages are at least 4 KB.
    std::array<unsigned char, kMaxMessageSize / 4096> resident;
    if (count > resident.size() || mincore(pages, size, resident.data()) != 0)
        return Discard(pages, size);
    for (size_t first = 0; first < count;) {
        const bool inMemory = resident[first] & 1;
        size_t end = first + 1;
        while (end < count && (resident[end] & 1) == inMemory)
            ++end;
        char* run = pages + first * page;
        const size_t length = (end - first) * page;
        if (inMemory)
            std::memset(run, 0, length);
        else if (!Discard(run, length))
            return false;
        first = end;
    }
    return true;
}

/// The released records of one thread, zeroed, for its next ones of their sizes.
class Spares {
public:
    Spares() = default;
    Spares(const Spares&) = delete;
    Spares& operator=(const Spares&) = delete;
    ~Spares()
    {
        for (const Spare& spare : m_spares)
            munmap(spare.pages, spare.size);
        t_gone = true;
    }

    /// Null once the thread is ending and its spares are gone.
    static Spares* OfThisThread()
    {
        if (t_gone)
            return nullptr;
        thread_local Spares spares;
        return &spares;
    }

    char* Take(size_t size)
    {
        for (size_t i = m_spares.size(); i-- > 0;) {
            if (m_spares[i].size != size)
                continue;
            char* pages = m_spares[i].pages;
            m_spares.erase(m_spares.begin() + static_cast<std::ptrdiff_t>(i));
            m_bytes -= size;
            return pages;
        }
        return nullptr;
    }

    /// False when it is too large to keep or cannot be cleared: then it is the caller's still. To make room, the oldest
    /// spares of its size, and the oldest of all, go back to the system, so that what is kept follows what is in use.
    bool Keep(char* pages, size_t size)
    {
        if (size > kMaxMessageSize || !Clear(pages, size))
            return false;
        m_spares.push_back({pages, size});
        m_bytes += size;
        size_t ofTheSize = 0;
        for (size_t i = m_spares.size(); i-- > 0;) {
            if (m_spares[i].size == size && ++ofTheSize > kSparesOfASize)
                Drop(i);
        }
        while (m_bytes > kSpareBytes)
            Drop(0);
        return true;
    }

private:
    struct Spare {
        char* pages;
        size_t size;
    };

    void Drop(size_t index)
    {
        munmap(m_spares[index].pages, m_spares[index].size);
        m_bytes -= m_spares[index].size;
        m_spares.erase(m_spares.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // Plain, so that it can still be read once the thread's other objects are gone.
    static thread_local bool t_gone;

    std::vector<Spare> m_spares;
    size_t m_bytes = 0;
};

thread_local bool Spares::t_gone = false;

char* TakePages(size_t size)
{
    if (Spares* spares = Spares::OfThisThread()) {
        if (char* pages = spares->Take(size))
            return pages;
    }
    return MapPages(size);
}

}  // namespace

RecordMemory::RecordMemory(size_t size) : m_pages(TakePages(WholePages(size)), Release{WholePages(size)}) {}

void RecordMemory::Release::operator()(char* pages) const
{
    Spares* spares = Spares::OfThisThread();
    if (!spares || !spares->Keep(pages, size))
        munmap(pages, size);
}

}  // namespace Proto
