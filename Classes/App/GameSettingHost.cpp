/*
 * Answers the setting code from GameStatus, GameSence and the Lua globals, and passes its news on
 * to the ground items, the scripts and the player. Install() has to run first, as it registers the
 * one static host. A failed save may be reported by a worker thread, so the atomic m_toldNotSaved
 * lets a single report through, and the scheduler opens the message box for it. Later failures
 * stay silent until the flag is cleared.
 */
#include "Classes/App/GameSettingHost.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/World/GameSence.h"
#include "GameData/Settings/DefaultItemData.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Scheduler.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <cerrno>
#include <filesystem>

namespace {

constexpr int kTextNotSavedNoRoom = 10600;
constexpr int kTextNotSavedNoPermission = 10601;
constexpr int kTextNotSavedReadOnly = 10602;
constexpr int kTextNotSavedOther = 10603;
constexpr char kNotSavedBox[] = "SettingsMessageBox";

}  // namespace

void GameSettingHost::Install()
{
    // Static, so the registered pointer outlives this call; a second Install() registers the same
    // object again.
    static GameSettingHost host;
    // The settings of an earlier start in this process, and their failures, have gone with it.
    host.m_toldNotSaved = false;
    SetInstance(&host);
}

std::string GameSettingHost::GetExteraDataPath() const
{
    return GameStatus::GetInstance()->GetExteraDataPath();
}

std::string GameSettingHost::GetSettingFloderName() const
{
    return GameStatus::GetInstance()->GetSettingFloderName();
}

std::string GameSettingHost::GetSettingDataPath() const
{
    return GameStatus::GetInstance()->GetSettingDataPath();
}

std::optional<SettingHost::LocalPlayer> GameSettingHost::GetLocalPlayer() const
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return std::nullopt;
    // While the player's name is still empty the role id is given as 0, though the player's own id
    // is already passed on.
    return LocalPlayer{player->GetID(), player->GetPlayerName().empty() ? 0 : player->GetRoleProperty().roleId};
}

bool GameSettingHost::GetScriptFlag(const char* name, bool fallback) const
{
    return LuaAux::GetLuaGlobal(name, fallback);
}

void GameSettingHost::OnGroundItemFlags(const std::vector<DefaultItemData>& items)
{
    // The maps are emptied first, so an item that is absent from the new list loses its old flags.
    // If an id occurs twice, the later entry wins.
    SenceItem::m_HighLevelItemMap.clear();
    SenceItem::m_AutoPickNameMap.clear();
    SenceItem::m_ShowNameMap.clear();
    for (const DefaultItemData& item : items) {
        const auto id = static_cast<uint32_t>(item.itemId);
        SenceItem::m_HighLevelItemMap[id] = item.highLevel != 0;
        SenceItem::m_AutoPickNameMap[id] = item.pickUp != 0;
        SenceItem::m_ShowNameMap[id] = item.showName != 0;
    }
}

void GameSettingHost::OnCustomDataLoaded()
{
    OnGameLuaEvent(LuaEvent::CustomDataLoaded);
}

std::string GameSettingHost::NotSavedText(const std::string& path, std::error_code reason)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A used-up quota gets the same text as a full disk; EDQUOT is compared by its raw value.
    if (reason == std::errc::no_space_on_device || reason.value() == EDQUOT)
        return Text(kTextNotSavedNoRoom, folder);
    if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted)
        return Text(kTextNotSavedNoPermission, folder);
    if (reason == std::errc::read_only_file_system)
        return Text(kTextNotSavedReadOnly, folder);
    return Text(kTextNotSavedOther, folder, reason.message());
}

void GameSettingHost::OnSettingNotSaved(const std::string& path, std::error_code reason)
{
    // exchange() sets the flag and returns the old value in one step, so of two threads that fail
    // together only one goes on.
    if (m_toldNotSaved.exchange(true))
        return;
    // Settings are also saved by the loading worker; boxes are the main thread's.
    Engine::Scheduler::Get().Post([this, text = NotSavedText(path, reason)] {
        // Tested when the task runs, not when it is posted. The text was already built by the
        // reporting thread, so nothing here depends on its arguments.
        if (RDUIManagerCL::PeekInstance())
            MessageBoxCL::Show(text, MessageBoxCL::kPlain, MessageBoxCL::kOkOnly, kNotSavedBox);
        else
            m_toldNotSaved = false;  // no screen yet: the next failure tells
    });
}
