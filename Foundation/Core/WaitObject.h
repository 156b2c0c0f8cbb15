// An auto-reset event with a timed wait. A Notify without a waiter is remembered until the next Wait.
#pragma once

#include <cstdint>
#include <memory>

/// What a platform provides for a WaitObject.
class WaitObjectImpl {
public:
    virtual ~WaitObjectImpl() = default;
    virtual bool Wait(uint32_t milliseconds) = 0;
    virtual void Notify() = 0;
    virtual void Reset() = 0;
};

class WaitObject {
public:
    WaitObject();
    virtual ~WaitObject() = default;

    /// False on time-out.
    bool Wait(uint32_t milliseconds) { return m_impl->Wait(milliseconds); }
    void Notify() { m_impl->Notify(); }
    void Reset() { m_impl->Reset(); }

    /// False when an id is registered already.
    bool RegisterID(int id);
    void UnRegister() { m_id = 0; }

private:
    int m_id = 0;
    const std::unique_ptr<WaitObjectImpl> m_impl;
};
