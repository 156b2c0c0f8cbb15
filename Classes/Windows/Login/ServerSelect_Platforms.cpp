// Logging in through WeChat or a phone number, and the panel that shows meanwhile.
#include "Classes/Windows/Login/ServerSelect.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/PlatformSDK.h"
#include "Classes/Account/PlatformServer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/PhoneLoginWnd.h"
#include "Classes/Windows/Login/RegisterPhoneWnd.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/TickCount.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr char kPanel[] = "AutoLoginWnd";

constexpr int kTextNoQQ = 93;
constexpr int kTextLoggingIn = 94;
constexpr int kTextNoWeChat = 96;
constexpr int kTextWeChatNotSent = 97;
// The two zeros belong to different scales: this one is a result of the SDK's sign-in, the next a
// state of m_register after a token was sent.
constexpr int kWechatAuthGranted = 0;
constexpr int kStateWechatTokenExpired = 0;
/// The sign-in's refusal codes and their texts.
constexpr std::pair<int, int> kWechatAuthRefusals[] = {{1, 100}, {2, 99}, {3, 98}};
constexpr int kTextOtherNumber = 101;
constexpr int kTextPhoneTimedOut = 102;
constexpr int kTextWeChatTimedOut = 103;
constexpr int kTextSecondsLeft = 450;
constexpr int kTextLastSecond = 451;

constexpr uint32_t kPhoneOfferMs = 3000;
constexpr char kPhonePlatform[] = "rozer";
constexpr char kWeChatPlatform[] = "re_darero";

const AccountSetting* Account()
{
    return GameSettingParse::GetInstance()->GetAccountSetting();
}

}  // namespace

// The panel

RDWnd2DBaseCL* ServerSelect::GetAutoLoginWnd()
{
    // The panel is built on first use, even by a call that only hides it, and its button is bound
    // just that once. The result is null if the script yields no such panel.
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
    // Without a known name the label keeps its present text.
    if (const std::optional<std::string> name = LoginRoad::PlatformAccountName())
        SetControlUtf8(label, *name);
}

// An empty buttonText stands for the default wording, so callers that have no text of their own
// pass {}.
void ServerSelect::ChangeAutoLoginWndContent(const std::string& hint, const std::string& buttonText, bool buttonVisible)
{
    const RDWnd2DBaseCL* panel = GetAutoLoginWnd();
    SetControlUtf8(FindControl(panel, "TickHint"), hint);
    if (RDWnd2DBaseCL* button = FindControl(panel, "GotoLogin")) {
        button->SetVisibleM(buttonVisible);
        SetControlUtf8(button, buttonText.empty() ? Wording("切换账号") : buttonText);
    }
}

void ServerSelect::ChangeAccount()
{
    // The panel's one button serves two situations. Without a phone offer it stops the countdown
    // and returns to the login buttons; during an offer it leads to entering another number.
    if (!m_phoneOfferTick) {
        m_countdown.Stop();
        return ShowPanel(false);
    }
    // Must be cleared, or UpdateWaits would still log in with the saved number when the offer runs
    // out.
    m_phoneOfferTick.reset();
    m_awaited = Awaited::Nothing;
    if (!MOBAManager::IsOn())
        return OpenPhoneLoginWnd();
    ShowPanel(false);
    ShowWnd<RegisterPhoneWnd>();
}

// The logins

void ServerSelect::QQLogin()
{
    ShowMessageBox(Text(kTextNoQQ));
}

void ServerSelect::WXLogin()
{
    // Drops any earlier wait, so that a late answer to it is discarded by OnRecv rather than taken
    // for this login's.
    m_awaited = Awaited::Nothing;
    if (!PlatformSDK::GetInstance()->hasPayPlatform(PlatformSDK::kWeChatPay))
        return ShowMessageBox(Text(kTextNoWeChat));
    const AccountSetting* account = Account();
    if (!account)
        return;
    // Without a saved token the player has to sign in through the SDK, and OnWechatAuth continues
    // from there.
    if (account->m_WXToken.empty())
        return WXAuthLogin();
    SetControlUtf8(FindControl(GetAutoLoginWnd(), "LoginName"), account->m_WXNickName);
    if (!m_register.sendWXToken(account->m_WXToken)) {
        m_requestTick = 0;
        ShowPanel(false);
        return ShowMessageBox(Text(kTextWeChatNotSent));
    }
    // The wait starts only after a successful send; a failed one has already returned to the login
    // buttons.
    Await(Awaited::WeChat);
    ShowPanel(true);
}

