// Creating a role, and the three ways out of the game.
#include "Classes/Windows/Common/GameWndLibAPI.h"

#include "Classes/App/GameMain.h"
#include "Classes/Voice/RecordThread.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/PlatformSDK.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/CSoundHelp.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/ProhibitWordCheck.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/Windows/Activity/CampaignLeft.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Hud/SkillBar.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/MainLoop.h"
#include "Platform/Engine/Scheduler.h"

namespace {

/// Tells the channel whose SDK wants to know that the role leaves the game, when there is a role and a server list.
void ReportLeavingRole()
{
    // A GBK name must pass through utf8 below before the SDK gets it. DoQuiteGame calls this
    // first, while the role that supplies the power, levels and names is still in the world.
    constexpr int32_t kLeavingGame = 4;
    const GameServerList* servers = GameSettingParse::GetInstance()->GetServerList();
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!servers || !player)
        return;
    const SRoleProp& role = player->GetRoleProperty();
    const auto utf8 = [](const std::string& gbk) { return StringHelper::convertGBKToUTF8(gbk, true); };
    PlatformSDK::GetInstance()->tupakSetData(
        kLeavingGame, static_cast<int32_t>(role[RoleExtAttr::Power]), 0, role[RoleAttr::VipLevel], "0", "0",
        servers->m_AreaID, utf8(GameStatus::GetInstance()->m_serverName), StringHelper::uint64ToString(role.roleId),
        utf8(player->GetPlayerName()), std::to_string(role[RoleAttr::Level]), utf8(player->GetFamilyName()));
}

constexpr int kTextBadRoleName = 184;
constexpr int kTextQuitting = 187;
constexpr float kQuitDelaySeconds = 2.0f;

// SendExitGS passes these on, so the numbers matter. They are not interchangeable with
// QuitQuestion: the login is 2 here and 1 there.
enum ExitType : uint8_t { kToServerSelection = 1, kToLogin = 2 };

/// As "OnQuiteGame" gets it.
enum class QuitQuestion { ToLogin = 1, Game = 2 };

// Only asks; the leaving itself is done by the DoQuite methods. When the Lua global
// ModifyQuiteGameMethod is true, the script gets the question as a number (1 for the login, 2 for
// the game) and the built-in panel is not opened. Otherwise the panel gets true for leaving the
// game and false for the login.
void AskToQuit(QuitQuestion question)
{
    if (LuaAux::GetLuaGlobal("ModifyQuiteGameMethod", false)) {
        CallLua("OnQuiteGame", static_cast<int>(question));
        return;
    }
    if (CampaignLeft* panel = ShowWnd<CampaignLeft>())
        panel->SetQuiteType(question == QuitQuestion::Game);
}

// Has to run while the bar is still open, so before CloseAllSenceGUI; without a bar nothing is
// sent.
void SaveSkillBar()
{
    if (const SkillBar* bar = SkillBar::Find())
        bar->SaveToServer();
}

/// Says goodbye to the server, and tells whatever runs in the world.
void StopPlaying(ExitType destination)
{
    // The player object and the scene are still there for all of these steps, because both callers
    // run LeaveWorld afterwards. Moved behind it, the lookup of the player and the Lua handlers of
    // QuitGame would meet a world already left.
    CNetMgr::GetInstance()->SendExitGS(destination);
    CMagicManagerCL::GetInstance()->RemoveAllMagic();
    CSoundManagerCL::GetInstance()->StopAll();
    CSoundHelp::GetInstance()->StopAll();
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
        player->OnQuiteGame();
    OnGameLuaEvent(LuaEvent::QuitGame);
}

void LeaveWorld()
{
    GameStatus& status = *GameStatus::GetInstance();
    // The flags change first, so whatever OnLeaveGame runs already sees a game that is being left.
    // The node tree goes last.
    status.m_quitting = true;
    status.m_inGame = false;
    status.m_enteredGameServer = false;
    GameSence::GetInstance()->OnLeaveGame();
    GameSence::GetInstance()->ClearNodeTree();
}

