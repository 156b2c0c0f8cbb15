/*
 * Queues the developers' commands on the scheduler instead of running them inside the caller.
 */
#include "Classes/App/CHotKeyHandle.h"

#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaLoadLayout.h"
#include "Classes/LuaCom/LuaTask.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Platform/Engine/Scheduler.h"

namespace {

void ReloadLuaFiles()
{
    // Tasks of the old scripts go before the reload, and the event comes last, so that the new
    // scripts receive it.
    LuaTask::GetInstance()->ClearTask();
    LuaApi::Lua_ReloadAllLuaFiles();
    LuaLoadLayout::__Inst.ClearAll();
    OnGameLuaEvent(LuaEvent::ScriptsReloaded);
}

}  // namespace

void CHotKeyHandle::HkcbhReloadLuaFilesMethod()
{
    Engine::Scheduler::Get().Post(ReloadLuaFiles);
}

void CHotKeyHandle::HkcbhBackToLoginMethod()
{
    Engine::Scheduler::Get().Post(GameWndLibAPI::DoQuiteToLogin);
}

void CHotKeyHandle::HkcbhReloadLuaFilesAndBackToLoginMethod()
{
    HkcbhReloadLuaFilesMethod();
    HkcbhBackToLoginMethod();
}
