// Owns one Lua state: runs chunks on it and calls its functions by name. No failure throws; each is logged.
#pragma once

#include "Classes/LuaCom/CLuaState.h"

#include <vector>

struct luaL_Reg;
class CLuaThread;

class CLuaScript : public CLuaParamHelper {
public:
    CLuaScript();
    ~CLuaScript() override;

    /// Whether the pointer is that of a script object which still exists.
    static bool IsAlive(const CLuaScript* script);

    /// Closes the state and opens a fresh one with the standard libraries.
    void Reset();

    /// Runs the text up to its first zero byte. Reports name the chunk, or quote the text when it has no name.
    bool ExecuteString(const std::string& text, const std::string& chunkName = {});
    bool ExecuteBuffer(const char* buffer, size_t length);
    bool ExecuteFile(const std::string& path);

    /// `name` is any Lua expression that gives a function, such as "Chat.AddLine". PushArgument and EndCall follow,
    /// then SetStackTop with the result of this.
    int BeginCall(std::string_view name);
    bool EndCall();
    /// A failed call leaves `out` alone; a result of another type is reported and reads as neutral.
    template <class T>
    bool EndCall(T& out)
    {
        CLuaValue result;
        if (!EndCall(result, kLuaTypeOf<T>))
            return false;
        out = result.As<T>();
        return true;
    }
    bool EndCall(CLuaValue::Map& out);
    bool EndCall(void*& out);
    bool EndCall(luabind::adl::object& out);

    /// A whole call. The result is neutral when it fails.
    template <class Result = void, class... Args>
    Result TCall(std::string_view name, const Args&... arguments)
    {
        const int top = BeginCall(name);
        (PushArgument(arguments), ...);
        if constexpr (std::is_void_v<Result>) {
            EndCall();
            SetStackTop(top);
        } else {
            Result result{};
            EndCall(result);
            SetStackTop(top);
            return result;
        }
    }

    /// Calls the global `name` without arguments.
    bool Call(std::string_view name);
    bool IsFunction(std::string_view name);
    void RegisterCFunction(const char* name, LuaCFunction function);
    void RegisterCLib(const char* name, const luaL_Reg* functions);

    /// Adds a folder to the module path: 0 when added, 1 when it was there already, -1 when it names nothing.
    int SetLuaPath(std::string folder);

    /// A protected call under the message handler; gives Lua's code.
    int LuaDebugCall(lua_State* state, int argumentCount, int resultCount);

    /// A coroutine that will run the global function `name`. It lives until DeleteThread or the end of the state.
    CLuaThread* CreateThread(std::string_view name);
    void DeleteThread(CLuaThread* thread);

private:
    void Close();
    bool RunLoadedChunk(int loadCode, const std::string& chunkName);
    bool EndCall(CLuaValue& out, LuaType expected);

    LuaCFunction m_messageHandler;
    std::vector<std::unique_ptr<CLuaThread>> m_threads;
};

/// A handle to a new table, or an empty handle without a script. It must be released before the state closes; game
/// code builds a CLuaValue instead.
luabind::adl::object NewTable(CLuaScript* script);
