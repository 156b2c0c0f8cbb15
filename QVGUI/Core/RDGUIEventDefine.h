#pragma once

#include "QVGUI/Core/WndEvent.h"

#include <map>
#include <string>

/// The names under which forms bind the events that every window has.
class RDGUIEventDefine {
public:
    /// Fills DEF_WndEvents; the UI manager does so when it is created.
    static void InitEvent();

    static inline std::map<std::string, WndEvent, std::less<>> DEF_WndEvents;
};
