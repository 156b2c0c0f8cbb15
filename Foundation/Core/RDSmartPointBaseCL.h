// Base of the objects that are shared through RDSmartPtr. References may be taken and dropped on any thread.
#pragma once

#include <atomic>
#include <cstdint>

class RDSmartPointBaseCL {
public:
    RDSmartPointBaseCL() = default;
    /// A copy is a new object, which nobody refers to yet.
    RDSmartPointBaseCL(const RDSmartPointBaseCL&) {}
    RDSmartPointBaseCL& operator=(const RDSmartPointBaseCL&) { return *this; }
    virtual ~RDSmartPointBaseCL() = default;

    void AddRef() const { ++m_refCount; }
    /// Deletes the object when this was the last reference.
    void Release() const;
    int32_t GetRefCount() const { return m_refCount; }

private:
    mutable std::atomic<int32_t> m_refCount = 0;
};
