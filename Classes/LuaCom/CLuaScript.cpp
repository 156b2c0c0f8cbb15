/*
 * Opens a Lua state and runs chunks and functions on it. The Execute methods load a chunk and
 * leave it to RunLoadedChunk, which, like EndCall and Call, runs it through LuaDebugCall. A call
 * by name is built up on the stack: BeginCall puts the function there, PushArgument adds and
 * counts the arguments, EndCall uses them up, and SetStackTop clears what is left. Only one call
 * can be in preparation at a time, because the argument count belongs to the object.
 */
#include "Classes/LuaCom/CLuaScript.h"

#include "Classes/LuaCom/CLuaThread.h"

#include <lua.hpp>
#include <mutex>
#include <set>

namespace {

constexpr int kStackSlots = 512;
constexpr const char* kCalledFunctionName = "BeginCallFunc";

struct LiveScripts {
    std::mutex mutex;
    std::set<const CLuaScript*> scripts;
} g_live;

/// Drops one trailing `character`, and tells whether any text is left.
bool LuaPath_TrimRight(std::string& text, char character)
{
    if (text.ends_with(character))
        text.pop_back();
    return !text.empty();
}

}  // namespace

CLuaScript::CLuaScript() : m_messageHandler(LuaScriptGetPCallErrfunc())
{
    Reset();
    const std::lock_guard lock(g_live.mutex);
    g_live.scripts.insert(this);
}

CLuaScript::~CLuaScript()
{
    // Closed before the entry goes, so finalizers that run in lua_close still find this object
    // alive. The lock is taken only afterwards, or a finalizer that asks IsAlive would wait for it
    // forever.
    Close();
    const std::lock_guard lock(g_live.mutex);
    g_live.scripts.erase(this);
}

bool CLuaScript::IsAlive(const CLuaScript* script)
{
    const std::lock_guard lock(g_live.mutex);
    return g_live.scripts.contains(script);
}

void CLuaScript::Close()
{
    // The thread objects refer to coroutines of this state and must go before it. m_state keeps
    // its old value, so Reset has to assign a new one at once.
    m_threads.clear();
    if (m_state)
        lua_close(m_state);
}

void CLuaScript::Reset()
{
    Close();
    m_state = luaL_newstate();
    luaL_openlibs(m_state);
    lua_checkstack(m_state, kStackSlots);
    // A fresh state has no globals of ours, so both are set on each reset; `print` comes after
    // luaL_openlibs in order to replace the standard one.
    SetGlobalPointer(kLuaScriptPointerName, this);
    RegisterCFunction("print", lua_print);
}

bool CLuaScript::ExecuteString(const std::string& text, const std::string& chunkName)
{
    // Under a file's name, a function that fails long after its script was loaded still tells where it stands.
    const std::string source = chunkName.empty() ? text : "@" + chunkName;
    const int code =
        luaL_loadbuffer(m_state, text.c_str(), std::char_traits<char>::length(text.c_str()), source.c_str());
    return RunLoadedChunk(code, chunkName.empty() ? text : chunkName);
}

bool CLuaScript::ExecuteBuffer(const char* buffer, size_t length)
{
    // The full length counts here, zero bytes included, unlike in ExecuteString.
    return RunLoadedChunk(luaL_loadbuffer(m_state, buffer, length, ""), {});
}

bool CLuaScript::ExecuteFile(const std::string& path)
{
    return RunLoadedChunk(luaL_loadfile(m_state, path.c_str()), path);
}

bool CLuaScript::RunLoadedChunk(int loadCode, const std::string& chunkName)
{
    const int top = GetStackTop() - 1;  // below the chunk or the loader's message
    m_chunkName = chunkName;
    HandleError(loadCode);
    if (loadCode != 0)
        return false;

    // HandleError has just cleared the name, even for code 0.
    m_chunkName = chunkName;
    const int code = LuaDebugCall(m_state, 0, LUA_MULTRET);
    if (code != 0)
        m_chunkName = chunkName;  // a nested chunk has cleared it
    // Without a message handler LuaDebugCall has already popped and reported the message. A second
    // report would pop a value that belongs to someone else, so 0 is passed and only the names are
    // cleared.
    HandleError(m_messageHandler ? code : 0);
    SetStackTop(top);
    return code == 0;
}

