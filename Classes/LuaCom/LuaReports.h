// How Lua's failures and `print` reach the log. Of a report, the line with the message is logged as an error and the
// lines around it as warnings, so that one failure counts as one error.
#pragma once

#include <source_location>

struct lua_State;

using LuaCFunction = int (*)(lua_State*);
using LuaErrorFunction = void (*)(int code, const char* name, const char* message);

/// The code of a report that has none of Lua's own.
constexpr int kLuaGeneralError = 255;
/// The global through which the message handler finds its CLuaScript.
constexpr const char* kLuaScriptPointerName = "CLuaScriptPtr";

/// The default error-report function.
void LuaErrorLog(int code, const char* name, const char* message);
/// The default message handler of protected calls: logs the message with the stack, and leaves no error value.
int LuaPCallErrPrint(lua_State* state);
int lua_print(lua_State* state);

// What script objects made from now on will use; null for none.
void LuaScriptSetErrorFunction(LuaErrorFunction report);
void LuaScriptSetPCallErrfunc(LuaCFunction handler);
LuaErrorFunction LuaScriptGetErrorFunction();
LuaCFunction LuaScriptGetPCallErrfunc();

/// The line that stands for a native exception, or for a script's table of the wrong shape.
void LogLuaBridgeFailure(const char* function, std::source_location where = std::source_location::current());
