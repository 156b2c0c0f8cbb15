// What OK and Cancel do for each type of box.
#include "Classes/Windows/Common/MessageBoxCL.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/App/CSoundHelp.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/World/GameSence.h"
#include "GameData/Settings/AccountSetting.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Platform/Engine/Log.h"

namespace {

void DestroyItem(uint64_t guid)
{
    auto request = MakeMessage<Proto::ItemDrop>();
    request.itemGuid = guid;
    CNetMgr::GetInstance()->SendPkg(request);
    LogInfo("销毁物品");
}

/// False when the client cannot log in again by itself.
bool Relogin()
{
    GameStatus& status = *GameStatus::GetInstance();
    const AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    const GameSence& scene = *GameSence::GetInstance();
    const bool byPassword = account && account->m_LastLoginAccoutType == AccountSetting::kPasswordLogin;
    if (!status.m_channelTag.empty() || !byPassword || !scene.GetSelfRole())
        return false;

    status.m_inGame = false;
    AutoLoginHandle& login = *AutoLoginHandle::GetInstance();
    login.SetDoReLogin(AutoLoginHandle::kReloginRole);
    login.SetSelectRoleGUID(scene.GetPlayerSelfID());
    login.DoReLogin();
    return true;
}

}  // namespace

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
        if (const auto* request = std::get_if<std::shared_ptr<const Proto::Message>>(&m_pMessageParam);
            request && *request)
            CNetMgr::GetInstance()->SendPkg(**request);
        break;
    case kReconnect:
        CNetMgr::GetInstance()->DoReconnet();
        break;
    case kAutoAttack:
        // TODO(CPlayerSelfCL): SetAutoAttac(true, false) on the local player.
        break;
    case kRelogin:
        if (!Relogin())
            DOKickfromServer();
        break;
    }
}

void MessageBoxCL::RunCancelAction()
{
    if (m_nMessageBoxType == kDestroyItem) {
        // TODO(GameItemData): InvalidateGUIData.
    } else if (m_nMessageBoxType == kReconnect) {
        // TODO(GameWndLibAPI): DoQuiteToLogin.
        GUIFormManager::GetInstance()->ShowWndByClassName("ServerSelect");
        // TODO(CPlayerSelfCL): switch the local player's automatic attack off.
        if (m_strMessageStrParam == kServerListParam)
            CNetMgr::GetInstance()->SetDLSvrListStatus(CNetMgr::kSvrListWanted);
    }
}

void MessageBoxCL::TogglePayment()
{
    GUIFormManager& windows = *GUIFormManager::GetInstance();
    if (windows.Find("PaymentWnd"))
        windows.CloseWndByClassName("PaymentWnd");
    else
        windows.ShowWndByClassName("PaymentWnd");
}

void MessageBoxCL::DOKickfromServer()
{
    // TODO(GUIDataManager): OnQuteGame(false).
    CMagicManagerCL::GetInstance()->RemoveAllMagic();
    CSoundManagerCL::GetInstance()->StopAll();
    CSoundHelp::GetInstance()->StopAll();
    // TODO(CPlayerSelfCL): the local player's OnQuiteGame.
    if (CPlayer* player = GameSence::GetInstance()->GetSelfRole())
        player->ClearTakeGrid(false);
    GUIFormManager::GetInstance()->CloseAllSenceGUI();

    GameStatus& status = *GameStatus::GetInstance();
    status.m_quitting = true;
    status.m_inGame = false;
    status.m_loginRequests = 0;
    GameSence::GetInstance()->OnLeaveGame();
    GameSence::GetInstance()->ClearNodeTree();
    GUIFormManager::GetInstance()->ShowWndByClassName("ServerSelect");
}
