#include "Network/Protocol/RecordMemory.h"

#include <new>
#include <sys/mman.h>

namespace Proto {

static char* MapPages(size_t size)
{
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return static_cast<char*>(pages);
}

RecordMemory::RecordMemory(size_t size) : m_pages(MapPages(size), Unmap{size}) {}

void RecordMemory::Unmap::operator()(char* pages) const
{
    munmap(pages, size);
}

}  // namespace Proto
