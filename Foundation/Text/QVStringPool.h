// Scratch buffers that the encoding conversions borrow for their output. Safe on any thread.
#pragma once

#include "Foundation/Core/PooledList.h"

class QVStringPool {
public:
    enum Kind : unsigned { kTiny = 1, kGiant = 2 };
    static constexpr size_t kTinySize = 256;
    static constexpr size_t kGiantSize = 1024;

    /// Lives to the end of the process, since worker threads convert texts while singletons are torn down.
    static QVStringPool* getInstance();

    char* getTinyStringItem() { return Take(m_tiny, kTinySize); }
    char* getGiantStringItem() { return Take(m_giant, kGiantSize); }
    void returnStringItem(char* buffer, unsigned kind);

private:
    using Buffers = CPP_Algorithm::list<char*>;

    QVStringPool();
    char* Take(Buffers& buffers, size_t size);

    SyncObject m_sync;
    TinyMemeoryAlloctor m_nodes;
    Buffers m_tiny{m_nodes};
    Buffers m_giant{m_nodes};
};
