#include "Classes/LuaCom/CLuaThread.h"

#include <lua.hpp>

bool CLuaThread::IsDead() const
{
    lua_Debug frame;
    return !lua_getstack(m_state, 0, &frame) && GetStackTop() == 0;
}

bool CLuaThread::EndResume()
{
    if (lua_status(m_state) == 0 && GetStackTop() == m_argumentCount) {
        SetStackTop(0);  // it has ended, and Lua would look for a function below the arguments
        return false;
    }
    const int code = lua_resume(m_state, m_argumentCount);
    const bool succeeded = code == 0 || code == LUA_YIELD;
    HandleError(succeeded ? 0 : code);
    if (succeeded)
        SetStackTop(0);  // nobody reads what it returns or yields
    return succeeded;
}

bool CLuaThread::Resume()
{
    BeginResume();
    return EndResume();
}
