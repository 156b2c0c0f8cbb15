/*
 * Copies values between a Lua stack and CLuaValue. Reading goes through ReadValue and ReadTable,
 * which call each other for nested tables; writing goes through Push, which calls itself. Access
 * to a global pushes it, reads or changes it and pops it again, so the stack ends at its old
 * height. Failures end in HandleError, which names the function or chunk that was noted before the
 * call.
 */
#include "Classes/LuaCom/CLuaState.h"

#include <algorithm>
#include <lua.hpp>
#include <vector>

namespace {

constexpr size_t kMaxTableDepth = 32;
// A table in progress needs three: the table, a key and a value. Room is asked for again at each
// level of nesting.
constexpr int kSlotsPerTable = 4;

/// The tables that are being copied, the outermost first.
using TablePath = std::vector<const void*>;

CLuaValue ReadValue(lua_State* state, int index, TablePath& path);

CLuaValue ReadTable(lua_State* state, int index, TablePath& path)
{
    const void* identity = lua_topointer(state, index);
    // The path holds only the enclosing tables, so a table used in two fields is copied twice,
    // while `t.self = t` reads as nil. With 32 tables open, the next one inside reads as nil too.
    const bool insideItself = std::ranges::find(path, identity) != path.end();
    if (insideItself || path.size() == kMaxTableDepth || !lua_checkstack(state, kSlotsPerTable))
        return {};

    path.push_back(identity);
    CLuaValue table = CLuaValue::EmptyTable();
    // `index` may count from the top and would shift with the next push; the copy stays at -2
    // whenever lua_next is called.
    lua_pushvalue(state, index);
    for (lua_pushnil(state); lua_next(state, -2); lua_pop(state, 1)) {
        // The key must stay unchanged on the stack for lua_next. ReadValue looks at the type
        // first, so a number key never reaches lua_tolstring, which would turn it into a string in
        // place.
        const CLuaValue key = lua_istable(state, -2) ? CLuaValue() : ReadValue(state, -2, path);
        if (!key.IsNil())
            table[key] = ReadValue(state, -1, path);
    }
    lua_pop(state, 1);
    path.pop_back();
    return table;
}

std::string_view TextAt(lua_State* state, int index)
{
    size_t length = 0;
    // The view points into Lua's memory and holds only while the string is on the stack, so
    // PopString copies it before it pops. A value that is neither text nor number gives an empty
    // view.
    const char* text = lua_tolstring(state, index, &length);
    return {text ? text : "", length};
}

CLuaValue ReadValue(lua_State* state, int index, TablePath& path)
{
    switch (lua_type(state, index)) {
    case LUA_TBOOLEAN:
        return lua_toboolean(state, index) != 0;
    case LUA_TNUMBER:
        return lua_tonumber(state, index);
    case LUA_TSTRING:
        return TextAt(state, index);
    case LUA_TLIGHTUSERDATA:
    case LUA_TUSERDATA:
        // Full userdata is reduced to its address, and Push gives it back as light userdata.
        return CLuaValue::FromPointer(lua_touserdata(state, index));
    case LUA_TTABLE:
        return ReadTable(state, index, path);
    default:
        return {};
    }
}

void PushText(lua_State* state, std::string_view text)
{
    // An empty view may carry a null pointer.
    lua_pushlstring(state, text.empty() ? "" : text.data(), text.size());
}

}  // namespace

CLuaState::CLuaState(lua_State* state) : m_state(state), m_errorFunction(LuaScriptGetErrorFunction()) {}

int CLuaState::GetStackTop() const
{
    return lua_gettop(m_state);
}

void CLuaState::SetStackTop(int top)
{
    lua_settop(m_state, top);
}

// Leaves exactly one value on the stack for any type; callers such as SetGlobal count on that for
// their offsets.
void CLuaState::Push(const CLuaValue& value)
{
    lua_checkstack(m_state, kSlotsPerTable);
    switch (value.GetType()) {
    case LuaType::Boolean:
        return lua_pushboolean(m_state, value.GetBool());
    case LuaType::LightUserData:
        return lua_pushlightuserdata(m_state, value.GetPointer());
    case LuaType::Number:
        return lua_pushnumber(m_state, value.GetDouble());
    case LuaType::String:
        return PushText(m_state, value.GetString());
    case LuaType::Table:
        NewTable();
        for (const auto& [key, entry] : value.GetTable()) {
            // Lua raises an error for a nil key, and nothing here would catch it.
            if (key.IsNil())
                continue;
            Push(key);
            Push(entry);
            lua_rawset(m_state, -3);
        }
        return;
    default:
        return lua_pushnil(m_state);
    }
}

