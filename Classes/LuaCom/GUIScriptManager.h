// The library scripts of "GUIScript.zip". A missing one reads as empty.
#pragma once

#include "Classes/LuaCom/ScriptArchives.h"
#include "Foundation/Core/T_Singleton.h"

class GUIScriptManager : public T_Singleton<GUIScriptManager>, public ScriptArchives {
public:
    GUIScriptManager() : ScriptArchives("GUIScript.zip") {}

    /// From the cache, else the update archive, else the base archive.
    std::string getGUIScriptData(const std::string& name);
    /// From the base archive only; the text replaces a cached one.
    std::string GetDefaultLuaScriptString(const std::string& name);

private:
    std::string Remember(const std::string& name, const std::string& text, const std::string& folder);
};
