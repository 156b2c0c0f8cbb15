// One Lua state of the game, with the step that deciphers the enciphered sections of a script.
#pragma once

#include "Classes/LuaCom/CLuaScript.h"

class CScriptState {
public:
    virtual ~CScriptState() = default;

    CLuaScript& GetScript() { return m_script; }

    bool RunLuaString(const std::string& text, const std::string& name);
    bool RunLuaStringNoZR4(const std::string& text, const std::string& name);
    /// The search paths apply.
    bool LoadFile(const std::string& path);

private:
    CLuaScript m_script;
};