// The shared path of both exits that keep the program running. The skill bar is saved before the
// windows close, and the QuitGame event reaches Lua while they are still open.
void QuitTo(ExitType destination)
{
    SaveSkillBar();
    GUIDataManager::GetInstance()->OnQuteGame(false);
    // Set before StopPlaying sends the exit; the way to the login leaves the mode as it was.
    if (destination == kToServerSelection)
        CNetMgr::GetInstance()->SetReconnectPromptMode(0);
    StopPlaying(destination);
    GUIFormManager::GetInstance()->CloseAllSenceGUI();
    LeaveWorld();
}

}  // namespace

// True means that the request was sent, not that the role exists. An empty or banned name shows a
// notice and returns false without sending anything. Only the word check sees UTF-8; the request
// carries the name as it was given.
bool GameWndLibAPI::CreateRole(const std::string& name, int job, int gender, int third, int fourth, int fifth)
{
    if (name.empty() ||
        ProhibitWordCheck::GetInstance()->IsBanAccountWordRegex(StringHelper::convertGBKToUTF8(name, true))) {
        MessageBoxCL::Show(Text(kTextBadRoleName));
        return false;
    }
    AutoLoginHandle::SendCreateRoleReq(name, job, gender, third, fourth, fifth);
    return true;
}

// The channel tag picks the SDK's logout. A tag not listed, such as "tupak", falls to the general
// logout, and an empty tag logs out of nothing.
void GameWndLibAPI::ClearPlatformAccount()
{
    const std::string& channel = GameStatus::GetInstance()->m_channelTag;
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    if (channel == "zorb")
        sdk.zorLogout();
    else if (channel == "yijie")
        sdk.yijieLogout();
    else if (channel == "quick" || channel == "quick2")
        sdk.quickLogout();
    else if (channel == "uc")
        sdk.ucLogout();
    else if (!channel.empty())
        sdk.logout();
}

// Saves the skill bar already when asking, because DoQuiteGame does not save it. The save
// therefore happens even if the player then stays.
void GameWndLibAPI::QuiteGame()
{
    SaveSkillBar();
    AskToQuit(QuitQuestion::Game);
}

// No save is needed here: DoQuiteToLogin saves the bar through QuitTo.
void GameWndLibAPI::QuiteToLogin()
{
    AskToQuit(QuitQuestion::ToLogin);
}

void GameWndLibAPI::DoQuiteToServerSelect()
{
    QuitTo(kToServerSelection);
}

// Beyond what the server selection does, this drops the voice recordings and the chat record, so
// they do not carry over to the next login.
void GameWndLibAPI::DoQuiteToLogin()
{
    QuitTo(kToLogin);
    GameMain::GetRecord()->ClearRecordFiles();
    CChatDataMgr::GetInstance()->ClearRecord();
}

void GameWndLibAPI::DoQuiteGame()
{
    GameStatus& status = *GameStatus::GetInstance();
    if (status.m_channelTag == "tupak")
        ReportLeavingRole();
    // The windows close before the notice below is created, so this sweep cannot take the notice
    // with them. QuitTo closes them later, after StopPlaying.
    GUIFormManager::GetInstance()->CloseAllSenceGUI();
    GUIDataManager::GetInstance()->OnQuteGame(false);
    status.m_quitTick = RDGetTickCount();

    const std::string& channel = status.m_channelTag;
    // These three channels get no notice. On the others it has no buttons and stays up until the
    // program ends.
    if (channel != "quick" && channel != "quick2" && channel != "tupak")
        MessageBoxCL::Show(Text(kTextQuitting), MessageBoxCL::kPlain, MessageBoxCL::kNoButtons, "QuiteGameMessageBox");
    // ExitType has no value for ending the program, so the server is told the same as for the
    // server selection.
    StopPlaying(kToServerSelection);
    LeaveWorld();
    // The main loop runs on for two seconds after the world is left, which keeps the notice on
    // screen for that time; only then is it told to quit.
    Engine::Scheduler::Get().After(&status, "destroyGame", kQuitDelaySeconds, [] { Engine::MainLoop::Get().Quit(); });
}
