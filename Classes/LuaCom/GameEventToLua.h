// Raises game events into Lua: `OnGameLuaEvent(LuaEvent::ItemAdded, utf8Name, guid, itemId)`.
// The arguments are anything that makes a CLuaValue; they arrive in a fresh `LuaParam`, 64-bit ones as decimal text.
#pragma once

#include "Classes/LuaCom/CLuaValue.h"
#include "Classes/LuaCom/LuaEvents.h"

class LuaCommonInterfaceBase {
public:
    /// Calls `function(first)` with the other arguments in `LuaParam`.
    template <class... Args>
    static void OnLuaCall(std::string_view function, int first, const Args&... arguments)
    {
        CallWithParams(function, first, LuaList(arguments...));
    }

private:
    static void CallWithParams(std::string_view function, int first, const CLuaValue& params);
};

template <class... Args>
void OnGameLuaEvent(LuaEvent event, const Args&... arguments)
{
    LuaCommonInterfaceBase::OnLuaCall("OnGameLuaEvent", static_cast<int>(event), arguments...);
}
