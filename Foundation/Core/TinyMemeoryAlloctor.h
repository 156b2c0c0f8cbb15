// The small-block allocator: eight size classes from 16 to 2,048 bytes. One allocator may serve several threads.
#pragma once

#include "Foundation/Core/SyncObject.h"
#include "Foundation/Core/TinyMemPool.h"

class TinyMemeoryAlloctor {
public:
    TinyMemeoryAlloctor();

    /// A slot of the smallest class that holds `size`. The general heap serves what no class can.
    void* Allocate(size_t size);
    void Free(void* pointer);

private:
    TinyMemeoryFreeManager m_freeManager;
    std::vector<TinyMemPool> m_pools;  // each slot size is twice the one before
    SyncObject m_sync;
};
