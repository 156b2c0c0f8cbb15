#include "Classes/Windows/Login/RegisterPhoneWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/RegisterAccountWnd.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kTextRegistered = 23;
constexpr int kTextCodeSent = 40;
constexpr int kTextPhoneTaken = 517;

}  // namespace

RegisterPhoneWnd::RegisterPhoneWnd(const std::string& name)
    : AccountWnd(name, "PhoneReg", "PhoneReg", ReplyIn::Terminate)
{
    if (!HasRoot())
        return;
    TapEach({Path("Login")}, &RegisterPhoneWnd::Login_OnLButtonUp);
    TapEach({Path("SendCode")}, &RegisterPhoneWnd::SendCode_OnLButtonUp);
    TapEach({Path("Back"), Path("BackBtn"), Path("BackToLogin"), Path("BackToLogin\\ClickWnd")},
            &RegisterPhoneWnd::BackToLogin_OnLButtonUp);
    TapEach({Path("Register"), Path("GotoAccountRegisterBtn")}, OpenAccountRegistration);
    HideHintOnTap(Path("Phone"), Path("PhoneHint"));
    HideHintOnTap(Path("Password"), Path("PasswordHint"));
    HideHintOnTap(Path("VerifyCode"), Path("VerifyCodeHint"));
}

void RegisterPhoneWnd::OpenAccountRegistration()
{
    ShowWnd<RegisterAccountWnd>();
    CloseWnd<RegisterPhoneWnd>();
}

void RegisterPhoneWnd::SendCode_OnLButtonUp(EventDataD& event)
{
    m_phone.clear();
    m_code.clear();
    m_password.clear();
    const std::string phone = SiblingText(event, "Phone");
    if (!Tools::CheckPhone(phone))
        return MarkCodeButton(event, false);
    MarkCodeButton(event, true);
    m_phone = phone;
    m_phase = kExistenceChecked;
    m_register.init();
    m_register.initData(phone, {}, {}, {}, {});
    m_register.sendData(Register::kCheckExist);
}

void RegisterPhoneWnd::Login_OnLButtonUp()
{
    m_phone.clear();
    m_code.clear();
    m_password.clear();
    const std::string phone = GetChildText(Path("Phone"));
    if (!Tools::CheckPhone(phone))
        return;
    const std::string password = GetChildText(Path("Password"));
    if (!Tools::CheckPassword(password))
        return;
    const std::string code = GetChildText(Path("VerifyCode"));
    if (!Tools::CheckPhoneVerifyCode(code))
        return;
    m_phone = phone;
    m_password = password;
    m_code = code;
    m_phase = kRegistrationSent;
    m_register.init();
    m_register.initData({}, phone, code, password, password);
    m_register.sendData(Register::kPhone);
}

void RegisterPhoneWnd::OnReply()
{
    const int state = m_register.m_state;
    if (m_phase == kExistenceChecked) {
        if (state == Register::kStateSuccess) {
            m_phase = kCodeRequested;
            m_register.init();
            m_register.initData(m_account, m_phone, {}, {}, {});
            m_register.sendData(Register::kPhoneCode, Register::kCodeRegister);
            ShowPromptMessage(Text(kTextCodeSent));
            return;
        }
        MarkCodeRefused(Path("SendCode"));
        ShowMessageBox(state == Register::kStateNameTaken ? Text(kTextPhoneTaken) : m_register.ReplyText());
    } else if (state != Register::kStateSuccess) {
        if (m_phase == kCodeRequested)
            MarkCodeRefused(Path("SendCode"));
        ShowMessageBox(m_register.ReplyText());
    } else if (m_phase == kRegistrationSent) {
        ShowPromptMessage(Text(kTextRegistered));
        // The account registration's, as it always was: the login handlers close this one.
        CloseWnd<RegisterAccountWnd>();
        AutoLogin(m_phone, m_password, true);
        ReportRegistration();
    }
    m_register.init();
}
