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

bool Publish(const std::optional<CLuaValue>& value)
{
    return value && SetLuaRet(*value);
}

bool PublishHandle(int handle)
{
    return handle != 0 && SetLuaRet(handle);
}

CLuaValue GetLuaRet()
{
    return LuaAux::GetValue("LuaRet");
}

CLuaValue GetLuaArg()
{
    return LuaAux::GetValue("LuaArg");
}
