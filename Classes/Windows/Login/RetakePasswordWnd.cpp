#include "Classes/Windows/Login/RetakePasswordWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Settings/GameStartSetting.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kTextCodeSent = 40;
constexpr int kTextPasswordReset = 41;
constexpr int kTextPasswordsDiffer = 42;

constexpr char kCodePanel[] = "SendCodeWnd";
constexpr char kResetPanel[] = "ResetPwdWnd";

}  // namespace

RetakePasswordWnd::RetakePasswordWnd(const std::string& name)
    : AccountWnd(name, "RetakePwdWnd", "RetakePwdWnd", ReplyIn::Recv)
{
    if (!HasRoot())
        return;
    const std::string code = Path(kCodePanel) + "\\";
    const std::string reset = Path(kResetPanel) + "\\";
    TapEach({code + "Next"}, &RetakePasswordWnd::Next_OnLButtonUp);
    TapEach({code + "login", reset + "Login"}, &RetakePasswordWnd::Reset_OnLButtonUp);
    TapEach({code + "SendCode"}, &RetakePasswordWnd::SendCode_OnLButtonUp);
    TapEach({code + "BackBtn", code + "BackBtn\\ClickWnd", code + "Back", reset + "Back", reset + "BackBtn",
             reset + "BackBtn\\ClickWnd", Path("Back")},
            &RetakePasswordWnd::BackToLogin_OnLButtonUp);
    HideHintOnTap(code + "Account", code + "AccountHint");
    HideHintOnTap(code + "VerifyCode", code + "VerifyCodeHint");
    HideHintOnTap(code + "Password", code + "PasswordHint");
    if (Optional(reset + "Password")) {
        OnTap(reset + "Password", [this, code, reset] {
            SetChildVisible(reset + "NewPwHint", false);
            if (Optional(code + "PasswordHint"))
                SetChildVisible(code + "PasswordHint", false);
        });
    }
    HideHintOnTap(reset + "Password2", reset + "ConfirmPWHint");

    const GameStartSetting* start = GameSettingParse::GetInstance()->GetGameStartSetting();
    if (start && start->m_SaveLoginName && Optional(code + "Account")) {
        SetChildGbk(code + "Account", start->m_LoginName);
        SetChildVisible(code + "AccountHint", start->m_LoginName.empty());
    }
}

void RetakePasswordWnd::Next_OnLButtonUp()
{
    m_account.clear();
    m_code.clear();
    const std::string code = Path(kCodePanel) + "\\";
    if (Tools::CheckExistingAccount(GetChildText(code + "Account")))
        Tools::CheckPhoneVerifyCode(GetChildText(code + "VerifyCode"));
}

void RetakePasswordWnd::SendCode_OnLButtonUp(EventDataD& event)
{
    m_spare.clear();
    m_code.clear();
    m_password.clear();
    const std::string account = SiblingText(event, "Account");
    if (!Tools::CheckExistingAccount(account))
        return MarkCodeButton(event, false);
    MarkCodeButton(event, true);
    m_account = account;
    m_phase = kCodeRequested;
    m_register.init();
    m_register.initData(account, {}, {}, {}, {});
    m_register.sendData(Register::kPhoneCode, Register::kCodeResetPassword);
}

void RetakePasswordWnd::Reset_OnLButtonUp()
{
    m_account.clear();
    m_code.clear();
    const std::string reset = Path(kResetPanel) + "\\";
    const std::string code = Path(kCodePanel) + "\\";
    std::string password;
    if (Optional(Path(kResetPanel))) {
        password = GetChildText(reset + "Password");
        if (!Tools::CheckPassword(password))
            return;
        if (password != GetChildText(reset + "Password2")) {
            ShowMessageBox(Text(kTextPasswordsDiffer));
            return;
        }
    }
    if (Optional(Path(kCodePanel))) {
        const std::string account = GetChildText(code + "Account");
        if (!Tools::CheckExistingAccount(account))
            return;
        if (Optional(code + "Password")) {
            password = GetChildText(code + "Password");
            if (!Tools::CheckPassword(password))
                return;
        }
        const std::string verifyCode = GetChildText(code + "VerifyCode");
        if (!Tools::CheckPhoneVerifyCode(verifyCode))
            return;
        m_account = account;
        m_code = verifyCode;
    }
    m_password = password;
    m_phase = kResetSent;
    m_register.init();
    m_register.initData(m_account, {}, m_code, password, password);
    m_register.sendData(Register::kResetPassword);
}

void RetakePasswordWnd::OnReply()
{
    const int state = m_register.m_state;
    if (state == Register::kStateSuccess && m_phase == kResetSent) {
        ShowPromptMessage(Text(kTextPasswordReset));
        const std::string account = m_account, password = m_password;
        m_register.init();
        CloseWnd<RetakePasswordWnd>();
        return AutoLogin(account, password, false);
    }
    if (state == Register::kStateSuccess && m_phase == kCodeRequested) {
        ShowPromptMessage(Text(kTextCodeSent));
    } else {
        if (m_phase == kCodeRequested && state == Register::kStateNoBoundPhone)
            SetChildVisible(Path("Tip"), true);
        if (m_phase == kCodeRequested)
            MarkCodeRefused(Path("SendCodeWnd\\SendCode"));
        ShowMessageBox(m_register.ReplyText());
    }
    m_register.init();
}
