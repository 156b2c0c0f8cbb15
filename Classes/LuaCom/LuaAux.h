// The everyday ways from the game into its scripts. Before Lua has started, reads give their default and the rest does
// nothing. Nothing here converts between GBK and UTF-8.
#pragma once

#include "Classes/LuaCom/CLuaEngine.h"
#include "Classes/LuaCom/CLuaScript.h"
#include "Foundation/Text/QuoteLua.h"

#include <optional>

namespace LuaAux {

/// A copy of the option `LuaGlobal[name]`; cheap enough for every frame.
CLuaValue GetLuaGlobal(std::string_view name);
/// The option, or `fallback` when it is absent or of another type.
template <class T>
T GetLuaGlobal(std::string_view name, T fallback)
{
    return GetLuaGlobal(name).Or(std::move(fallback));
}
inline std::string GetLuaGlobal(std::string_view name, const char* fallback)
{
    return GetLuaGlobal<std::string>(name, fallback);
}
void SetLuaGlobal(std::string_view name, const CLuaValue& value);

// The same for a global variable.
CLuaValue GetValue(std::string_view name);
template <class T>
T GetValue(std::string_view name, T fallback)
{
    return GetValue(name).Or(std::move(fallback));
}
inline std::string GetValue(std::string_view name, const char* fallback)
{
    return GetValue<std::string>(name, fallback);
}
void SetValue(std::string_view name, const CLuaValue& value);

bool FunctionExist(std::string_view name);
/// Makes a window the one on which the members of `UI` act.
void SetTemporary(int windowId);

}  // namespace LuaAux

/// Replaces `LuaRet`. Always true, so that a getter can end in `return SetLuaRet(value);`.
bool SetLuaRet(const CLuaValue& value);
/// For a getter: replaces `LuaRet` if there is a value, or a handle other than 0, and tells whether there was.
bool Publish(const std::optional<CLuaValue>& value);
bool PublishHandle(int handle);
CLuaValue GetLuaRet();
CLuaValue GetLuaArg();

/// Calls a function by its name or dotted path: `CallLua<int>("GetPrice", level)`. A failure is logged and gives a
/// neutral result; ask for a CLuaValue to take a result of any type. A negative int arrives as an unsigned number.
template <class Result = void, class... Args>
Result CallLua(std::string_view function, const Args&... arguments)
{
    const auto script = CLuaEngine::GetScript();
    return script ? script->TCall<Result>(function, arguments...) : Result();
}
