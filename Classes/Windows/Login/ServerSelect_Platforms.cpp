// Logging in through WeChat or a phone number, and the panel that shows meanwhile.
#include "Classes/Windows/Login/ServerSelect.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/PlatformSDK.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/TickCount.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr char kPanel[] = "AutoLoginWnd";

constexpr int kTextNoQQ = 93;
constexpr int kTextLoggingIn = 94;
constexpr int kTextNoWeChat = 96;
constexpr int kTextOtherNumber = 101;
constexpr int kTextPhoneTimedOut = 102;
constexpr int kTextWeChatTimedOut = 103;
constexpr int kTextSecondsLeft = 450;
constexpr int kTextLastSecond = 451;

constexpr uint32_t kPhoneOfferMs = 3000;

const AccountSetting* Account()
{
    return GameSettingParse::GetInstance()->GetAccountSetting();
}

}  // namespace

// The panel

RDWnd2DBaseCL* ServerSelect::GetAutoLoginWnd()
{
    if (!FindChild(kPanel)) {
        BuildFromScript(*this, "AutoLoginGUI2");
        OnTap("AutoLoginWnd\\GotoLogin", &ServerSelect::ChangeAccount);
    }
    return FindChild(kPanel);
}

void ServerSelect::SetCheckAccoutWndVisible(bool visible)
{
    if (RDWnd2DBaseCL* panel = GetAutoLoginWnd())
        panel->SetVisibleM(visible);
}

void ServerSelect::ShowPanel(bool panel)
{
    SetLoginTypeSelectCtrlVisible(!panel);
    SetCheckAccoutWndVisible(panel);
}

void ServerSelect::ShowLoginName()
{
    RDWnd2DBaseCL* label = FindControl(GetAutoLoginWnd(), "LoginName");
    if (const std::optional<std::string> name = LoginRoad::PlatformAccountName())
        SetControlText(label, *name);
}

void ServerSelect::ChangeAutoLoginWndContent(const std::string& hint, const std::string& buttonText, bool buttonVisible)
{
    const RDWnd2DBaseCL* panel = GetAutoLoginWnd();
    SetControlText(FindControl(panel, "TickHint"), hint);
    if (RDWnd2DBaseCL* button = FindControl(panel, "GotoLogin")) {
        button->SetVisibleM(buttonVisible);
        SetControlText(button, buttonText.empty() ? "切换账号" : buttonText);
    }
}

void ServerSelect::ChangeAccount()
{
    if (!m_phoneOfferTick) {
        m_countdown.Stop();
        return ShowPanel(false);
    }
    m_phoneOfferTick.reset();
    m_awaited = Awaited::Nothing;
    // TODO(MOBAManager): in the lobby mode, open the phone registration window instead.
    OpenPhoneLoginWnd();
}

// The logins

void ServerSelect::QQLogin()
{
    ShowMessageBox(Text(kTextNoQQ));
}

void ServerSelect::WXLogin()
{
    m_awaited = Awaited::Nothing;
    if (!PlatformSDK::GetInstance()->hasPayPlatform(PlatformSDK::kWeChatPay))
        return ShowMessageBox(Text(kTextNoWeChat));
    // TODO(Register): with a saved m_WXToken, Register::sendWXToken and Await(Awaited::WeChat); without one,
    // WXAuthLogin, whose PlatformSDK::wechatAuth sends Register::sendWXAuthCode; texts 97 to 100 tell the failures.
}

void ServerSelect::OfferPhoneLogin()
{
    if (!Account() || Account()->m_PhoneNum.empty())
        return OpenPhoneLoginWnd();
    m_phoneOfferTick = RDGetTickCount();
    ShowPanel(true);
    ShowLoginName();
    ChangeAutoLoginWndContent(Text(kTextLoggingIn), Text(kTextOtherNumber), true);
}

void ServerSelect::PhoneLogin()
{
    ShowPanel(true);
    ShowLoginName();
    ChangeAutoLoginWndContent(Text(kTextLoggingIn), {}, false);
    if (!Account() || Account()->m_PhoneNum.empty() || Account()->m_PhoneLoginToken.empty())
        return OpenPhoneLoginWnd();
    Await(Awaited::Phone);
    // TODO(Register): refreshPhoneLoginToken; OnRecv turns this reply, and WeChat's, into a call of Login.
}

void ServerSelect::OpenPhoneLoginWnd()
{
    ShowPanel(false);
    // TODO(PhoneLoginWnd): show it.
}

void ServerSelect::Await(Awaited answer)
{
    m_awaited = answer;
    m_requestTick = RDGetTickCount();
}

void ServerSelect::Login(const std::string& account, const std::string& token, const std::string& platform)
{
    GameStatus& status = *GameStatus::GetInstance();
    status.m_loginAccount = account;
    status.m_loginToken = token;
    status.m_platformTag = platform;
    RDLog("user name  = %s", account);
    RDLog("user token = %s", LoginRoad::kMaskedToken);
    RDLog("user plat  = %s", platform);
    // TODO(Register): reset the request object and close its connection.
    SetCheckAccoutWndVisible(false);

    const std::vector<std::string>& servers = AutoLoginHandle::GetInstance()->GetSeverList();
    if (servers.empty())
        return;
    status.m_serverName = servers.front();
    CNetMgr::GetInstance()->TestInitialize(status.m_serverName, CNetMgr::kTestRunning);
}

// Every frame

void ServerSelect::UpdateAutoLogin()
{
    const int type = LoginRoad::LastLoginType().value_or(AccountSetting::kNoLogin);
    if (type <= AccountSetting::kPasswordLogin)
        return;
    if (std::exchange(GameStatus::GetInstance()->m_autoLoginOffer, false)) {
        SetLoginTypeSelectCtrlVisible(false);
        m_countdown.Start();
        ShowLoginName();
    }
    if (type == AccountSetting::kWeChatLogin && !m_usePlatformLogin) {
        ShowPanel(false);
        m_countdown.Stop();
    }
    if (m_countdown.IsRunning() && GetAutoLoginWnd())
        UpdateCountdown(type);
}

void ServerSelect::UpdateCountdown(int loginType)
{
    if (!m_countdown.IsOver()) {
        const int seconds = m_countdown.SecondsLeft();
        SetCheckAccoutWndVisible(true);
        ChangeAutoLoginWndContent(seconds > 0 ? Text(kTextSecondsLeft, seconds) : Text(kTextLastSecond), {},
                                  seconds > 0);
        return;
    }
    m_countdown.Stop();
    if (loginType == AccountSetting::kWeChatLogin)
        WXLogin();
    else if (loginType == AccountSetting::kPhoneLogin)
        PhoneLogin();
}

void ServerSelect::UpdateWaits()
{
    const uint32_t now = RDGetTickCount();
    if (m_awaited != Awaited::Nothing && now - m_requestTick > m_waitLimit) {
        const Awaited overdue = std::exchange(m_awaited, Awaited::Nothing);
        ShowPanel(false);
        // TODO(Register): reset the request object and close its connection.
        ShowMessageBox(Text(overdue == Awaited::WeChat ? kTextWeChatTimedOut : kTextPhoneTimedOut));
    }
    if (m_phoneOfferTick && now - *m_phoneOfferTick > kPhoneOfferMs) {
        m_phoneOfferTick.reset();
        PhoneLogin();
    }
}
