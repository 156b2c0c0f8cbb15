// The stay on a game server: entering, leaving, jumping to another, and what the server asks in between.
#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/Payment.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Connection/CPingTest.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Handlers/NetDataDB.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Platform/Engine/CrashReport.h"
#include "Platform/Engine/Log.h"

namespace {

// Carries the client through a stay on a game server by way of flags in GameStatus that the
// handlers share. An accepted entry either builds the role up afresh, when it comes from role
// selection, or carries the running stay over to another server after a jump. Exits, kicks and
// refusals switch m_autoReconnect off before they close the connection. A finished migration hands
// over to AutoLoginHandle, which makes the jump. The remaining handlers record the server's
// version and answer its checks of the connection.
constexpr int kTextDisconnected = 356;
constexpr int kTextEntryFailed = 524;
// Counted in bytes of UTF-8, not in characters: a text made up of three-byte Chinese characters is
// cut after 85 of them.
constexpr size_t kMaxBoxText = 255;
constexpr char kCheckedServerVersion[] = "1.0.0.0-secure";

constexpr int kExitToServerSelection = 1;
constexpr int kExitsToRoleSelection[] = {2, 8, 9};
constexpr int kForcedExits[] = {Proto::ExitGSAck::kStayEnded, 5, 6, 10};

enum MigrationState { kMigrationUnderWay = 1, kMigrationDone = 2 };

void InstallNewPlayer()
{
    // The order matters: the scene is given whatever instance GameMain holds, so set the other way
    // round it would keep the old player.
    GameMain::GetInstance()->ReCreatePlayerInstance();
    GameSence::GetInstance()->SetPlayer(GameMain::GetInstance()->GetPlayerSelfInstance());
}

void NameThePlayer(uint64_t roleId)
{
    std::string name;
    // A role that is not listed leaves the name empty and the role unnamed. The crash report then
    // gets the login name followed by a bare hyphen, "abc-" for "abc".
    if (const auto listed = NetDataDB::m_RoleNameMap.find(roleId); listed != NetDataDB::m_RoleNameMap.end()) {
        name = listed->second;
        GameSence::GetInstance()->GetSelfRole()->SetName(name);
    }
    CrashReport::setUserId(StringHelper::convertGBKToUTF8(GameStatus::GetInstance()->m_lastLoginName, true) + "-" +
                           StringHelper::convertGBKToUTF8(name, true));
}

void ApplyRoleSettings()
{
    GameStatus& status = *GameStatus::GetInstance();
    GameSettingParse& settings = *GameSettingParse::GetInstance();
    // Either block of settings may be missing; the flags it would have set then keep their values.
    if (const GameItemSettingData* items = settings.GetGameItemSettingData()) {
        status.m_pickAllItems = items->m_PickAllItem;
        status.m_showAllItemNames = items->m_ShowAllItemName;
    }
    GameSence::GetInstance()->GetPlayerSelf()->LoadProtectSettingData();
    // OnRecv_EnterGSAck has put this flag to false just before, so it can become true only here,
    // on the way in from role selection.
    if (const GameBasicSetting* basic = settings.GetGameBasicSetting())
        status.m_campaignPending = basic->m_AutoPopCampaign;
    GameSence::GetInstance()->ApplyBasicSetting();
}

void EnterFromRoleSelection(uint64_t roleId)
{
    GameStatus& status = *GameStatus::GetInstance();
    status.m_enteredGameServer = true;
    status.m_autoReconnect = true;
    // The server's check data belongs to the stay that has ended; a reconnection keeps it.
    status.m_formCheck = {};
    // So does the chain of quests that went on by itself: a login after a lost connection comes here without leaving
    // the world first.
    GameMain::GetInstance()->GetAutoQuest().Reset();
    // Must precede NameThePlayer and ApplyRoleSettings: both reach the role through GameSence and
    // would otherwise write to the player that is being replaced.
    InstallNewPlayer();
    GameSence::GetInstance()->GetTakeCareStall().clear();
    GameSence::GetInstance()->SetPlayerSelfID(roleId);
    // Stands before ApplyRoleSettings, which reads the role's settings out of the same object.
    GameSettingParse::GetInstance()->RestRoleSettings();
    NameThePlayer(roleId);
    ApplyRoleSettings();
    LuaHelp::LoadGameEventFlag();
    // Sent last, so that scripts reacting to it find the role named, its settings applied and the
    // event flags loaded.
    OnGameLuaEvent(LuaEvent::EnterGame);
}

void EnterByJump()
{
    // A jump goes on with the same stay. The player object is new, but the quest chain, the check
    // data and the item settings in GameStatus are not reset as they are in
    // EnterFromRoleSelection.
    InstallNewPlayer();
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    player->OnJumpMap();
    player->LoadProtectSettingData();
    GameStatus::GetInstance()->m_mapEntered = false;
}

void OnEntryRefused(const Proto::EnterGSAck& message)
{
    LogInfo("进入游戏场景失败：%s", StringHelper::convertGBKToUTF8(message.reason.View(), true).c_str());
    GameStatus& status = *GameStatus::GetInstance();
    status.m_mapEntered = false;
    status.m_roleEntrySent = false;
    // Lowered before Disconnect, so that the flag no longer asks for a reconnection when the
    // connection closes.
    status.m_autoReconnect = false;
    CNetMgr::GetInstance()->Disconnect();

    std::string text = Text(kTextEntryFailed, StringHelper::convertGBKToUTF8(message.reason.View(), true));
    if (text.size() > kMaxBoxText) {
        // Half a character would make the rest pass for GBK.
        size_t end = kMaxBoxText;
        // Bytes of the form 10xxxxxx continue a character. If one occupies bytes 254 to 256,
        // text[255] is such a byte, end steps back to 254, the lead byte, and the whole character
        // is cut off. The size test above guarantees that text[255] exists.
        while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80)
            --end;
        text.resize(end);
    }
    MessageBoxCL::Show(text)->SetMessageBoxType(MessageBoxCL::kKicked);
}

