#include "Classes/Windows/Login/PhoneLoginWnd.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/LoginRoad.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr char kRoot[] = "PhoneLogin";

constexpr int kTextCodeSent = 40;
constexpr char kPanel[] = "AutoLoginWnd";
constexpr char kPhoneTag[] = "rozer";

AccountSetting* Account()
{
    return GameSettingParse::GetInstance()->GetAccountSetting();
}

}  // namespace

PhoneLoginWnd::PhoneLoginWnd(const std::string& name) : AccountWnd(name, "PhoneLogin", kRoot, ReplyIn::Terminate)
{
    if (!HasRoot())
        return;
    const std::string form = Path("LoginWnd") + "\\";
    TapEach({form + "Login"}, &PhoneLoginWnd::Login_OnLButtonUp);
    TapEach({form + "BackBtn"}, &PhoneLoginWnd::Close_OnLButtonUp);
    TapEach({form + "SendCode"}, &PhoneLoginWnd::SendCode_OnLButtonUp);
    HideHintOnTap(form + "Phone", form + "PhoneHint");
    TapEach({form + "VerifyCode"}, &PhoneLoginWnd::InputVerifyCode_OnLButtonUp);

    auto* code = Child<RDWnd2DEditCL>(form + "VerifyCode");
    if (code)
        code->SetIsPassWord(false);
    const AccountSetting* account = Account();
    if (account && !account->m_PhoneLoginToken.empty()) {
        SetChildGbk(form + "Phone", account->m_PhoneNum);
        SetChildVisible(form + "PhoneHint", false);
        if (code) {
            code->SetBNumber(false);
            SetControlGbk(code, kSavedToken);
        }
        SetChildVisible(form + "VerifyCodeHint", false);
    }
}

void PhoneLoginWnd::Close_OnLButtonUp()
{
    CloseWnd<PhoneLoginWnd>();
    ShowWnd<ServerSelect>();
}

void PhoneLoginWnd::InputVerifyCode_OnLButtonUp()
{
    const std::string form = Path("LoginWnd") + "\\";
    SetChildVisible(form + "VerifyCodeHint", false);
    auto* code = Child<RDWnd2DEditCL>(form + "VerifyCode");
    if (code && code->GetTextM() == kSavedToken) {
        SetControlGbk(code, "");
        code->SetBNumber(true);
    }
}

RDWnd2DBaseCL* PhoneLoginWnd::GetAutoLoginWnd()
{
    if (!Optional(kPanel)) {
        BuildFromScript(*this, "AutoLoginGUI2");
        if (Optional(kPanel)) {
            SetChildVisible(std::string(kPanel) + "\\GotoLogin", false);
            SetChildGbk(std::string(kPanel) + "\\LoginName", m_phone);
        }
    }
    return Optional(kPanel);
}

void PhoneLoginWnd::SetAutoLoginWndVisible(bool visible)
{
    if (RDWnd2DBaseCL* panel = GetAutoLoginWnd())
        panel->SetVisibleM(visible);
}

void PhoneLoginWnd::SetPhoneLoginWndVisible(bool visible)
{
    SetChildVisible(Path("LoginWnd"), visible);
    // The form's frame and heading go with it, so that the auto-login panel stands alone on the title backdrop.
    SetChildVisible(kRoot, visible);
}

void PhoneLoginWnd::SendCode_OnLButtonUp(EventDataD& event)
{
    m_phone.clear();
    m_code.clear();
    const std::string phone = SiblingText(event, "Phone");
    if (!Tools::CheckPhone(phone))
        return MarkCodeButton(event, false);
    MarkCodeButton(event, true);
    m_phone = phone;
    m_phase = kCodeRequested;
    m_register.init();
    m_register.initData(phone, phone, {}, {}, {});
    m_register.sendData(Register::kPhoneCode, Register::kCodeLogin);
}

void PhoneLoginWnd::Login_OnLButtonUp(EventDataD& event)
{
    m_phone.clear();
    m_code.clear();
    const std::string phone = SiblingText(event, "Phone");
    const std::string code = SiblingText(event, "VerifyCode");
    if (!Tools::CheckPhone(phone))
        return;
    m_phone = phone;
    if (code != kSavedToken) {
        if (!Tools::CheckPhoneVerifyCode(code))
            return;
        m_code = code;
        m_register.init();
        if (m_phase == kRegistrationCode) {
            m_register.regPhone(phone, code);
        } else {
            m_register.initData({}, phone, code, {}, {});
            m_register.sendData(Register::kPhoneLogin);
        }
        m_phase = kLoginSent;
    } else {
        m_phase = kTokenRequested;
        if (const AccountSetting* account = Account())
            m_register.refreshPhoneLoginToken(phone, account->m_PhoneLoginToken);
    }
    SetPhoneLoginWndVisible(false);
    SetAutoLoginWndVisible(true);
    SetChildGbk(std::string(kPanel) + "\\LoginName", m_phone);
}

void PhoneLoginWnd::OnReply()
{
    const int state = m_register.m_state;
    if (state == Register::kStateSuccess && m_phase == kLoginSent) {
        m_phase = kTokenRequested;
        const std::string authToken = m_register.m_authToken;
        m_register.init();
        return m_register.getPhoneLoginToken(m_phone, authToken);
    }
    if (state == Register::kStateSuccess && m_phase == kTokenRequested)
        return FinishLogin();
    if (state == Register::kStateSuccess && (m_phase == kCodeRequested || m_phase == kRegistrationCode)) {
        ShowPromptMessage(Text(kTextCodeSent));
    } else if (state == Register::kStateNoSuchPhone && m_phase == kCodeRequested) {
        m_phase = kRegistrationCode;
        m_register.init();
        return m_register.sendPhoneCode(m_phone, Register::kCodeRegister);
    } else {
        if (m_phase == kCodeRequested || m_phase == kRegistrationCode)
            MarkCodeRefused(Path("LoginWnd\\SendCode"));
        ShowMessageBox(m_register.ReplyText());
        SetAutoLoginWndVisible(false);
        SetPhoneLoginWndVisible(true);
    }
    m_register.init();
}

void PhoneLoginWnd::FinishLogin()
{
    if (AccountSetting* account = Account()) {
        account->m_PhoneLoginToken = m_register.m_loginToken;
        account->m_PhoneNum = m_phone;
        account->m_LastLoginAccoutType = AccountSetting::kPhoneLogin;
        GameSettingParse::GetInstance()->SaveAccountSetting();
    }
    GameStatus& status = *GameStatus::GetInstance();
    status.m_loginAccount = m_phone;
    status.m_loginToken = "M^" + m_register.m_loginToken + "^" + status.m_bundleId;
    status.m_platformTag = kPhoneTag;
    m_register.m_authToken.clear();
    m_register.init();
    const std::vector<std::string>& servers = AutoLoginHandle::GetInstance()->GetSeverList();
    // Without a server there is no gate to test.
    if (servers.empty())
        return;
    status.m_serverName = servers.front();
    CNetMgr::GetInstance()->TestInitialize(status.m_serverName, CNetMgr::kTestRunning);
}
