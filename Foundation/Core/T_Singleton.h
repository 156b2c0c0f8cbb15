// Base of the managers that are created on first use: `class Foo : public T_Singleton<Foo>`.
// A class that hides its constructor befriends T_Singleton<Foo>.
#pragma once

#include <atomic>
#include <mutex>

/// Destroys every singleton, the youngest first; the next GetInstance makes a fresh one.
/// For tests and the orderly exit, on the main thread.
void ResetSingletons();

namespace SingletonRegistry {
/// Held while a singleton is constructed. Recursive, because constructors ask for other singletons.
std::recursive_mutex& CreationLock();
void Add(void (*destroy)());
}  // namespace SingletonRegistry

template <class T>
class T_Singleton {
public:
    T_Singleton(const T_Singleton&) = delete;
    T_Singleton& operator=(const T_Singleton&) = delete;

    static T* GetInstance()
    {
        T* instance = PeekInstance();
        return instance ? instance : Create();
    }

    /// Null when there is none. Destructors use this, so that they revive nothing.
    static T* PeekInstance() { return s_instance.load(std::memory_order_acquire); }

protected:
    T_Singleton() = default;
    virtual ~T_Singleton() = default;

private:
    [[gnu::noinline]] static T* Create()
    {
        const std::lock_guard lock(SingletonRegistry::CreationLock());
        if (T* madeMeanwhile = PeekInstance())
            return madeMeanwhile;
        T* instance = new T();
        // Registered after construction, so that whatever the constructor asked for outlives it.
        SingletonRegistry::Add(&Destroy);
        s_instance.store(instance, std::memory_order_release);
        return instance;
    }

    static void Destroy()
    {
        // Stays reachable while it dies: the objects that it owns often sign off through GetInstance.
        // Deleted as itself, not through this base, which need not stand first in it.
        delete PeekInstance();
        s_instance.store(nullptr, std::memory_order_release);
    }

    static inline std::atomic<T*> s_instance = nullptr;
};
