#include "Foundation/Core/MemoryNewBase.h"

#include "Foundation/Core/TinyMemeoryAlloctor.h"

namespace {

TinyMemeoryAlloctor& SharedAllocator()
{
    // Never destroyed: its objects may outlive every singleton.
    static auto* allocator = new TinyMemeoryAlloctor;
    return *allocator;
}

}  // namespace

void* MemoryNewBase::operator new(size_t size)
{
    return SharedAllocator().Allocate(size);
}

void MemoryNewBase::operator delete(void* pointer)
{
    SharedAllocator().Free(pointer);
}
