// The Lua global `GUI`, whose members take a window's handle first and return their results.
// They are bound by topic in Classes/LuaCom/Api; only those that native code calls too are declared here, as statics.
#pragma once

#include "Foundation/Core/T_Singleton.h"

class CLuaScript;

class GUIScriptAPI : public T_Singleton<GUIScriptAPI> {
public:
    /// Registers the class; it does not set `GUI`.
    static void RegisterLuaAPI(CLuaScript& script);
};
