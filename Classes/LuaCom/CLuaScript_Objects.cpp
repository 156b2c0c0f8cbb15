// The operations on luabind objects, apart because its headers are slow to compile.
#include "Classes/LuaCom/CLuaScript.h"

#include <lua.hpp>
#include <luabind/object.hpp>

namespace {

bool IsTextOrNumber(const CLuaValue& value)
{
    return value.GetType() == LuaType::String || value.GetType() == LuaType::Number;
}

}  // namespace

luabind::object NewTable(CLuaScript* script)
{
    return script && script->GetLuaState() ? luabind::newtable(script->GetLuaState()) : luabind::object();
}

bool CLuaScript::EndCall(luabind::object& out)
{
    if (LuaDebugCall(m_state, m_argumentCount, 1) != 0)
        return false;
    // The object takes its own reference to the value, which can then be popped.
    out = luabind::object(luabind::from_stack(m_state, -1));
    Pop();
    return true;
}

void CLuaValue::Set(const luabind::object& object)
{
    Release();
    if (!object.is_valid() || luabind::type(object) != LUA_TTABLE)
        return;

    object.push(object.interpreter());
    // Held in a variable because the loop below walks a map inside it. PopValue also takes the
    // pushed table off the stack again.
    const CLuaValue table = CLuaState(object.interpreter()).PopValue();
    Map& entries = Entries();
    for (const auto& [key, value] : table.GetTable()) {
        // Nested tables, booleans and pointers are dropped. Number keys go through GetInt, and
        // where two give the same integer the later one wins.
        if (IsTextOrNumber(key) && IsTextOrNumber(value))
            entries[key.GetType() == LuaType::Number ? CLuaValue(key.GetInt()) : key] = value;
    }
}
