// Logging in, logging in again, and being thrown out.
#include "Classes/Handlers/NetDataDB.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/PlatformServer.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/Handlers/ChannelRoleReports.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Login/BindPhoneWnd.h"
#include "Classes/Windows/Login/LoginGUI.h"
#include "Classes/Windows/Login/PhoneLoginWnd.h"
#include "Classes/Windows/Login/RegisterAccountWnd.h"
#include "Classes/Windows/Login/RegisterPhoneWnd.h"
#include "Classes/Windows/Login/RetakePasswordWnd.h"
#include "Classes/Windows/Login/SelectRole.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Classes/Windows/Login/WebViewWnd.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/Windows/Moba/MOBASelectRole.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Platform/Engine/Device.h"
#include "QVGUI/Core/GameGUIDataBridge.h"

namespace {

constexpr int kTextConnectionLost = 351;
constexpr int kTextReloginRefused = 359;
constexpr int kTextWrongPassword = 360;

using Proto::LoginAck;

// The account is still in the game. The connection gets its own host, port and handshake value
// again and is then dropped, before one of three ways is taken: repeat a role relogin, show the
// error in the open login window, or go back to the server selection.
void OnAccountInGame()
{
    CNetMgr& net = *CNetMgr::GetInstance();
    net.NetInit(net.GetHost(), net.GetPort(), net.GetHandshakeValue());
    net.Disconnect();

    AutoLoginHandle& login = *AutoLoginHandle::GetInstance();
    // During a role relogin the attempt is repeated straight away, with no message and no change
    // of windows.
    if (login.GetDoAutoRelogin() == AutoLoginHandle::kReloginRole) {
        login.DoReLogin();
        return;
    }
    // An open login window shows the error itself and stays, so neither the reconnect flag nor
    // HandleError is touched on this way.
    if (LoginGUI* window = GetWnd<LoginGUI>())
        return window->SetLoginError(LoginAck::kAccountInGame);
    GUIFormManager::GetInstance()->CloseAllSenceGUI();
    ShowWnd<ServerSelect>();
    GameStatus::GetInstance()->m_autoReconnect = false;
    login.HandleError();
}

/// The player may try again, on a fresh connection with a fresh key.
void OfferAnotherTry(const LoginAck& answer)
{
    // A wrong password has a text of the client's own; any other result shows what the server
    // sent.
    MessageBoxCL::Show(answer.result == LoginAck::kWrongPassword
                           ? Text(kTextWrongPassword)
                           : StringHelper::convertGBKToUTF8(answer.errMsg.View(), true));
    GameStatus::GetInstance()->m_autoReconnect = false;
    LoginRoad::Reconnect();
}

void CloseAccountWindows()
{
    CloseWnd<RegisterAccountWnd>();
    CloseWnd<RegisterPhoneWnd>();
    CloseWnd<BindPhoneWnd>();
    CloseWnd<RetakePasswordWnd>();
}

// Drops the connection and closes the login windows before it opens ServerSelect, so the selection
// is what remains in front.
void BackToServerSelection()
{
    CNetMgr::GetInstance()->Disconnect();
    CloseAccountWindows();
    CloseWnd<SelectRole>();
    CloseWnd<LoginGUI>();
    ShowWnd<ServerSelect>();
}

void OnTypedLoginFailed(const LoginAck& answer)
{
    // The windows change first, so the error box is opened after the server selection and not
    // before it.
    BackToServerSelection();
    Tools::ShowErroeMessageBox(StringHelper::convertGBKToUTF8(answer.errMsg.View(), true));
    GameStatus::GetInstance()->m_autoReconnect = false;
}

void OnAutomaticLoginFailed(const LoginAck& answer)
{
    const std::string text = StringHelper::convertGBKToUTF8(answer.errMsg, true);
    RDLog("not normal error hint pstProtocol.errmsg = %s", text);
    // The wrong password of an automatic login arrives here and not in OfferAnotherTry, hence a
    // wording of its own.
    Engine::ShowMessageBox(answer.result == LoginAck::kWrongPassword ? Wording("账号验证失败，请退出后重新登录") : text,
                           "");
    GUIFormManager::GetInstance()->CloseAllSenceGUI();
    GUIDataManager::GetInstance()->OnQuteGame(false);
    // Comes last, because it opens ServerSelect, and the line above that closes the scene's
    // windows must not run after that.
    BackToServerSelection();
}

// kRefusedWithText always offers another try, and kWrongPassword does so only for a typed login.
// The rest, and a wrong password sent automatically, lead back to the server selection.
void OnLoginFailed(const LoginAck& answer, bool automatic)
{
    if (answer.result == LoginAck::kRefusedWithText || (answer.result == LoginAck::kWrongPassword && !automatic))
        OfferAnotherTry(answer);
    else if (automatic)
        OnAutomaticLoginFailed(answer);
    else
        OnTypedLoginFailed(answer);
    // Runs after each of the three ways, once their windows and messages are done.
    AutoLoginHandle::GetInstance()->HandleError();
}

void OnLoginAccepted(uint32_t userId)
{
    AutoLoginHandle& login = *AutoLoginHandle::GetInstance();
    GameStatus& status = *GameStatus::GetInstance();
    RDLog("OBJID = %d", userId);
    const AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    // Name and password are saved only if the last login was by password; other kinds of account
    // leave the saved ones alone.
    if (account && account->m_LastLoginAccoutType == AccountSetting::kPasswordLogin) {
        login.SavePassword();
        login.SaveUserName();
    }
    status.m_userId = userId;
    CloseAccountWindows();
    CloseWnd<PhoneLoginWnd>();
    CloseWnd<WebViewWnd>();

    // Three ways on: a server jump continues through HandleLogin, a role relogin does the same
    // after closing the scene's windows, and an ordinary login opens the role selection.
    if (login.DOJumpServerState()) {
        login.HandleLogin();
    } else if (login.GetDoAutoRelogin() == AutoLoginHandle::kReloginRole) {
        GUIFormManager::GetInstance()->CloseAllSenceGUI();
        login.HandleLogin();
        // Leaves before ReportLogin, so coming back after a lost connection is not reported as a
        // login. A server jump is reported.
        return;
    } else {
        login.SetDoReLogin(AutoLoginHandle::kNoRelogin);
        if (LoginGUI* window = GetWnd<LoginGUI>())
            window->LoginSucess();
        // Set only by the ordinary login, not by a jump or a role relogin.
        status.m_loggedIn = true;
        if (MOBAManager::IsOn())
            ShowWnd<MOBASelectRole>();
        else
            ShowWnd<SelectRole>();
    }
    ChannelRoleReports::ReportLogin(userId);
}

}  // namespace

