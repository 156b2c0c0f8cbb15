// The Lua global `UI`, whose members act on the current window and answer through `LuaRet`.
// They are bound by topic in Classes/LuaCom/Api; only those that native code calls too are declared here, as statics.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <string>

class CLuaScript;

class LuaApi : public T_Singleton<LuaApi> {
public:
    /// Registers the class; it does not set `UI`.
    static void RegisterLuaAPI(CLuaScript& script);

    static bool Lua_LoadLuaFile(const std::string& name);
    /// The two start scripts; true when both ran.
    static bool Lua_LoadAllLuaFiles();
    static bool Lua_ReloadAllLuaFiles();

    /// Runs a window script, which builds under the window `parent` (0 is the desktop). False when either is missing.
    static bool Lua_OpenWindow(int parent, const std::string& name);
    /// Opens a form by its name, which may be followed by a parameter.
    static bool Lua_GenForm(const std::string& text);

    /// Runs a function of a server's form with the '#'-separated parameters, all UTF-8 as a script holds them. False
    /// without a form or a function.
    static bool Lua_SubmitForm(const std::string& form, const std::string& function, const std::string& params);

    static bool Lua_AddDelayTask(const std::string& script, uint32_t elapse, int count);
};
