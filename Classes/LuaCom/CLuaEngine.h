// The one Lua engine of the game: holds the state, finds scripts in the archives and runs each once.
// The loading worker uses it first; afterwards the main thread only. Without a state every operation fails quietly.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CLuaScript;
class CScriptState;

class CLuaEngine : public T_Singleton<CLuaEngine> {
public:
    /// The current state, or null. Hold the pointer for the length of a call and no longer: a script may ask for a
    /// reload, and the state on which it runs then closes when its last caller lets go.
    static std::shared_ptr<CLuaScript> GetScript();

    /// `name` with ".lua", which a name of four characters or fewer always gets.
    static std::string ScriptFileName(const std::string& name);

    /// Starts a fresh state whose modules are looked for in `path`. The record of loaded scripts stays.
    void InitEngineLuaState(const std::string& path);
    /// Makes `LuaGlobal` with its defaults, `LuaRet`, `LuaErr`, `LuaParam` and `LuaArg` anew.
    void InitGlobalVarsTable();
    /// A fresh state in which every script will run again on its next load.
    bool ClearLuaScripts(const std::string& path);
    /// A fresh state in which every loaded script runs again at once.
    bool ReloadLuaScripts(const std::string& path);

    /// How every Lua text of the game runs. False for an empty one.
    bool RunLuaString(const std::string& text, const std::string& name = {});
    /// The same without deciphering.
    bool RunLuaStringNoZR4(const std::string& text, const std::string& name = {});

    /// The text of a script of the script archive; empty when there is none.
    std::string GetGUIScriptLuaString(const std::string& name);
    /// Runs a script unless it has been loaded before, be it without success. False when it is missing or fails.
    bool LoadLuaScripts(const std::string& name, bool force = false, bool fromLayoutPack = false);

private:
    friend T_Singleton<CLuaEngine>;
    using LoadedScripts = std::map<std::string, std::string>;

    CLuaEngine() = default;
    ~CLuaEngine() override;

    std::shared_ptr<CScriptState> m_state;
    std::vector<std::string> m_searchDirectories;
    LoadedScripts m_loadedScripts;
    LoadedScripts m_loadedLayoutScripts;
};