void CLuaState::NewTable()
{
    lua_newtable(m_state);
}

void CLuaState::SetTable(int index)
{
    // Unlike access to globals, this and GetTable run metamethods, so a script's error can come
    // out of them.
    lua_settable(m_state, index);
}

void CLuaState::GetTable(int index)
{
    lua_gettable(m_state, index);
}

CLuaValue CLuaState::ValueAt(int index) const
{
    TablePath path;
    CLuaValue value = ReadValue(m_state, index, path);
    value.m_owner = this;
    return value;
}

void CLuaState::Pop()
{
    lua_pop(m_state, 1);
}

CLuaValue CLuaState::PopValue()
{
    CLuaValue value = ValueAt(-1);
    Pop();
    return value;
}

CLuaValue CLuaState::PopNumber()
{
    double number = 0;
    // Converts as Lua does: the text "12" gives 12, and what is no number gives 0.
    Pop(number);
    return number;
}

std::string CLuaState::PopString()
{
    std::string text(TextAt(m_state, -1));
    Pop();
    return text;
}

void CLuaState::Pop(bool& out)
{
    // By Lua's rule only nil and false are false; 0 and an empty string count as true.
    out = lua_toboolean(m_state, -1);
    Pop();
}

void CLuaState::Pop(double& out)
{
    out = lua_tonumber(m_state, -1);
    Pop();
}

void CLuaState::Pop(CLuaValue& out, LuaType expected)
{
    // `out` is set before the test, so a value of the wrong type is reported but still handed
    // over.
    out = PopValue();
    const LuaErrorFunction report = LuaScriptGetErrorFunction();
    if (expected != LuaType::None && out.GetType() != expected && report)
        report(kLuaGeneralError, "", "函数返回类型不匹配！");
}

void CLuaState::SetGlobal(std::string_view name, const CLuaValue& value)
{
    PushText(m_state, name);
    Push(value);
    lua_rawset(m_state, LUA_GLOBALSINDEX);
}

void CLuaState::PushGlobal(std::string_view name)
{
    PushText(m_state, name);
    lua_rawget(m_state, LUA_GLOBALSINDEX);
}

bool CLuaState::IsGlobalNil(std::string_view name)
{
    PushGlobal(name);
    const bool isNil = lua_isnil(m_state, -1);
    Pop();
    return isNil;
}

CLuaValue CLuaState::GetGlobal(std::string_view name)
{
    PushGlobal(name);
    return PopValue();
}

CLuaValue CLuaState::GetGlobalField(std::string_view table, std::string_view key)
{
    CLuaValue value;
    PushGlobal(table);
    if (lua_istable(m_state, -1)) {
        PushText(m_state, key);
        lua_rawget(m_state, -2);
        value = PopValue();
    }
    // Removes whatever PushGlobal found, table or not.
    Pop();
    return value;
}

void CLuaState::SetGlobalField(std::string_view table, std::string_view key, const CLuaValue& value)
{
    PushGlobal(table);
    if (lua_istable(m_state, -1)) {
        PushText(m_state, key);
        Push(value);
        lua_rawset(m_state, -3);
    }
    Pop();
}

const char* CLuaState::toString(LuaType type)
{
    constexpr const char* kNames[] = {"NONE", "NIL", "BOOLEAN", "LIGHTUSERDATA", "NUMBER", "STRING", "TABLE"};
    // None is -1 and stands first among the names, hence the shift by one.
    return type >= LuaType::None && type <= LuaType::Table ? kNames[static_cast<int>(type) + 1] : "OTHER";
}

void CLuaState::HandleError(int code)
{
    if (code != 0) {
        // With a code other than 0 the message must be on top of the stack. It is popped even when
        // there is no one to report to.
        const std::string message = PopString();
        if (m_errorFunction)
            m_errorFunction(code, (m_functionName.empty() ? m_chunkName : m_functionName).c_str(), message.c_str());
    }
    // A caller that runs something else afterwards must set its name again, as RunLoadedChunk
    // does.
    m_functionName.clear();
    m_chunkName.clear();
}
