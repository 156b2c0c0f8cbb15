/*
 * Drives the login window in one of two modes, chosen once in the constructor. If a platform's
 * account and token are waiting, it shows that account and sends the login itself; otherwise it
 * builds the form for the game's own accounts, with registration, phone check and a countdown to
 * an automatic login. The form's logins go through AutoLoginHandle, while registration and the
 * phone check use m_register, whose replies arrive through the listener methods.
 * GameStatus::m_loginRequests is shared with other windows and keeps "Confirm" disabled while a
 * request is out.
 */
#include "Classes/Windows/Login/LoginGUI.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/PlatformServer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/SoundNameTable.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Login/BindPhoneWnd.h"
#include "Classes/Windows/Login/PhoneLoginWnd.h"
#include "Classes/Windows/Login/QuickRegWnd.h"
#include "Classes/Windows/Login/RegisterAccountWnd.h"
#include "Classes/Windows/Login/RegisterPhoneWnd.h"
#include "Classes/Windows/Login/RetakePasswordWnd.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Classes/Windows/Login/WebViewWnd.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Settings/GameStartSetting.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Platform/Engine/Scheduler.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <utility>

namespace {

constexpr char kName[] = "LoginName";
constexpr char kPassword[] = "LoginPassWord";
constexpr char kPanel[] = "AutoLoginWnd";
// A backslash leads from a parent to its child, so this is the panel's own name label and not the
// form's field kName.
constexpr char kPanelName[] = "AutoLoginWnd\\LoginName";
/// A script has only those that its build offers.
constexpr const char* kFormControls[] = {
    "LoginBack",         "Back",         "Confirm",          "Register",     kName, kPassword, "ChangePassWord",
    "ChangePassWordBtn", "LoginNameWnd", "LoginPassWordWnd", "HidePassword",
};
// Leaves room for the longest account (24 bytes) and password (18 bytes) that the registration
// checks accept.
constexpr int kMaxFieldBytes = 32;

constexpr int kTextEmptyPassword = 73;
constexpr int kTextReloginRefused = 134;
constexpr int kTextAccountCharacters = 141;
constexpr int kTextAccountLength = 142;
constexpr int kTextEmptyAccount = 143;
constexpr int kTextPasswordLength = 145;
constexpr int kTextPasswordsDiffer = 148;
constexpr int kTextSecondsLeft = 454;
constexpr int kTextLastSecond = 455;

/// It outlives the window, and so keeps the connection up while the player chooses a role.
void StartHeartbeat()
{
    static constexpr char kKey[] = "server_keep_db_alive";
    constexpr int kBeats = 300;
    CNetMgr* net = CNetMgr::GetInstance();
    // The count lives in the callback, which cancels itself after the 300th beat. It captures the
    // network manager and nothing of the window.
    Engine::Scheduler::Get().Every(net, kKey, 1.0f, [net, left = kBeats](float) mutable {
        net->SendKeepDBAlive();
        if (--left == 0)
            Engine::Scheduler::Get().Cancel(net, kKey);
    });
}

// Always returns false, so that a check can show its message and fail in one statement.
bool Refuse(int textNumber)
{
    LoginGUI::ShowMessageBox(GbkText(textNumber));
    return false;
}

// Spelled out as ASCII ranges, so the result doesn't depend on the locale and the bytes of a
// Chinese character are refused.
bool IsAccountCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '@' ||
           c == '_';
}

}  // namespace

LoginGUI::LoginGUI(const std::string& name) : GameWnd(name)
{
    GameStatus::GetInstance()->m_loginRequests = 0;
    // Decides the mode for the window's whole life. SendPlatformLogin clears the token, so a login
    // window opened later builds the form unless a new token has been stored.
    if (LoginRoad::HoldsPlatformLogin()) {
        BuildScript("AutoLoginGUI");
        ShowPlatformAccount();
        SendPlatformLogin();
    } else {
        // Must exist before BuildForm, which ends in CheckBindPhone and would skip the check
        // without it. In platform mode it stays null, hence the null tests in the listener
        // methods. The leading :: picks the class, since the static method Register hides its name
        // here.
        m_register = std::make_unique<::Register>(*this);
        BuildForm();
        StartHeartbeat();
    }
}

/// Not left to the destructor, which runs a frame later, when a successor may have sent its request.
void LoginGUI::CloseM()
{
    // A repeated call must not reset the count again, as it may by then include a successor's
    // request.
    if (IsLiveM()) {
        GameStatus::GetInstance()->m_loginRequests = 0;
        // Only the form starts the title music, so a window that sent a platform login leaves the
        // sound alone.
        if (!m_autoLogin)
            SoundNameTable::GetInstance()->StopSoundByID(SoundNameTable::kTitleMusic);
    }
    GameWnd::CloseM();
}

