// A doubly-linked list whose nodes come from a TinyMemeoryAlloctor, which must outlive it. The list takes no lock.
#pragma once

#include "Foundation/Core/TinyMemeoryAlloctor.h"

#include <list>

namespace CPP_Algorithm {

template <class T>
struct NodeAllocator {
    using value_type = T;

    explicit NodeAllocator(TinyMemeoryAlloctor& from) : source(&from) {}
    template <class U>
    NodeAllocator(const NodeAllocator<U>& other) : source(other.source)
    {}

    T* allocate(size_t count) { return static_cast<T*>(source->Allocate(count * sizeof(T))); }
    void deallocate(T* nodes, size_t) { source->Free(nodes); }
    bool operator==(const NodeAllocator&) const = default;

    TinyMemeoryAlloctor* source;
};

/// An iterator stands for a node and stays valid until that node is erased.
template <class T>
class list : public std::list<T, NodeAllocator<T>> {
public:
    explicit list(TinyMemeoryAlloctor& nodes) : std::list<T, NodeAllocator<T>>(NodeAllocator<T>(nodes)) {}

    void MoveNodeToListFront(typename std::list<T, NodeAllocator<T>>::const_iterator node)
    {
        this->splice(this->begin(), *this, node);
    }
};

}  // namespace CPP_Algorithm
