/*
 * Turns a bound member into a Lua closure and serves the calls to it. PushLuaMember stores the
 * member's address and the policy as upvalues; Dispatch reads them back, lets CheckArguments
 * refuse a bad call, then has Invoke run the member. Invoke keeps the C++ objects and exceptions
 * within its own scope and reports failure by its result, so that Dispatch can raise the Lua error
 * afterwards.
 */
#include "Classes/LuaCom/LuaDispatch.h"

#include "Classes/LuaCom/LuaBinder.h"

#include <lua.hpp>

// A Lua error leaves by longjmp, past all destructors. So errors are raised only where no native object is alive.

namespace {

constexpr int kFirstArgument = 2;  // after the object

void CheckArguments(lua_State* state, const LuaMember& member)
{
    const char* name = member.name.c_str();
    if (!lua_isuserdata(state, 1))
        luaL_error(state, "%s must be called with a colon", name);

    const int expected = static_cast<int>(member.parameters.size());
    const int given = lua_gettop(state) - 1;
    if (given != expected && !member.takesAnyArguments)
        luaL_error(state, "%s takes %d arguments, got %d", name, expected, given);

    for (int i = 0; i < expected; ++i) {
        // Bit i belongs to parameter i: with takesNil at 2, the second parameter, at stack index
        // 3, may be nil.
        if ((member.takesNil >> i & 1) && lua_isnil(state, kFirstArgument + i))
            continue;
        const int type = static_cast<int>(member.parameters[i]);
        // Needs the values of LuaType to equal Lua's own type numbers. LUA_TNONE accepts any type;
        // otherwise the match is exact, so the text "5" is refused where a number is due.
        if (type != LUA_TNONE && type != lua_type(state, kFirstArgument + i)) {
            luaL_error(state, "bad argument #%d to %s (%s expected, got %s)", i + 1, name, lua_typename(state, type),
                       luaL_typename(state, kFirstArgument + i));
        }
    }
}

CLuaValue NeutralValue(LuaType type)
{
    switch (type) {
    case LuaType::Boolean:
        return false;
    case LuaType::Number:
        return 0;
    case LuaType::String:
        return "";
    default:
        return {};
    }
}

/// Pushes the member's result, or an error message and gives false.
bool Invoke(lua_State* state, const LuaMember& member, LuaExceptionPolicy policy)
{
    CLuaState stack(state);
    std::string message = "unknown exception";
    try {
        std::vector<CLuaValue> arguments;
        arguments.reserve(member.parameters.size());
        for (int index = kFirstArgument; index <= stack.GetStackTop(); ++index)
            arguments.push_back(stack.ValueAt(index));
        stack.Push(member.invoke(member.target.get(), arguments.data()));
        return true;
    } catch (const LuaScriptError& error) {
        // Overrides the policy, so this error reaches Lua even from a member whose failures are
        // otherwise logged. Its handler must stand before that of std::exception, its base.
        message = error.what();
        policy = LuaExceptionPolicy::RaiseInLua;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }

    if (policy == LuaExceptionPolicy::RaiseInLua) {
        stack.Push(message);
        return false;
    }
    LogLuaBridgeFailure(member.name.c_str(), member.where);
    stack.Push(NeutralValue(member.result));
    return true;
}

int Dispatch(lua_State* state)
{
    const auto& member = *static_cast<const LuaMember*>(lua_touserdata(state, lua_upvalueindex(1)));
    const auto policy = static_cast<LuaExceptionPolicy>(lua_tointeger(state, lua_upvalueindex(2)));
    // Must come first: the invoker reads one value per parameter without looking at how many there
    // are.
    CheckArguments(state, member);
    // The message goes through "%s" so that a percent sign in it is not read as a format.
    if (!Invoke(state, member, policy))
        return luaL_error(state, "%s", lua_tostring(state, -1));
    return member.result == LuaType::Nil ? 0 : 1;
}

}  // namespace

void PushLuaMember(lua_State* state, const LuaMember& member, LuaExceptionPolicy policy)
{
    // Lua holds the bare address and never frees the member.
    lua_pushlightuserdata(state, const_cast<LuaMember*>(&member));
    lua_pushinteger(state, static_cast<lua_Integer>(policy));
    lua_pushcclosure(state, Dispatch, 2);
}
