#pragma once

#include "QVGUI/Core/RDWndBaseCL.h"

/// Holds a window that may close: keeps its never-reused id and looks the window up on every use.
/// `T` may be incomplete where a handle is only stored.
template <class T = RDWndBaseCL>
class WndHandle {
public:
    WndHandle() = default;
    WndHandle(std::nullptr_t) {}
    /// Reads the window's id, so `window` must be alive or null.
    explicit WndHandle(const T* window) : m_id(window ? window->GetGUIID() : 0) {}

    /// The handle of an id that came from a script. It finds nothing if that window is not a `T`.
    static WndHandle FromId(int id)
    {
        WndHandle handle;
        handle.m_id = id;
        return handle;
    }

    /// The window, closed or not, until it is deleted.
    T* Get() const { return dynamic_cast<T*>(RDWndBaseCL::GetWndHandle(m_id)); }

    /// The window, until it is closed.
    T* GetLive() const
    {
        T* window = Get();
        return window && window->IsLiveM() ? window : nullptr;
    }

    int Id() const { return m_id; }
    void Reset() { m_id = 0; }

    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WndHandle&) const = default;

private:
    int m_id = 0;
};
