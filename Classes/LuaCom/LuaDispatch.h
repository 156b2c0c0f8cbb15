// The one way from Lua into a bound member: checks the arguments, calls it, and deals with what it throws.
#pragma once

struct lua_State;
struct LuaMember;

enum class LuaExceptionPolicy { LogAndReturnNeutral, RaiseInLua };

/// Pushes a Lua method that calls `member`, which must outlive the state.
void PushLuaMember(lua_State* state, const LuaMember& member, LuaExceptionPolicy policy);
