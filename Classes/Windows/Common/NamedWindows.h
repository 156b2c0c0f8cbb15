// The table behind GUIFormManager: one row for each window that it opens by type or name.
#pragma once

#include "Classes/LuaCom/LuaEvents.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

class RDWnd2DBaseCL;

struct NamedWindow {
    static constexpr int kUsualZOrder = 1;

    std::string_view name;  ///< Of the class, the window, its layout and its script.
    std::type_index type;
    RDWnd2DBaseCL* (*make)(const std::string& name);
    /// Makes it a main window: opening raises this, and takes the window back while it is still closing.
    std::optional<LuaEvent> openedEvent;
    /// A window at the usual level comes up over what is open when it opens by itself; one with a level of its own
    /// keeps it.
    int zOrder = kUsualZOrder;
    /// Closing only hides it, and opening shows it again.
    bool hidesOnClose = false;
    /// Whether the operations that take a class name reach it.
    bool inNameMap = true;
    /// Leaving the world closes it.
    bool closesOnLeaving = false;
};

std::span<const NamedWindow> GetNamedWindows();
