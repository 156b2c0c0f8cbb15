#include "Classes/Windows/Login/BindPhoneWnd.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/QuickRegWnd.h"
#include "Classes/Windows/Login/RegisterAccountWnd.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr int kTextBound = 21;

}  // namespace

BindPhoneWnd::BindPhoneWnd(const std::string& name) : BindPhoneBase(name, "BindPhoneWnd")
{
    if (!HasRoot())
        return;
    TapEach({Path("Login")}, &BindPhoneWnd::Bind_OnLButtonUp);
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

void BindPhoneWnd::OnBound(const std::string& account, const std::string& password)
{
    ShowMessageBox(Text(kTextBound));
    CloseWnd<BindPhoneWnd>();
    AutoLogin(account, password, false);
}
