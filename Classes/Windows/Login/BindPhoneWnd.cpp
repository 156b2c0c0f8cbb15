#include "Classes/Windows/Login/BindPhoneWnd.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/Tools.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/QuickRegWnd.h"
#include "Classes/Windows/Login/RegisterAccountWnd.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr int kTextBound = 21;
constexpr int kTextCodeSent = 320;

}  // namespace

BindPhoneWnd::BindPhoneWnd(const std::string& name) : BindPhoneBase(name, "BindPhoneWnd")
{
    if (!HasRoot())
        return;
    TapEach({Path("Login")}, &BindPhoneWnd::Login_OnLButtonUp);
    TapEach({Path("SendCode")}, &BindPhoneWnd::SendCode_OnLButtonUp);
    TapEach({Path("BackToLogin"), Path("BackToLogin\\ClickWnd"), Path("BackBtn")},
            &BindPhoneWnd::BackToLogin_OnLButtonUp);
    TapEach({Path("QuickRegister")}, [] {
        ShowWnd<QuickRegWnd>();
        CloseWnd<BindPhoneWnd>();
    });
    TapEach({Path("Register")}, [] {
        ShowWnd<RegisterAccountWnd>();
        CloseWnd<BindPhoneWnd>();
    });
    if (!RememberedName())
        return;
    ShowRememberedName();
    // The saved password is shown masked, as in the login window.
    if (auto* password = Child<RDWnd2DEditCL>(Path("Password"))) {
        password->SetIsPassWord(true);
        password->SetActiveM(true);
        FillFixed(password, Optional(Path("PasswordHint")), AutoLoginHandle::GetInstance()->GetPwd());
    }
}

void BindPhoneWnd::ShowMessageBox(const std::string& text)
{
    ShowAtTop(text);
}

void BindPhoneWnd::Login_OnLButtonUp()
{
    m_phase = kBindingSent;
    m_account.clear();
    m_password.clear();
    m_phone.clear();
    m_code.clear();
    if (!Tools::CheckAccount(GetChildText(Path("Account"))) || !Tools::CheckPhone(GetChildText(Path("Phone"))) ||
        !Tools::CheckPassword(GetChildText(Path("Password"))) ||
        !Tools::CheckPhoneVerifyCode(GetChildText(Path("VerifyCode"))))
        return;
    SendBinding(GetChildText(Path("Password")));
}

void BindPhoneWnd::OnReply()
{
    if (m_register.m_state != Register::kStateSuccess) {
        ShowMessageBox(m_register.ReplyText());
    } else if (m_phase == kCodeRequested) {
        ShowMessageBox(Text(kTextCodeSent));
    } else if (m_phase == kBindingSent) {
        ShowMessageBox(Text(kTextBound));
        const std::string account = m_account, password = m_password;
        m_register.init();
        CloseWnd<BindPhoneWnd>();
        return AutoLogin(account, password, false);
    }
    m_register.init();
}
