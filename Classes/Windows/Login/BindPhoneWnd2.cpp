#include "Classes/Windows/Login/BindPhoneWnd2.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kTextCodeSent = 320;
constexpr int kTextBoundInGame = 321;

}  // namespace

BindPhoneWnd2::BindPhoneWnd2(const std::string& name) : BindPhoneBase(name, "BindPhoneWnd2")
{
    if (!HasRoot())
        return;
    TapEach({Path("Bind")}, &BindPhoneWnd2::Bind_OnLButtonUp);
    TapEach({Path("SendCode")}, &BindPhoneWnd2::SendCode_OnLButtonUp);
    TapEach({Path("BackBtn")}, [] { CloseWnd<BindPhoneWnd2>(); });
    ShowRememberedName();
}

void BindPhoneWnd2::ShowPromptMessage(const std::string& text)
{
    ShowAtTop(text);
}

void BindPhoneWnd2::Bind_OnLButtonUp()
{
    m_phase = kBindingSent;
    m_account.clear();
    m_password.clear();
    m_phone.clear();
    m_code.clear();
    if (!Tools::CheckAccount(GetChildText(Path("Account"))) || !Tools::CheckPhone(GetChildText(Path("Phone"))) ||
        !Tools::CheckPhoneVerifyCode(GetChildText(Path("VerifyCode"))))
        return;
    SendBinding(AutoLoginHandle::GetInstance()->GetPwd());
}

void BindPhoneWnd2::OnReply()
{
    if (m_register.m_state != Register::kStateSuccess) {
        Tools::ShowDefaultMessageBox(m_register.ReplyText());
    } else if (m_phase == kCodeRequested) {
        ShowPromptMessage(Text(kTextCodeSent));
    } else if (m_phase == kBindingSent) {
        ShowPromptMessage(Text(kTextBoundInGame));
        GameStatus::GetInstance()->m_phoneBound = true;
        m_register.init();
        return CloseWnd<BindPhoneWnd2>();
    }
    m_register.init();
}
