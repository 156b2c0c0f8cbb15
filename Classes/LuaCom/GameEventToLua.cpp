#include "Classes/LuaCom/GameEventToLua.h"

#include "Classes/LuaCom/LuaAux.h"

void LuaCommonInterfaceBase::CallWithParams(std::string_view function, int first, const CLuaValue& params)
{
    try {
        LuaAux::SetValue("LuaParam", params);
        CallLua(function, first);
    } catch (...) {
        LogLuaBridgeFailure("OnGameLuaEvent");
    }
}
