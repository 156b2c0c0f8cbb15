#include "tests/Foundation/Support/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

constinit thread_local int64_t t_allocations = 0;

}  // namespace

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own operator new, and with it its checks; it reports every allocation here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t)
{
    ++t_allocations;
}

#else

void* operator new(size_t size)
{
    ++t_allocations;
    if (void* block = std::malloc(size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}

#endif

int64_t AllocationCount()
{
    return t_allocations;
}