void NetDataDB::OnRecv_RandKeyNtf(Proto::RandKeyNtf& message)
{
    // The key ends at its first zero byte, even if keyLength covers more.
    const std::string_view key = message.key.Chars(message.keyLength);
    GameStatus& status = *GameStatus::GetInstance();
    status.m_randomKey = key.substr(0, key.find('\0'));
    // The key and its flag are stored before any login step below starts.
    status.m_randomKeyArrived = true;

    AutoLoginHandle& login = *AutoLoginHandle::GetInstance();
    // The role mode stays set, because OnLoginAccepted and OnAccountInGame still ask for it. The
    // account mode is cleared before connecting, so the answer is then handled as an ordinary
    // login.
    if (login.DOJumpServerState() || login.GetDoAutoRelogin() == AutoLoginHandle::kReloginRole) {
        login.HandleConnectServer();
    } else if (login.GetDoAutoRelogin() == AutoLoginHandle::kReloginAccount) {
        login.SetDoReLogin(AutoLoginHandle::kNoRelogin);
        login.HandleConnectServer();
    }

    // A login left pending is sent now that the key is stored. Clearing the flag keeps a later key
    // from sending it again.
    if (login.IsLoginPending()) {
        login.Login();
        login.SetLoginPending(false);
        CloseWnd<RegisterAccountWnd>();
        CloseWnd<RegisterPhoneWnd>();
        CloseWnd<RetakePasswordWnd>();
    }
}

void NetDataDB::OnRecv_LoginAck(Proto::LoginAck& message)
{
    GameGUIDataBridge::GetInstance()->detachWithIME();
    GameStatus::GetInstance()->m_loginRequests = 0;
    const LoginGUI* window = GetWnd<LoginGUI>();
    // Read before the answer is handled, because the failure branches close LoginGUI and this
    // could not be asked of it afterwards. Without the window the login counts as typed.
    const bool automatic = window && window->AutoLogin();

    if (message.result == LoginAck::kAccepted)
        OnLoginAccepted(message.userId);
    else if (message.result == LoginAck::kAccountInGame)
        OnAccountInGame();
    else
        OnLoginFailed(message, automatic);
}

void NetDataDB::OnRecv_ReLoginAck(Proto::ReLoginAck& message)
{
    CNetMgr& net = *CNetMgr::GetInstance();
    // Cleared for a refusal as well as for an acceptance, since either one answers the request.
    net.ClearReloginSent();
    if (message.result != 0) {
        // The server has no such session: a silence after this would only try again, and tell the player twice.
        GameStatus::GetInstance()->m_autoReconnect = false;
        net.Disconnect();
        CTradeP2PDataMgr::GetInstance()->OnSessionLost();
        CTeamDataMgr::GetInstance()->OnSessionLost();
        // A notice that nobody asks twice: "do not ask again" would be ticked for nothing.
        MessageBoxCL::Show(Text(kTextReloginRefused), MessageBoxCL::kRelogin)->SetShowCheckShowControl(false);
    } else if (LuaAux::GetLuaGlobal("RefreshData", false)) {
        net.SendPkg(MakeMessage<Proto::ReloginRefreshReq>());
    }
    // Runs whatever the answer was, provided there is a local player.
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
        player->OnReConnect();
}

void NetDataDB::OnRecv_KickUserNtf(Proto::KickUserNtf&)
{
    // Switched off before the connection is dropped, so that the drop does not set off an
    // automatic reconnect.
    GameStatus::GetInstance()->m_autoReconnect = false;
    CNetMgr::GetInstance()->Disconnect();
    MessageBoxCL::Show(Text(kTextConnectionLost), MessageBoxCL::kKicked);
}

// The answer goes out at once and depends on no login state.
void NetDataDB::OnRecv_HeartBeatReq(Proto::HeartBeatReq&)
{
    CNetMgr::GetInstance()->SendPkg(MakeMessage<Proto::HeartBeatAck>());
}