// A platform's account

void LoginGUI::ShowPlatformAccount() const
{
    const GameStatus& status = *GameStatus::GetInstance();
    // A channel's nickname goes first and may be empty, in which case the text beside it is
    // hidden. Without a channel the name comes from the account settings, and if the last login
    // was by neither WeChat nor phone the label stays as the script made it.
    if (!status.m_channelTag.empty()) {
        SetChildUtf8(kPanelName, status.m_channelNickname);
        SetChildVisible("AutoLoginWnd\\Text1", !status.m_channelNickname.empty());
    } else if (const std::optional<std::string> name = LoginRoad::PlatformAccountName()) {
        SetChildUtf8(kPanelName, *name);
    }
}

void LoginGUI::SendPlatformLogin()
{
    GameStatus& status = *GameStatus::GetInstance();
    if (AutoLoginHandle::SendLoginReq3rd(status.m_loginAccount, status.m_loginToken)) {
        RDLog("token = %s", LoginRoad::kMaskedToken);
        RDLog("usermame = %s", PlatformServer::Masked(status.m_loginAccount));
        RDLog("platform = %s", status.m_platformTag);
        RDLog("send third login protocol");
        // Counted only if the request went out.
        ++status.m_loginRequests;
    }
    // Set even if sending failed: it marks the mode, and keeps OfferAutoLogin and the form's
    // return in UpDatedataM from acting on this window.
    m_autoLogin = true;
    // Cleared after the send, which needs the token. From here on HoldsPlatformLogin is false, so
    // the same token isn't sent twice.
    status.m_loginToken.clear();
    status.m_platformTag.clear();
}

// The game's own accounts

void LoginGUI::BuildForm()
{
    Tools::GameStatusBeginSelSvr();
    GameStatus::GetInstance()->m_loggedIn = false;
    BuildScript(MOBAManager::IsOn() ? "MOBALoginGUI" : "LoginGUI");

    OnTap("Confirm", &LoginGUI::LoginIN);
    OnTap("Back", BackToServerSelect);
    // Only some builds' scripts offer registration and password recovery.
    const std::pair<const char*, void (*)()> accountPages[] = {
        {"Register", Register},
        {"ChangePassWord", FindPassword},
        {"ChangePassWordBtn", FindPassword},
        {"ChangePassWordBtn\\ClickWnd", FindPassword},
    };
    for (const auto& [path, open] : accountPages) {
        if (GetChildM(path))
            OnTap(path, open);
    }
    // These lambdas capture nothing, as OpenAccountWindow takes plain function pointers. That also
    // lets one of them close this window without touching it afterwards.
    const std::pair<const char*, void (*)()> accountWindows[] = {
        {"LoginBack\\Trial", [] { OpenAccountWindow([] { ShowWnd<BindPhoneWnd>(); }); }},
        {"LoginBack\\BindPhone", [] { OpenAccountWindow([] { ShowWnd<BindPhoneWnd>(); }); }},
        {"LoginBack\\PhoneRegister",
         [] {
             OpenAccountWindow([] {
                 ShowWnd<RegisterPhoneWnd>();
                 CloseWnd<RegisterAccountWnd>();
             });
         }},
        {"LoginBack\\QuickRegister", [] { OpenAccountWindow([] { ShowWnd<QuickRegWnd>(); }); }},
        // The phone login connects anew, and its login window sends the platform login.
        {"LoginBack\\PhoneLogin",
         [] {
             OpenAccountWindow([] {
                 CloseWnd<LoginGUI>();
                 ShowWnd<PhoneLoginWnd>();
             });
         }},
    };
    for (const auto& [path, open] : accountWindows) {
        if (GetChildM(path))
            OnTap(path, open);
    }
    if (FindChild("AccountRegWnd")) {
        if (GetChildM("AccountRegWnd\\Register"))
            OnTap("AccountRegWnd\\Register", &LoginGUI::RegisterFromForm);
        SetChildVisible("AccountRegWnd", false);
    }
    const GameServerList* servers = GameSettingParse::GetInstance()->GetServerList();
    // The trial control is shown only if the server list has a registration address.
    if (FindChild("Trial"))
        SetChildVisible("Trial", servers && !servers->m_RegisterUrl.empty());
    SetUpField(kName, false);
    SetUpField(kPassword, true);
    FillInSavedAccount();
    // With the key focus on the window itself, Enter logs in and any other key returns the caret
    // to the name field.
    LoginRoad::RefocusOnKey(*this, Child<RDWnd2DEditCL>(kName), [this] { LoginIN(); });

    // Adds the auto-login panel to the form's window. ShowPanel has to come after both scripts, so
    // that it finds the controls of each and starts with the form.
    BuildFromScript(*this, "AutoLoginGUI2");
    if (LuaAux::GetLuaGlobal("UsePlatformLogin", false))
        OnTap("AutoLoginWnd\\GotoLogin", BackToServerSelect);
    else
        SetChildVisible("AutoLoginWnd\\GotoLogin", false);
    SoundNameTable::GetInstance()->PlaySoundByID(SoundNameTable::kTitleMusic);
    ShowPanel(false);
    // Needs the name that FillInSavedAccount has put into the field.
    CheckBindPhone();
}

