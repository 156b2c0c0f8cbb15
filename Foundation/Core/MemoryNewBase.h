// Base of small objects that come and go every frame: `new` serves them from the process-wide small-block allocator.
#pragma once

#include <cstddef>

class MemoryNewBase {
public:
    static void* operator new(size_t size);
    static void operator delete(void* pointer);
};