void ReturnToRoleSelection()
{
    GUIDataManager::GetInstance()->ResetData();
    GameItemData::GetInstance()->ResetData();
    GUIFormManager::GetInstance()->CloseAllSenceGUI();
    GameSence::GetInstance()->OnLeaveGame();
    // Shown after CloseAllSenceGUI and OnLeaveGame, so that the clearing up cannot take the new
    // window with it.
    GUIFormManager::GetInstance()->ShowWndByClassName("SelectRole");
}

void ShowServerSelection()
{
    GUIFormManager::GetInstance()->ShowWndByClassName("ServerSelect");
}

// The first list that holds the reason decides: 1 shows the servers, 8 goes back to the roles, and
// 5 tells the player and disconnects. A reason in none of the lists changes nothing, so a new one
// has to be entered above.
void LeaveFor(int reason)
{
    if (reason == kExitToServerSelection) {
        ShowServerSelection();
    } else if (std::ranges::count(kExitsToRoleSelection, reason)) {
        ReturnToRoleSelection();
    } else if (std::ranges::count(kForcedExits, reason)) {
        MessageBoxCL::Show(Text(kTextDisconnected), MessageBoxCL::kKicked);
        CNetMgr::GetInstance()->Disconnect();
    }
}

}  // namespace

void NetDataGS::OnRecv_EnterGSAck(Proto::EnterGSAck& message)
{
    GameStatus& status = *GameStatus::GetInstance();
    // These three are reset for a refusal too. For an accepted entry it has to happen before
    // ApplyRoleSettings, which may raise m_campaignPending again.
    status.m_campaignPending = false;
    status.m_quitting = false;
    status.m_testRun = false;
    if (message.result != 0)
        return OnEntryRefused(message);

    LogInfo("进入游戏场景");
    status.m_loggedIn = true;
    GUIFormManager::GetInstance()->CloseWndByClassName("CreateRole");
    GUIFormManager::GetInstance()->CloseWndByClassName("SelectRole");
    Tools::GameStatusBeginEnterGame();
    // Set before the role is built, so that scripts called by the EnterGame event already find the
    // client in the game.
    status.m_inGame = true;
    status.m_awaitingSelf = true;
    if (message.reenter)
        EnterByJump();
    else
        EnterFromRoleSelection(message.roleId);
    status.m_roleEntrySent = false;
    // The answer arrives in OnRecv_AgentKeyAck, which passes the key on to Payment.
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::AgentKeyReq>());
}

void NetDataGS::OnRecv_AgentKeyAck(Proto::AgentKeyAck& message)
{
    Payment::decodeKey(std::string(message.agentKey.View()));
}

