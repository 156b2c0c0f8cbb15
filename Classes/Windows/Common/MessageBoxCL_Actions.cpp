// What OK and Cancel do for each type of box.
#include "Classes/Windows/Common/MessageBoxCL.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/CSoundHelp.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/World/GameSence.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "Network/Protocol/Message.h"
#include "Platform/Engine/Log.h"

namespace {

void DestroyItem(uint64_t guid)
{
    GameItemData::DropItem(guid);
    LogInfo("销毁物品");
}

// Does nothing while there is no player, so both the OK and the Cancel path may call it without
// checking first.
void SetAutoAttack(bool on)
{
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
        player->SetAutoAttac(on);
}

/// False when the client cannot log in again by itself.
bool Relogin()
{
    const AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    const bool byPassword = account && account->m_LastLoginAccoutType == AccountSetting::kPasswordLogin;
    // Tested from left to right: a channel tag that is not empty, missing account settings or a
    // last login by other means than a password end the test before ReloginAsPlayerSelf is called.
    return GameStatus::GetInstance()->m_channelTag.empty() && byPassword &&
           AutoLoginHandle::GetInstance()->ReloginAsPlayerSelf();
}

}  // namespace

// Acts by the type of the box. What the act needs travels in the variant m_pMessageParam, and a
// case takes out only the alternative it expects; with another one inside, or a type that has no
// case here, OK does nothing.
void MessageBoxCL::RunOkAction()
{
    switch (m_nMessageBoxType) {
    case kDestroyItem:
        if (const auto* guid = std::get_if<uint64_t>(&m_pMessageParam))
            DestroyItem(*guid);
        break;
    case kKicked:
        DOKickfromServer();
        break;
    case kRequest:
    case kOtherRequest:
        // Two checks: the variant must hold a message pointer, and that pointer must not be null,
        // because SendPkg gets the message itself.
        if (const auto* request = std::get_if<std::shared_ptr<const Proto::Message>>(&m_pMessageParam);
            request && *request)
            CNetMgr::GetInstance()->SendPkg(**request);
        break;
    case kReconnect:
        CNetMgr::GetInstance()->DoReconnet();
        break;
    case kAutoAttack:
        SetAutoAttack(true);
        break;
    case kRelogin:
        // When the client cannot log in by itself, the box ends as kKicked does, at the server
        // selection.
        if (!Relogin())
            DOKickfromServer();
        break;
    }
}

// Two types act on Cancel; for the others it changes nothing.
void MessageBoxCL::RunCancelAction()
{
    if (m_nMessageBoxType == kDestroyItem) {
        GameItemData::GetInstance()->InvalidateGUIData();
    } else if (m_nMessageBoxType == kReconnect) {
        GameWndLibAPI::DoQuiteToLogin();
        GUIFormManager::GetInstance()->ShowWndByClassName("ServerSelect");
        SetAutoAttack(false);
        if (m_strMessageStrParam == kServerListParam)
            CNetMgr::GetInstance()->SetDLSvrListStatus(CNetMgr::kSvrListWanted);
    }
}

void MessageBoxCL::TogglePayment()
{
    GameWndLibAPI::OnPaymentWindow();
}

// Leaves the world on the client's side, for a kick and for a failed relogin alike. The order
// counts: the player is dealt with while the scene can still give one, before OnLeaveGame and
// ClearNodeTree, and ServerSelect is shown last, after CloseAllSenceGUI has run.
void MessageBoxCL::DOKickfromServer()
{
    GUIDataManager::GetInstance()->OnQuteGame(false);
    CMagicManagerCL::GetInstance()->RemoveAllMagic();
    CSoundManagerCL::GetInstance()->StopAll();
    CSoundHelp::GetInstance()->StopAll();
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf()) {
        player->OnQuiteGame();
        player->ClearTakeGrid(CNetMgr::GetInstance()->IsHeroPackage());
    }
    GUIFormManager::GetInstance()->CloseAllSenceGUI();

    GameStatus& status = *GameStatus::GetInstance();
    status.m_quitting = true;
    status.m_inGame = false;
    status.m_loginRequests = 0;
    GameSence::GetInstance()->OnLeaveGame();
    GameSence::GetInstance()->ClearNodeTree();
    GUIFormManager::GetInstance()->ShowWndByClassName("ServerSelect");
}
