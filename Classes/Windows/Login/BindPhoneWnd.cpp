#include "Classes/Windows/Login/BindPhoneWnd.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/QuickRegWnd.h"
#include "Classes/Windows/Login/RegisterAccountWnd.h"
#include "Foundation/Core/FileBase.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Settings/GameStartSetting.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr int kTextBound = 21;
constexpr int kTextCodeSent = 320;
constexpr int kTextBoundInGame = 321;

const GameStartSetting* Start()
{
    return GameSettingParse::GetInstance()->GetGameStartSetting();
}

constexpr char kTopLineHook[] = "mobile_syschat_to_topwnd";

/// The scripts' line at the top of the screen. Without it, the account windows' own prompt serves.
void ShowAtTop(const std::string& text)
{
    if (LuaAux::FunctionExist(kTopLineHook))
        CallLua(kTopLineHook, text);
    else
        CallLua("win_msg_up", text);
}

/// Shows the text and lets it be changed only when it is empty; the hint shows only then.
void FillFixed(RDWnd2DEditCL* edit, RDWnd2DBaseCL* hint, const std::string& text)
{
    if (edit) {
        SetControlText(edit, text);
        edit->SetCanEdit(text.empty());
    }
    if (hint)
        hint->SetVisibleM(text.empty());
}

}  // namespace

// Both windows

BindPhoneBase::BindPhoneBase(const std::string& name, const std::string& script)
    : AccountWnd(name, script, script, ReplyIn::Recv)
{}

void BindPhoneBase::ShowRememberedName()
{
    if (Start() && Start()->m_SaveLoginName)
        FillFixed(Child<RDWnd2DEditCL>(Path("Account")), Optional(Path("AccountHint")), Start()->m_LoginName);
}

void BindPhoneBase::SendCode_OnLButtonUp(EventDataD& event)
{
    RDLog("cpp 发送验证码");
    m_phone.clear();
    m_code.clear();
    m_password.clear();
    const std::string account = SiblingText(event, "Account");
    const bool valid = Tools::CheckAccount(account) && Tools::CheckPhone(SiblingText(event, "Phone"));
    MarkCodeButton(event, valid);
    if (!valid)
        return;
    m_account = account;
    m_phone = SiblingText(event, "Phone");
    m_phase = kCodeRequested;
    m_register.init();
    m_register.initData(m_account, m_phone, {}, {}, {});
    m_register.sendData(Register::kPhoneCode, Register::kCodeBindPhone);
}

void BindPhoneBase::SendBinding(const std::string& password)
{
    m_account = GetChildText(Path("Account"));
    m_phone = GetChildText(Path("Phone"));
    m_code = GetChildText(Path("VerifyCode"));
    m_password = password;
    m_register.init();
    m_register.initData(m_account, m_phone, m_code, m_password, {});
    m_register.sendData(Register::kBindPhone);
}

// On the login screen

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
    if (!Start() || !Start()->m_SaveLoginName)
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

// In the game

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
