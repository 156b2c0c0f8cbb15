// The Lua global `CL`: the game's data and requests.
// Its members are bound by topic in Classes/LuaCom/Api; only those that native code calls too are declared here, as
// statics.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <string>

class CLuaScript;

class GameLuaAPI : public T_Singleton<GameLuaAPI> {
public:
    /// Registers the class; it does not set `CL`.
    static void RegisterLuaAPI(CLuaScript& script);

    /// The two start scripts; true when both ran.
    static bool LoadAllLuaFiles();
    static bool ReloadAllLuaFiles();

    /// Whether the stored item suits the local player and beats what it wears in that place.
    static bool CompareBetter(uint64_t guid);
    /// Opens the character window on that page, and drops the prepared skill.
    static void OpenSkillSet(int page);
    /// Asks for the MOBA lobby's rooms; the answer runs the function.
    static bool GetMOBARoomList(const std::string& key, const std::string& function);
};