void LoginGUI::SetUpField(std::string_view name, bool password)
{
    auto* field = Child<RDWnd2DEditCL>(name);
    if (!field)
        return;
    field->SetMaxCharNum(kMaxFieldBytes);
    field->SetIsPassWord(password);
    // Enter in either field logs in with both, then takes the focus from the field.
    Bind(name, WndEvent::EditKeyEnter, [this, field] {
        LoginIN();
        field->SetActiveM(false);
    });
}

void LoginGUI::FillInSavedAccount()
{
    // Does nothing unless the player chose to have the account remembered, so what is already in
    // the fields stays.
    const GameStartSetting* start = GameSettingParse::GetInstance()->GetGameStartSetting();
    if (!start || !start->m_SaveLoginName)
        return;
    SetChildGbk(kName, start->m_LoginName);
    if (auto* remember = FindChild<RDWnd2DCheckCL>("SaveLoginName"))
        remember->SetCheckM(true);
    if (!start->m_LoginName.empty())
        SetChildGbk(kPassword, AutoLoginHandle::GetInstance()->GetPwd());
    // The caret goes to what is likely to be typed next: the name if none is saved, otherwise the
    // password.
    LoginRoad::FocusField(Child<RDWnd2DEditCL>(start->m_LoginName.empty() ? kName : kPassword));
}

void LoginGUI::ResetAccoutAndPwd()
{
    FillInSavedAccount();
    CheckBindPhone();
}

void LoginGUI::CheckBindPhone()
{
    // Skipped in platform mode, without a name field, or with an empty name, so no request is sent
    // for nothing.
    if (!m_register || !FindChild(kName))
        return;
    const std::string name = GetChildText(kName);
    if (name.empty())
        return;
    m_register->init();
    m_register->checkBindPhone(name);
    // Tells OnRecv that the next reply answers this check and not a registration.
    m_bindCheckPending = true;
}

void LoginGUI::OnEstablish(SessionHandle session)
{
    if (m_register)
        m_register->OnEstablish(session);
}

void LoginGUI::OnRecv(SessionHandle session, const char* data, int length)
{
    if (!m_register)
        return;
    m_register->OnRecv(session, data, length);
    // A call may bring less than a full reply. Nothing is judged until m_register reports one.
    if (!m_register->m_replyReceived)
        return;
    // The two kinds of request share one reply path. A phone check that doesn't succeed reveals
    // the bind button without a message, while a registration that doesn't succeed shows the
    // service's message. Success is silent for both.
    if (m_bindCheckPending && m_register->m_state != ::Register::kStateSuccess && GetChildM("LoginBack\\BindPhone"))
        SetChildVisible("LoginBack\\BindPhone", true);
    if (!m_bindCheckPending && m_register->m_state != ::Register::kStateSuccess)
        ShowMessageBox(m_register->m_message);
    m_bindCheckPending = false;
    // Clears the finished reply, so that the next data isn't taken for a complete answer.
    m_register->init();
}

void LoginGUI::OnError(SessionHandle session, int code, int status)
{
    if (!m_register)
        return;
    m_register->OnError(session, code, status);
    m_register->closeSocket();
}

void LoginGUI::OnTerminate(SessionHandle session)
{
    if (m_register)
        m_register->OnTerminate(session);
}

// Opens first and hangs up second. It is static because the opened page may close the login
// window, so nothing here may rely on that window afterwards.
void LoginGUI::OpenAccountWindow(void (*open)())
{
    open();
    CNetMgr::GetInstance()->Disconnect();
}

