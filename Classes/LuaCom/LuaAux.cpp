#include "Classes/LuaCom/LuaAux.h"

#include <cstdio>

namespace LuaAux {

CLuaValue GetLuaGlobal(std::string_view name)
{
    const auto script = CLuaEngine::GetScript();
    return script ? script->GetGlobalField("LuaGlobal", name) : CLuaValue();
}

void SetLuaGlobal(std::string_view name, const CLuaValue& value)
{
    if (const auto script = CLuaEngine::GetScript())
        script->SetGlobalField("LuaGlobal", name, value);
}

CLuaValue GetValue(std::string_view name)
{
    const auto script = CLuaEngine::GetScript();
    return script ? script->GetGlobal(name) : CLuaValue();
}

void SetValue(std::string_view name, const CLuaValue& value)
{
    if (const auto script = CLuaEngine::GetScript())
        script->SetGlobal(name, value);
}

bool FunctionExist(std::string_view name)
{
    const auto script = CLuaEngine::GetScript();
    return script && script->IsFunction(name);
}

void SetTemporary(int windowId)
{
    SetValue("Temporary", windowId);
}

}  // namespace LuaAux

bool SetLuaRet(const CLuaValue& value)
{
    LuaAux::SetValue("LuaRet", value);
    return true;
}

CLuaValue GetLuaRet()
{
    return LuaAux::GetValue("LuaRet");
}

CLuaValue GetLuaArg()
{
    return LuaAux::GetValue("LuaArg");
}

std::string QuoteLua(std::string_view text)
{
    std::string literal = "\"";
    char previous = 0;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The source is deciphered before it runs, and the marks of an enciphered section begin with two hyphens.
        const bool opensMark = character == '-' && previous == '-';
        // Bytes beyond ASCII too, so that a conversion of the source between GBK and UTF-8 cannot change them.
        if (byte < ' ' || byte > '~' || character == '"' || character == '\\' || opensMark) {
            char escape[sizeof "\\255"];
            std::snprintf(escape, sizeof escape, "\\%03u", byte);
            literal += escape;
        } else {
            literal += character;
        }
        previous = character;
    }
    return literal + '"';
}
