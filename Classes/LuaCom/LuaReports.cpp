/*
 * Writes Lua failures and `print` output to the log, and keeps the two process-wide function
 * pointers that new script objects take up. A block of lines belongs to a Report object: making it
 * takes the mutex and logs a separator, destroying it logs the closing one. The message handler
 * fills the block with the script's names, the message and the stack, while the error-report
 * function has just a code, a name and a message to show.
 */
#include "Classes/LuaCom/LuaReports.h"

#include "Classes/LuaCom/CLuaScript.h"
#include "Platform/Engine/Log.h"

#include <lua.hpp>
#include <mutex>

namespace {

constexpr const char* kSeparator = "-----------------------------------------------------";
// Levels count from 0, so at most ten frames are listed and a runaway recursion cannot flood the
// log.
constexpr int kDeepestReportedLevel = 9;

std::mutex g_MutexError;
LuaErrorFunction g_errorFunction = LuaErrorLog;
LuaCFunction g_messageHandler = LuaPCallErrPrint;

/// Keeps the lines of one report together, between their two separators.
class Report {
public:
    // m_lock is initialised before this body runs, so the opening separator is already logged
    // under the mutex.
    Report() { LogWarning("\r\n%s", kSeparator); }
    // A destructor body runs before the members go, so the closing separator is still logged under
    // the mutex.
    ~Report() { LogWarning("%s\r\n", kSeparator); }

private:
    // The mutex is not recursive: nothing called while a Report lives may make a second one on the
    // same thread.
    const std::lock_guard<std::mutex> m_lock{g_MutexError};
};

// Passing null for a %s is undefined, and Lua leaves a frame's name null when it finds none.
const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

void LogNames(lua_State* state)
{
    const auto* script = static_cast<const CLuaScript*>(CLuaState(state).GetGlobalPointer(kLuaScriptPointerName));
    // A script can assign anything to that global.
    if (!CLuaScript::IsAlive(script))
        return;

    // With function "OnClick" and chunk "main.lua" the line reads "Function:(OnClick),
    // File:main.lua"; with the chunk alone, "File:main.lua"; with neither, nothing is logged.
    std::string names;
    if (!script->GetFunctionName().empty())
        names = "Function:(" + script->GetFunctionName() + ")";
    if (!script->GetChunkName().empty())
        names += (names.empty() ? "File:" : ", File:") + script->GetChunkName();
    if (!names.empty())
        LogWarning("[LuaErr] %s", names.c_str());
}

void LogStack(lua_State* state)
{
    lua_Debug frame;
    // lua_getstack gives 0 past the bottom of the stack, which ends the loop early. Level 0 is the
    // function now running, so when Lua calls the message handler that is the handler itself and
    // the failing code starts at level 1.
    for (int level = 0; level <= kDeepestReportedLevel && lua_getstack(state, level, &frame); ++level) {
        lua_getinfo(state, "nSl", &frame);
        if (level == 0) {
            LogWarning("[LuaErr] FunctionType(%s), Function(%s): short_src,%s", frame.what, OrEmpty(frame.name),
                       frame.short_src);
        } else {
            LogWarning("[LuaErr] Stack %d: FunctionType(%s),Function(%s),Line(%d): %s", level, frame.what,
                       OrEmpty(frame.name), frame.currentline, frame.short_src);
        }
    }
}

const char* PrintedForm(lua_State* state, int index)
{
    // lua_tostring converts just strings and numbers and gives null for the rest, so booleans are
    // spelled out here.
    if (lua_isboolean(state, index))
        return lua_toboolean(state, index) ? "true" : "false";
    if (lua_islightuserdata(state, index))
        return "lightuserdata";
    // A nil, table or function comes out as its type name, such as "table". A number is turned
    // into a string in its stack slot, which leaves the height of the stack as it was.
    const char* text = lua_tostring(state, index);
    return text ? text : luaL_typename(state, index);
}

}  // namespace

void LuaErrorLog(int code, const char* name, const char* message)
{
    const Report report;
    if (*OrEmpty(name))
        LogWarning("%s", name);
    // A failure without a message has been reported already, by the message handler.
    const auto log = *OrEmpty(message) ? LogError : LogWarning;
    log("[LuaErr] ErrorCode:(%d),ErrorMsg,%s", code, OrEmpty(message));
}

int LuaPCallErrPrint(lua_State* state)
{
    const Report report;
    LogNames(state);
    LogError("[LuaErr] ErrorCode:(%d), ErrorMsg,%s", kLuaGeneralError, CLuaState(state).PopString().c_str());
    // The stack has to be walked here, inside the handler, because it is unwound by the time the
    // protected call returns.
    LogStack(state);
    // Without a returned value the protected call sees nil as its error, so the text is not
    // reported a second time as an error.
    return 0;
}

int lua_print(lua_State* state)
{
    std::string line;
    for (int index = 1; index <= lua_gettop(state); ++index)
        line.append(index > 1 ? "\t" : "").append(PrintedForm(state, index));
    LogInfo("[LUA-print] %s", line.c_str());
    return 0;
}

void LuaScriptSetErrorFunction(LuaErrorFunction report)
{
    g_errorFunction = report;
}

void LuaScriptSetPCallErrfunc(LuaCFunction handler)
{
    g_messageHandler = handler;
}

LuaErrorFunction LuaScriptGetErrorFunction()
{
    return g_errorFunction;
}

LuaCFunction LuaScriptGetPCallErrfunc()
{
    return g_messageHandler;
}

void LogLuaBridgeFailure(const char* function, std::source_location where)
{
    // The default argument is evaluated at the call, so `where` is the caller's place.
    // "/src/Classes/LuaCom/LuaTask.cpp" is cut to "Classes/LuaCom/LuaTask"; a path without
    // "Classes/" keeps its folders.
    std::string_view file = where.file_name();
    if (const size_t start = file.rfind("Classes/"); start != file.npos)
        file.remove_prefix(start);
    const std::string unit(file.substr(0, file.rfind('.')));
    LogError("File:%s Function:%s Line:%d", unit.c_str(), function, static_cast<int>(where.line()));
}