void LoginGUI::RegisterFromForm()
{
    const std::string account = GetChildText("AccountRegWnd\\Account");
    // The checks run in order and stop at the first failure, so the player sees one message at a
    // time: account, then password, then its repetition.
    if (!m_register || !CheckRegisterAccount(account))
        return;
    const std::string password = GetChildText("AccountRegWnd\\Password");
    if (!CheckRegisterPassword(password))
        return;
    if (password != GetChildText("AccountRegWnd\\Password2"))
        return ShowMessageBox(GbkText(kTextPasswordsDiffer));
    // Wipes the previous request before the new data goes in; initData must therefore follow it.
    m_register->init();
    m_register->initData(account, {}, {}, password, GetChildText("AccountRegWnd\\Password2"));
    m_register->sendData(::Register::kAccount);
}

void LoginGUI::Register()
{
    const GameServerList* servers = GameSettingParse::GetInstance()->GetServerList();
    if (!servers)
        return;
    RDLog("register btn");
    // The web page leaves the game's connection up, whereas the built-in window goes through
    // OpenAccountWindow and drops it. Without a server list nothing opens, unlike in FindPassword,
    // which then falls back to its built-in window.
    if (!servers->m_RegisterUrl.empty())
        WebViewWnd::Toggle(GbkWording("注册帐号"), servers->m_RegisterUrl);
    else
        OpenAccountWindow([] { ShowWnd<RegisterAccountWnd>(); });
}

void LoginGUI::FindPassword()
{
    const GameServerList* servers = GameSettingParse::GetInstance()->GetServerList();
    // The registration address decides, not the recovery address.
    if (servers && !servers->m_RegisterUrl.empty())
        WebViewWnd::Toggle(GbkWording("找回密码"), servers->m_FindPswdUrl);
    else
        OpenAccountWindow([] { ShowWnd<RetakePasswordWnd>(); });
}

// The common end of the button, the Enter key and the countdown. It reads the fields at that
// moment, so the automatic login also uses what they hold.
void LoginGUI::LoginIN()
{
    AutoLoginHandle::GetInstance()->Login(GetChildText(kName), GetChildText(kPassword));
}

void LoginGUI::LoginSucess()
{
    SetLoginWndVisible(false);
    CloseM();
}

void LoginGUI::BackToServerSelect()
{
    LoginRoad::BackToServerSelect();
    // Closes the network box only if it is a plain notice; a box of another type under the same
    // name stays for the player to answer.
    MessageBoxCL* notice = MessageBoxCL::Find(MessageBoxCL::kNetName);
    if (notice && notice->GetMessageBoxType() == MessageBoxCL::kNetNotice)
        notice->CloseM();
}

void LoginGUI::SetLoginError(int code)
{
    GameStatus& status = *GameStatus::GetInstance();
    AutoLoginHandle& login = *AutoLoginHandle::GetInstance();
    // The order of the cases matters. A channel login gives up on any code, so it is tested before
    // other codes are dropped. Then comes a relogin already under way, which must not start
    // another, and only a first refusal reaches the last two cases.
    if (!status.m_channelTag.empty()) {
        RDLog("third account %s already in game", status.m_channelTag);
        status.m_autoReconnect = false;
        CloseM();
        CNetMgr::GetInstance()->Disconnect();
        login.DoServerSelect(0);
    } else if (code != Proto::LoginAck::kAccountInGame) {
        return;
    } else if (login.GetDoAutoRelogin() != AutoLoginHandle::kNoRelogin) {
        RDLog("GetDoAutoRelogin");
        // The server selection and the message are opened after this, or they would be closed
        // along with the rest.
        GUIFormManager::GetInstance()->CloseAllSenceGUI();
        ShowWnd<ServerSelect>();
        login.SetDoReLogin(AutoLoginHandle::kNoRelogin);
        MessageBoxCL::Show(Text(kTextReloginRefused));
    } else if (LoginRoad::UsesPlatformLogin()) {
        RestartPlatformLogin();
    } else {
        // Marks the attempt, so that a second refusal takes the branch that gives up instead of
        // retrying forever.
        login.SetDoReLogin(AutoLoginHandle::kReloginAccount);
        login.DoReLogin();
        ++status.m_loginRequests;  // the request follows the new connection's key
    }
}

void LoginGUI::RestartPlatformLogin()
{
    GameStatus::GetInstance()->m_autoReconnect = false;
    CloseM();
    ServerSelect* title = ShowWnd<ServerSelect>();
    // Other login types stop at the server selection, where the player chooses again.
    if (title && LoginRoad::LastLoginType() == AccountSetting::kWeChatLogin)
        title->WXLogin();
    else if (title && LoginRoad::LastLoginType() == AccountSetting::kPhoneLogin)
        title->PhoneLogin();
}

// The checks of a new account

