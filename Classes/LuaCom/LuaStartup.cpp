// Also registers the three classes, so that only this file pays for compiling luabind's class machinery.
#include "Classes/LuaCom/LuaStartup.h"

#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/GUILayoutManager.h"
#include "Classes/LuaCom/GUIScriptAPI.h"
#include "Classes/LuaCom/GUIScriptManager.h"
#include "Classes/LuaCom/GameLuaAPI.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/LuaCom/LuaDispatch.h"
#include "Platform/Engine/FileSystem.h"

#include <lua.hpp>
#include <luabind/class.hpp>
#include <luabind/detail/class_registry.hpp>
#include <luabind/open.hpp>

namespace {

// Makes the class known to luabind if the state lacks it, then stores the members as fields of the
// global class object. Running it again on the same state replaces the fields and leaves the
// registration alone.
template <class Api>
void RegisterClass(CLuaScript& script, const char* name, const LuaBinder& members, LuaExceptionPolicy policy)
{
    lua_State* state = script.GetLuaState();
    // A fresh state has no luabind registry yet, and module and class_ need one.
    if (!luabind::detail::class_registry::get_registry(state))
        luabind::open(state);

    // luabind refuses to register a type twice, so a later registration only binds the members again.
    if (!script.GetGlobalPointer(name))
        luabind::module(state)[luabind::class_<Api>(name).def(luabind::constructor<>())];

    script.PushGlobal(name);
    // The class object stays on the stack through the loop. PushLuaMember puts the member above
    // it, hence index -2, and lua_setfield takes the member off again; the Pop after the loop
    // removes the class.
    for (const LuaMember& member : members.GetMembers()) {
        PushLuaMember(state, member, policy);
        lua_setfield(state, -2, member.name.c_str());
    }
    script.Pop();
}

/// Registers the class and sets the global to its one object, which Lua does not own.
template <class Api>
void Publish(CLuaScript& script, const char* global)
{
    // Registration has to come first, since luabind can convert a pointer to a Lua object only
    // when its class is registered.
    Api::RegisterLuaAPI(script);
    luabind::globals(script.GetLuaState())[global] = Api::GetInstance();
}

// Expects a state that has just been replaced by ClearLuaScripts; both the first start and a
// restart go through here.
void PrepareFreshState()
{
    const auto script = CLuaEngine::GetScript();
    Publish<LuaApi>(*script, "UI");
    Publish<GUIScriptAPI>(*script, "GUI");
    Publish<GameLuaAPI>(*script, "CL");
    CLuaEngine::GetInstance()->InitGlobalVarsTable();
}

}  // namespace

void LuaApi::RegisterLuaAPI(CLuaScript& script)
{
    RegisterClass<LuaApi>(script, "LuaApi", LuaMembers::Get().ui, LuaExceptionPolicy::LogAndReturnNeutral);
}

void GUIScriptAPI::RegisterLuaAPI(CLuaScript& script)
{
    // This class takes the raising policy, where the other two take the one that logs and returns
    // a neutral value.
    RegisterClass<GUIScriptAPI>(script, "GUIScriptAPI", LuaMembers::Get().gui, LuaExceptionPolicy::RaiseInLua);
}

void GameLuaAPI::RegisterLuaAPI(CLuaScript& script)
{
    RegisterClass<GameLuaAPI>(script, "GameLuaAPI", LuaMembers::Get().cl, LuaExceptionPolicy::LogAndReturnNeutral);
}

bool StartLua()
{
    GUILayoutManager::GetInstance()->reload();
    GUIScriptManager::GetInstance()->reload();
    CLuaEngine::GetInstance()->ClearLuaScripts(GameStatus::GetInstance()->GetScriptPath());
    PrepareFreshState();
    // The scripts run last, when `UI`, `GUI`, `CL` and the global tables are in place for them.
    return LuaApi::Lua_LoadAllLuaFiles();
}

bool RestartLuaState()
{
    // The marker is looked up before anything is cleared, so a failure leaves the running state
    // untouched.
    const std::string marker = Engine::FileSystem::FullPath("main.lua");
    if (marker.empty())
        return false;
    // "/data/scripts/main.lua" gives "/data/scripts/", the slash included. Without a slash, npos +
    // 1 wraps to 0 and the folder is the empty string.
    CLuaEngine::GetInstance()->ClearLuaScripts(marker.substr(0, marker.rfind('/') + 1));
    PrepareFreshState();
    return true;
}
