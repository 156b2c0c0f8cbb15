// The Lua global `GUI`, whose members take a window's handle first and return their results.
// They are bound by topic in Classes/LuaCom/Api; only those that native code calls too are declared here, as statics.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <string_view>

class CLuaScript;
class RDWndBaseCL;

class GUIScriptAPI : public T_Singleton<GUIScriptAPI> {
public:
    /// Registers the class; it does not set `GUI`.
    static void RegisterLuaAPI(CLuaScript& script);

    /// Follows up to ten names, separated by commas, from `start` or else from the desktop. "parent" goes up.
    static RDWndBaseCL* GetWindow(RDWndBaseCL* start, std::string_view path);

    // These change the order in which siblings are offered touches; the z orders of their nodes stay.
    static void MoveCtrlToParentBottom(RDWndBaseCL& window);
    static void MoveCtrlToParentTop(RDWndBaseCL& window);
};