bool LoginGUI::CheckRegisterAccount(std::string_view account)
{
    // Both limits are inclusive and count bytes. "abc" fails on length; "ab-cd" has a valid length
    // of 5 but fails on the hyphen; "ab.1" passes.
    constexpr size_t kMinBytes = 4, kMaxBytes = 24;
    if (account.empty())
        return Refuse(kTextEmptyAccount);
    if (account.size() < kMinBytes || account.size() > kMaxBytes)
        return Refuse(kTextAccountLength);
    if (std::ranges::all_of(account, IsAccountCharacter))
        return true;
    RDLog("用户名只能为英文, 数字, 下划线或.或@组成");
    return Refuse(kTextAccountCharacters);
}

bool LoginGUI::CheckRegisterPassword(std::string_view password)
{
    constexpr size_t kMinBytes = 6, kMaxBytes = 18;
    if (password.empty())
        return Refuse(kTextEmptyPassword);
    // Length is settled first: 5 bytes are refused here, 6 to 18 go on to Tools::CheckPassword,
    // which has the last word.
    if (password.size() < kMinBytes || password.size() > kMaxBytes)
        return Refuse(kTextPasswordLength);
    return Tools::CheckPassword(password);
}

void LoginGUI::ShowMessageBox(const std::string& text)
{
    // Callers pass GBK, but the script function is given UTF-8.
    CallLua("mobile_syschat_to_topwnd", StringHelper::convertGBKToUTF8(text, true));
}

// The automatic login with the saved password

void LoginGUI::SetLoginWndVisible(bool visible) const
{
    for (const char* name : kFormControls) {
        // Controls that the script lacks are skipped, and the others are touched only on a change,
        // which matters because UpDatedataM gets here every frame.
        if (RDWnd2DBaseCL* control = FindChild(name); control && control->GetVisibleM() != visible)
            control->SetVisibleM(visible);
    }
}

void LoginGUI::SetAutoLoginWndVisible(bool visible) const
{
    if (RDWnd2DBaseCL* panel = FindChild(kPanel))
        panel->SetVisibleM(visible);
}

void LoginGUI::ShowPanel(bool panel) const
{
    SetAutoLoginWndVisible(panel);
    SetLoginWndVisible(!panel);
}

void LoginGUI::UpDatedataM()
{
    GameStatus& status = *GameStatus::GetInstance();
    // Reads and clears the offer in one step, so it is considered once even if OfferAutoLogin
    // turns it down.
    if (std::exchange(status.m_autoLoginOffer, false))
        OfferAutoLogin();
    if (m_countdown.IsRunning())
        UpdateCountdown();
    else if (!m_autoLogin && status.m_channelTag.empty() &&
             LoginRoad::LastLoginType() == AccountSetting::kPasswordLogin)
        ShowPanel(false);

    // Disabled as long as a request is counted or AutoLoginHandle still has a login pending, so
    // repeated taps don't send more.
    if (RDWnd2DBaseCL* confirm = FindChild("Confirm"))
        LoginRoad::KeepEnabled(confirm,
                               status.m_loginRequests < 1 && !AutoLoginHandle::GetInstance()->IsLoginPending());
    LoginRoad::KeepKeys(*this);
    GameWnd::UpDatedataM();
}

void LoginGUI::OfferAutoLogin()
{
    const GameStartSetting* start = GameSettingParse::GetInstance()->GetGameStartSetting();
    // Also guards the use of start below: without settings, saved is false and the method returns.
    const bool saved = start && !start->m_LoginName.empty() && !AutoLoginHandle::GetInstance()->GetPwd().empty();
    if (m_autoLogin || !saved || LoginRoad::LastLoginType() != AccountSetting::kPasswordLogin ||
        !GameStatus::GetInstance()->m_autoLoginAllowed || !FindChild(kPanel))
        return;
    ShowPanel(true);
    SetChildGbk(kPanelName, start->m_LoginName);
    m_countdown.Start();
}

void LoginGUI::UpdateCountdown()
{
    if (!m_countdown.IsOver()) {
        const int seconds = m_countdown.SecondsLeft();
        // The seconds are rounded down: 500 ms after the start 3500 ms remain and 3 is shown,
        // while at 3200 ms the result is 0 and the text for the last second appears.
        SetChildUtf8("AutoLoginWnd\\TickHint", seconds > 0 ? Text(kTextSecondsLeft, seconds) : Text(kTextLastSecond));
        return;
    }
    LoginIN();
    // Without this the login would be repeated in the next frame, as IsOver stays true until the
    // start is cleared.
    m_countdown.Stop();
    SetAutoLoginWndVisible(false);
    SetLoginWndVisible(false);
}