void NetDataGS::OnRecv_ExitGSAck(Proto::ExitGSAck& message)
{
    GameStatus& status = *GameStatus::GetInstance();
    status.m_autoReconnect = false;
    // With a non-zero result exitType is not looked at: the server's text is logged and the player
    // goes back to the roles.
    if (message.result != 0) {
        LogInfo("%s", StringHelper::convertGBKToUTF8(message.message.View(), true).c_str());
        ReturnToRoleSelection();
    } else {
        status.m_inGame = false;
        LeaveFor(message.exitType);
    }
    status.m_quitting = false;
    // While a quit tick is set, the connection is closed whatever the exit type was. After a
    // forced exit this can be the second call of Disconnect.
    if (status.m_quitTick != 0)
        CNetMgr::GetInstance()->Disconnect();
}

void NetDataGS::OnRecv_KickRoleNtf(Proto::KickRoleNtf& message)
{
    GameStatus::GetInstance()->m_autoReconnect = false;
    GameStatus::GetInstance()->m_inGame = false;
    // The scripts choose through this global between a box with the server's reason and the list
    // of servers; the connection is closed either way.
    if (LuaAux::GetLuaGlobal("ShowKickRoleTip", true))
        MessageBoxCL::Show(StringHelper::convertGBKToUTF8(message.reason.View(), true), MessageBoxCL::kKicked);
    else
        ShowServerSelection();
    CNetMgr::GetInstance()->Disconnect();
}

void NetDataGS::OnRecv_MigrateRoleDataNtf(Proto::MigrateRoleDataNtf& message)
{
    // True for state 1 alone. State 2 therefore ends the migration before its result is examined,
    // and a failed one does not leave the flag raised.
    GameStatus::GetInstance()->m_migrating = message.state == kMigrationUnderWay;
    if (message.state != kMigrationDone)
        return;
    if (message.result != 0) {
        MessageBoxCL::Show(Wording("跳服失败") + StringHelper::convertGBKToUTF8(message.message.View(), true),
                           MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
        return;
    }
    // Set before the jump starts, so that the login it leads to knows which role to take.
    AutoLoginHandle::GetInstance()->SetSelectRoleGUID(message.roleId);
    AutoLoginHandle::GetInstance()->DoJumpServer(static_cast<int>(message.handshakeValue), {}, 0);
}

void NetDataGS::OnRecv_GSVersion(Proto::GSVersion& message)
{
    GameStatus::GetInstance()->m_serverVersion = message.versionText.Str();
}

void NetDataGS::OnRecv_GSVersionEx(Proto::GSVersionEx& message)
{
    // This notice brings check data, so a fixed label is stored as the version. OnRecv_GSVersion
    // writes the same field, and the later of the two notices decides what it holds.
    GameStatus::GetInstance()->m_serverVersion = kCheckedServerVersion;
    GameStatus::GetInstance()->m_serverVersionBlock = message.checkData;
}

void NetDataGS::OnRecv_ClientKeepAliveRet(Proto::ClientKeepAliveRet&)
{
    CNetMgr::GetInstance()->OnReciveKeepAlive();
}

void NetDataGS::OnRecv_NetDelayReq(Proto::NetDelayReq& message)
{
    CNetMgr& net = *CNetMgr::GetInstance();
    // Reports on the test begun by an earlier request and echoes the three values. The first
    // request with startPing finds no test and sends no answer; the second one reports the delays
    // measured since.
    if (const CPingTest* test = net.GetPingTest()) {
        auto answer = MakeMessage<Proto::NetDelayAck>();
        answer.value1 = static_cast<int32_t>(message.value1);
        answer.value2 = static_cast<int32_t>(message.value2);
        answer.value3 = static_cast<int32_t>(message.value3);
        answer.pingTime1 = test->GetFirstDelay();
        answer.pingTime2 = test->GetSecondDelay();
        net.SendPkg(answer);
    }
    // The answer above has already been sent, so the last results are not lost when the test is
    // dropped.
    if (!message.startPing)
        return net.SetPingTest(nullptr);
    if (!net.GetPingTest())
        net.SetPingTest(std::make_unique<CPingTest>());
    net.GetPingTest()->Connect(KeySettings::GetInstance()->m_pingHost1);
    net.GetPingTest()->Connect(KeySettings::GetInstance()->m_pingHost2);
}

void NetDataGS::OnRecv_ErrorNtf(Proto::ErrorNtf& message)
{
    Tools::ShowTypeMessage(Tools::kMessageSystemWindow, message.text.Str());
}
