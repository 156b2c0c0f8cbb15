// Intrusive reference counting for nodes, textures, frames and programs. Main thread only.
#pragma once

#include <concepts>
#include <utility>

namespace Engine {

class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void AddRef() const { ++m_refCount; }
    void Release() const;
    /// The number of holders: 1 for an object that only a cache holds.
    int GetRefCount() const { return m_refCount; }

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    mutable int m_refCount = 0;
};

/// Holds one reference. The count is in the object, so a plain pointer converts to a RefPtr at any time.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.Get()) {}
    ~RefPtr()
    {
        if (m_object)
            m_object->Release();
    }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const RefPtr&) const = default;
    bool operator==(const T* object) const { return m_object == object; }

private:
    T* m_object = nullptr;
};

template <class T, class... Args>
RefPtr<T> MakeRef(Args&&... args)
{
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace Engine