void ServerSelect::WXAuthLogin()
{
    const WndHandle<ServerSelect> handle(this);
    PlatformSDK::GetInstance()->wechatAuth([handle](int code, const std::string& text) {
        // The answer may come after the window has gone.
        if (ServerSelect* window = handle.GetLive())
            window->OnWechatAuth(code, text);
    });
}

void ServerSelect::OnWechatAuth(int code, const std::string& text)
{
    if (code == kWechatAuthGranted) {
        // The sign-in yields only a code. The account service exchanges it, and the answer reaches
        // OnWeChatReply just like that to a saved token.
        if (m_register.sendWXAuthCode(text)) {
            Await(Awaited::WeChat);
            return ShowPanel(true);
        }
        m_awaited = Awaited::Nothing;
        ShowPanel(false);
        return ShowMessageBox(Text(kTextWeChatNotSent));
    }
    ShowPanel(false);
    m_awaited = Awaited::Nothing;
    GameStatus& status = *GameStatus::GetInstance();
    // Login stores its results in these three fields, so a refused sign-in must not leave an
    // earlier account there.
    status.m_loginAccount.clear();
    status.m_loginToken.clear();
    status.m_platformTag.clear();
    // Code 2 finds the pair {2, 99} and shows text 99. A code outside the table, such as 4, passes
    // an empty text.
    const auto refusal = std::ranges::find(kWechatAuthRefusals, code, &std::pair<int, int>::first);
    ShowMessageBox(refusal == std::end(kWechatAuthRefusals) ? std::string() : Text(refusal->second));
}

void ServerSelect::OfferPhoneLogin()
{
    if (!Account() || Account()->m_PhoneNum.empty())
        return OpenPhoneLoginWnd();
    // Starts the 3 seconds in which the player may choose another number. After that UpdateWaits
    // calls PhoneLogin, unless ChangeAccount has cleared the tick.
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
    // Both the number and its token are needed to refresh. If either is missing, the phone window
    // opens and the panel just shown is hidden again.
    if (!Account() || Account()->m_PhoneNum.empty() || Account()->m_PhoneLoginToken.empty())
        return OpenPhoneLoginWnd();
    // The wait starts without regard to whether the request goes out; if no answer comes,
    // UpdateWaits ends it with the timeout text.
    Await(Awaited::Phone);
    m_register.refreshPhoneLoginToken(Account()->m_PhoneNum, Account()->m_PhoneLoginToken);
}

void ServerSelect::OnRecv(SessionHandle session, const char* data, int length)
{
    m_register.OnRecv(session, data, length);
    // An answer may arrive in several pieces; until m_register has it whole, the wait goes on.
    if (!m_register.m_replyReceived)
        return;
    // Cleared before the handlers run, because OnWeChatReply may begin a new sign-in with a wait
    // of its own, which a later reset would wipe out. An answer that nobody awaits any more is
    // dropped.
    const Awaited answered = std::exchange(m_awaited, Awaited::Nothing);
    if (answered == Awaited::Phone)
        OnPhoneTokenReply();
    else if (answered == Awaited::WeChat)
        OnWeChatReply();
    else
        m_register.init();
}

// m_awaited stays set here, so the player hears of the failure when the wait times out.
void ServerSelect::OnError(SessionHandle session, int code, int status)
{
    m_register.OnError(session, code, status);
    m_register.closeSocket();
}

void ServerSelect::OnPhoneTokenReply()
{
    AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    if (!account)
        return;
    if (m_register.m_state == ::Register::kStateSuccess) {
        // The service returns a new token with each successful refresh, and it is saved for the
        // next automatic login.
        account->m_PhoneLoginToken = m_register.m_loginToken;
        account->m_LastLoginAccoutType = AccountSetting::kPhoneLogin;
        GameSettingParse::GetInstance()->SaveAccountSetting();
        return Login(account->m_PhoneNum, "M^" + m_register.m_loginToken + "^" + GameStatus::GetInstance()->m_bundleId,
                     kPhonePlatform);
    }
    ShowPanel(false);
    if (m_register.m_state == ::Register::kStateNameTaken) {
        // With the token gone, the next PhoneLogin opens the phone window instead of sending the
        // refused token again.
        account->m_PhoneLoginToken.clear();
        account->m_LastLoginAccoutType = AccountSetting::kPhoneLogin;
        GameSettingParse::GetInstance()->SaveAccountSetting();
        m_register.init();
        return OpenPhoneLoginWnd();
    }
    // The text is fetched before init resets the register.
    const std::string message = m_register.ReplyText();
    m_register.init();
    ShowMessageBox(message);
}

