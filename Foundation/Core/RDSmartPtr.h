// Shares an RDSmartPointBaseCL. The count lives in the object, so any raw pointer (`this` too) can be wrapped again.
#pragma once

#include "Foundation/Core/RDSmartPointBaseCL.h"

#include <cstddef>
#include <type_traits>
#include <utility>

template <class T>
class RDSmartPtr {
public:
    RDSmartPtr() = default;
    RDSmartPtr(std::nullptr_t) {}
    RDSmartPtr(T* object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    RDSmartPtr(const RDSmartPtr& other) : RDSmartPtr(other.m_object) {}
    RDSmartPtr(RDSmartPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}

    /// Towards a base this is implicit. Towards a derived class it is explicit and unchecked.
    template <class U>
    requires std::is_convertible_v<U*, T*> || std::is_convertible_v<T*, U*>
    explicit(!std::is_convertible_v<U*, T*>) RDSmartPtr(const RDSmartPtr<U>& other)
        : RDSmartPtr(static_cast<T*>(other.get()))
    {}

    ~RDSmartPtr()
    {
        if (m_object)
            m_object->Release();
    }

    /// The old object is released last: its destructor already sees the new value here.
    RDSmartPtr& operator=(RDSmartPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    template <class U>
    bool operator==(const RDSmartPtr<U>& other) const
    {
        return m_object == other.get();
    }
    bool operator==(const T* other) const { return m_object == other; }

private:
    T* m_object = nullptr;
};

template <class T, class... Args>
RDSmartPtr<T> MakeSmart(Args&&... args)
{
    return RDSmartPtr<T>(new T(std::forward<Args>(args)...));
}

/// The checked way down: null when the object is not a T.
template <class T, class U>
RDSmartPtr<T> SmartCast(const RDSmartPtr<U>& pointer)
{
    return dynamic_cast<T*>(pointer.get());
}
