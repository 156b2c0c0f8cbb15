#include "Classes/Windows/Login/RegisterAccountWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/RegisterPhoneWnd.h"
#include "Foundation/Core/FileBase.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kTextRegistered = 23;

}  // namespace

RegisterAccountWnd::RegisterAccountWnd(const std::string& name)
    : AccountWnd(name, "AccountReg", "AccountReg", ReplyIn::Recv)
{
    if (!HasRoot())
        return;
    TapEach({Path("Register")}, &RegisterAccountWnd::Register_OnLButtonUp);
    TapEach({Path("Back"), Path("BackBtn"), Path("BackToLogin"), Path("BackToLogin\\ClickWnd")},
            &RegisterAccountWnd::BackToLogin_OnLButtonUp);
    TapEach({Path("PhoneRegister"), Path("GotoPhoneRegister")}, OpenPhoneRegistration);
    HideHintOnTap(Path("Account"), Path("AccountHint"));
    HideHintOnTap(Path("Password"), Path("PasswordHint"));
    HideHintOnTap(Path("Password2"), Path("Password2Hint"));
    // Enter in any field registers, as the button does.
    for (const char* field : {"Account", "Password", "Password2"}) {
        if (Optional(Path(field)))
            Bind(Path(field), WndEvent::EditKeyEnter, &RegisterAccountWnd::Register_OnLButtonUp);
    }
    SetIsESCClose(true);
}

void RegisterAccountWnd::OpenPhoneRegistration()
{
    ShowWnd<RegisterPhoneWnd>();
    CloseWnd<RegisterAccountWnd>();
}

void RegisterAccountWnd::Register_OnLButtonUp()
{
    m_account.clear();
    m_password.clear();
    const std::string account = GetChildText(Path("Account"));
    if (!Tools::CheckAccount(account))
        return;
    const std::string password = GetChildText(Path("Password"));
    if (!Tools::CheckPassword(password))
        return;
    const std::string confirmation = GetChildText(Path("Password2"));
    SetChildVisible(Path("Tip1"), false);
    if (password != confirmation) {
        SetChildVisible(Path("Tip1"), true);
        return;
    }
    m_account = account;
    m_password = password;
    m_register.init();
    m_register.initData(account, {}, {}, password, confirmation);
    m_register.sendData(Register::kAccount);
}

void RegisterAccountWnd::OnReply()
{
    if (m_register.m_state == Register::kStateSuccess) {
        ShowPromptMessage(Text(kTextRegistered));
        AutoLogin(m_account, m_password, true);
        ReportRegistration();
    } else {
        ShowMessageBox(m_register.ReplyText());
    }
    m_register.init();
}