void ServerSelect::OnWeChatReply()
{
    AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    if (!account)
        return;
    if (m_register.m_state == ::Register::kStateSuccess) {
        account->m_WXToken = m_register.m_accessToken;
        account->m_LastLoginAccoutType = AccountSetting::kWeChatLogin;
        account->m_WXNickName = m_register.m_nickname;
        GameSettingParse::GetInstance()->SaveAccountSetting();
        const GameServerList* servers = GameSettingParse::GetInstance()->GetServerList();
        // The fields are joined by carets: 3, app ID, MD5 of the access token, open ID, agent ID.
        // Without a server list the second and last are empty, but the carets stay, so the
        // positions hold.
        const std::string token = "3^" + (servers ? servers->m_WXAPPID : std::string()) + "^" +
                                  Tools::GetMD5(m_register.m_accessToken) + "^" + m_register.m_openId + "^" +
                                  (servers ? servers->m_AgentID : std::string());
        return Login(m_register.m_unionId, token, kWeChatPlatform);
    }
    if (m_register.m_state == kStateWechatTokenExpired) {
        // The saved token no longer holds: sign in again.
        m_register.init();
        return WXAuthLogin();
    }
    ShowPanel(false);
    const std::string message = m_register.ReplyText();
    m_register.init();
    ShowMessageBox(message);
}

void ServerSelect::GiveUpRequest()
{
    m_register.init();
    m_register.Abandon();
}

void ServerSelect::OpenPhoneLoginWnd()
{
    ShowPanel(false);
    ShowWnd<PhoneLoginWnd>();
}

// Kind and start time are set together, since UpdateWaits measures the limit from m_requestTick as
// soon as something is awaited.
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
    RDLog("user name  = %s", PlatformServer::Masked(account));
    RDLog("user token = %s", LoginRoad::kMaskedToken);
    RDLog("user plat  = %s", platform);
    // Must follow the copies into GameStatus: OnWeChatReply passes m_register's own m_unionId by
    // reference, and this call resets the register.
    GiveUpRequest();
    SetCheckAccoutWndVisible(false);

    const std::vector<std::string>& servers = AutoLoginHandle::GetInstance()->GetSeverList();
    // Without a server the account data stays stored, but no gate is tried.
    if (servers.empty())
        return;
    status.m_serverName = servers.front();
    CNetMgr::GetInstance()->TestInitialize(status.m_serverName, CNetMgr::kTestRunning);
}

// Every frame

void ServerSelect::UpdateAutoLogin()
{
    const int type = LoginRoad::LastLoginType().value_or(AccountSetting::kNoLogin);
    // No login and a password login need no countdown here; ChooseFirstStep handles those.
    if (type <= AccountSetting::kPasswordLogin)
        return;
    if (std::exchange(GameStatus::GetInstance()->m_autoLoginOffer, false)) {
        SetLoginTypeSelectCtrlVisible(false);
        m_countdown.Start();
        ShowLoginName();
    }
    // Without platform login a remembered WeChat login is not repeated automatically: a countdown
    // started just above is stopped before it can be evaluated, and the buttons appear.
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
        // While seconds remain, the player sees the number and may still change the account. At 0
        // the text for the last second appears and the button goes.
        ChangeAutoLoginWndContent(seconds > 0 ? Text(kTextSecondsLeft, seconds) : Text(kTextLastSecond), {},
                                  seconds > 0);
        return;
    }
    // Stopped before the login, or the next frame would start it again.
    m_countdown.Stop();
    if (loginType == AccountSetting::kWeChatLogin)
        WXLogin();
    else if (loginType == AccountSetting::kPhoneLogin)
        PhoneLogin();
}

void ServerSelect::UpdateWaits()
{
    const uint32_t now = RDGetTickCount();
    // Unsigned subtraction survives a wrap of the counter: from 4294967290 to 10 it gives 16.
    if (m_awaited != Awaited::Nothing && now - m_requestTick > m_waitLimit) {
        const Awaited overdue = std::exchange(m_awaited, Awaited::Nothing);
        ShowPanel(false);
        GiveUpRequest();
        ShowMessageBox(Text(overdue == Awaited::WeChat ? kTextWeChatTimedOut : kTextPhoneTimedOut));
    }
    // This check has to come after the one above. PhoneLogin sets m_requestTick, possibly later
    // than now, and the difference would then wrap to a huge number and time out at once.
    if (m_phoneOfferTick && now - *m_phoneOfferTick > kPhoneOfferMs) {
        m_phoneOfferTick.reset();
        PhoneLogin();
    }
}
