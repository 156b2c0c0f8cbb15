// How scripts name windows: by handle, or as the current window in the Lua global `Temporary`.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include <optional>

namespace LuaAux {

/// The current window. A handle that names none is logged; 0 is not.
RDWndBaseCL* GetTemporaryWindow();
void LogTemporaryMismatch();

/// The same, and a window of another class is logged too.
template <class T>
T* GetTemporary()
{
    RDWndBaseCL* window = GetTemporaryWindow();
    T* control = dynamic_cast<T*>(window);
    if (window && !control)
        LogTemporaryMismatch();
    return control;
}

}  // namespace LuaAux

/// 0 for no window.
inline int HandleOfWindow(const RDWndBaseCL* window)
{
    return window ? window->GetGUIID() : 0;
}

/// For the parent or start of a search, where 0 stands for the desktop.
RDWndBaseCL* WindowOrDesktop(int handle);

/// Makes the window current and leaves its handle in `LuaRet`. False, and no change, for no window.
bool MakeCurrentWindow(const RDWndBaseCL* window);

/// The z order of a new text control: those of the on-screen prompt lie above the message boxes.
int ZOrderOfTextControl(std::string_view name);

/// Makes a control for a script and gives its handle; 0 without a parent or a name.
template <class Control, class... Args>
int CreateControlAtZ(int zOrder, int parentHandle, const std::optional<std::string>& name, const Args&... arguments)
{
    RDWndBaseCL* parent = WindowOrDesktop(parentHandle);
    if (!parent || !name)
        return 0;
    auto* control = new Control(*name, parent, arguments...);
    control->AttachNode(zOrder);
    return control->GetGUIID();
}

template <class Control, class... Args>
int CreateControl(int parentHandle, const std::optional<std::string>& name, const Args&... arguments)
{
    return CreateControlAtZ<Control>(1, parentHandle, name, arguments...);
}

/// A position or length from a script, cut far beyond any screen so that no sum of them overflows.
constexpr int ToPixels(int value)
{
    constexpr int kLimit = 1 << 20;
    return std::clamp(value, -kLimit, kLimit);
}
