#include "Classes/App/CHotKeyHandle.h"

#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaLoadLayout.h"
#include "Classes/LuaCom/LuaTask.h"
#include "Platform/Engine/Scheduler.h"

namespace {

void ReloadLuaFiles()
{
    LuaTask::GetInstance()->ClearTask();
    LuaApi::Lua_ReloadAllLuaFiles();
    LuaLoadLayout::__Inst.ClearAll();
    OnGameLuaEvent(LuaEvent::ScriptsReloaded);
}

void BackToLogin()
{
    // TODO(GameWndLibAPI): leave the game for the login screen.
}

}  // namespace

void CHotKeyHandle::HkcbhReloadLuaFilesMethod()
{
    Engine::Scheduler::Get().Post(ReloadLuaFiles);
}

void CHotKeyHandle::HkcbhBackToLoginMethod()
{
    Engine::Scheduler::Get().Post(BackToLogin);
}

void CHotKeyHandle::HkcbhReloadLuaFilesAndBackToLoginMethod()
{
    HkcbhReloadLuaFilesMethod();
    HkcbhBackToLoginMethod();
}