int CLuaScript::LuaDebugCall(lua_State* state, int argumentCount, int resultCount)
{
    if (!m_messageHandler) {
        const int code = lua_pcall(state, argumentCount, resultCount, 0);
        if (code != 0)
            HandleError(code);
        return code;
    }
    // This is where the function stands: with 5 values on the stack and 2 arguments it is at 3.
    // The handler goes in there and moves the function up to 4; once it is removed, the results or
    // the message start at 3 again. On failure the message stays on the stack for the caller.
    const int handlerIndex = lua_gettop(state) - argumentCount;
    lua_pushcfunction(state, m_messageHandler);
    lua_insert(state, handlerIndex);
    const int code = lua_pcall(state, argumentCount, resultCount, handlerIndex);
    lua_remove(state, handlerIndex);
    return code;
}

int CLuaScript::BeginCall(std::string_view name)
{
    const int top = GetStackTop();
    m_functionName = name;
    // Else an expression that fails would leave the previous function to be called with the new arguments.
    SetGlobalNil(kCalledFunctionName);
    // Running an assignment lets Lua itself resolve the expression: "Chat.AddLine" becomes
    // "BeginCallFunc = Chat.AddLine".
    ExecuteString(std::string(kCalledFunctionName).append(" = ").append(name));
    PushGlobal(kCalledFunctionName);
    m_argumentCount = 0;
    return top;
}

bool CLuaScript::EndCall()
{
    return LuaDebugCall(m_state, m_argumentCount, 0) == 0;
}

bool CLuaScript::EndCall(CLuaValue& out, LuaType expected)
{
    // Asks for exactly one result: a function that returns nothing gives nil, and further results
    // are dropped.
    if (LuaDebugCall(m_state, m_argumentCount, 1) != 0)
        return false;
    Pop(out, expected);
    return true;
}

bool CLuaScript::EndCall(CLuaValue::Map& out)
{
    CLuaValue result;
    if (!EndCall(result, LuaType::Table))
        return false;
    out = result.GetTable();
    return true;
}

bool CLuaScript::EndCall(void*& out)
{
    CLuaValue result;
    if (!EndCall(result, LuaType::LightUserData))
        return false;
    out = result.GetPointer();
    return true;
}

bool CLuaScript::Call(std::string_view name)
{
    const int top = GetStackTop();
    m_functionName = name;
    // A raw lookup of one global, so a dotted name such as "Chat.AddLine" is not resolved here as
    // it is in BeginCall.
    PushGlobal(name);
    const bool succeeded = LuaDebugCall(m_state, 0, 0) == 0;
    m_functionName.clear();
    SetStackTop(top);
    return succeeded;
}

bool CLuaScript::IsFunction(std::string_view name)
{
    PushGlobal(name);
    const bool isFunction = lua_isfunction(m_state, -1);
    Pop();
    return isFunction;
}

void CLuaScript::RegisterCFunction(const char* name, LuaCFunction function)
{
    lua_register(m_state, name, function);
}

void CLuaScript::RegisterCLib(const char* name, const luaL_Reg* functions)
{
    luaL_register(m_state, name, functions);
    // luaL_register leaves the library table on the stack.
    Pop();
}

int CLuaScript::SetLuaPath(std::string folder)
{
    if (!LuaPath_TrimRight(folder, ';') || !LuaPath_TrimRight(folder, '\\') || !LuaPath_TrimRight(folder, '/'))
        return -1;
    const std::string entry = folder + "/?.lua;";

    std::string path = GetGlobalField("package", "path").GetString();
    if (!LuaPath_TrimRight(path, ';'))
        return -1;
    // The separator is taken off and put back so that there is exactly one: "./?.lua" and the
    // folder "res/" give "./?.lua;res/?.lua;". A second call with "res/" finds its entry and
    // returns 1.
    path += ';';
    if (path.find(entry) != std::string::npos)
        return 1;
    SetGlobalField("package", "path", path + entry);
    return 0;
}

CLuaThread* CLuaScript::CreateThread(std::string_view name)
{
    CLuaThread* thread = m_threads.emplace_back(std::make_unique<CLuaThread>(lua_newthread(m_state))).get();
    // Anchored in the registry, or the collector would take it.
    PushPointer(thread);
    lua_insert(m_state, -2);
    lua_rawset(m_state, LUA_REGISTRYINDEX);
    // The function goes onto the coroutine's own stack, where a resume expects it; globals are
    // shared with the main state.
    thread->PushGlobal(name);
    return thread;
}

void CLuaScript::DeleteThread(CLuaThread* thread)
{
    PushPointer(thread);
    PushNil();
    lua_rawset(m_state, LUA_REGISTRYINDEX);
    // Destroys the object, so `thread` must not be used afterwards. The coroutine itself is left
    // to the collector.
    std::erase_if(m_threads, [thread](const auto& owned) { return owned.get() == thread; });
}
