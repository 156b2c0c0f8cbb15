#include "Classes/Windows/Login/BindPhoneBase.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/Tools.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Foundation/Core/FileBase.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Settings/GameStartSetting.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr char kTopLineHook[] = "mobile_syschat_to_topwnd";
constexpr int kTextCodeSent = 320;

}  // namespace

void BindPhoneBase::ShowAtTop(const std::string& text)
{
    if (LuaAux::FunctionExist(kTopLineHook))
        CallLua(kTopLineHook, text);
    else
        CallLua("win_msg_up", text);
}

void BindPhoneBase::FillFixed(RDWnd2DEditCL* edit, RDWnd2DBaseCL* hint, const std::string& text)
{
    if (edit) {
        SetControlGbk(edit, text);
        edit->SetCanEdit(text.empty());
    }
    if (hint)
        hint->SetVisibleM(text.empty());
}

const std::string* BindPhoneBase::RememberedName()
{
    const GameStartSetting* start = GameSettingParse::GetInstance()->GetGameStartSetting();
    return start && start->m_SaveLoginName ? &start->m_LoginName : nullptr;
}

BindPhoneBase::BindPhoneBase(const std::string& name, const std::string& script)
    : AccountWnd(name, script, script, ReplyIn::Recv)
{}

void BindPhoneBase::ShowRememberedName()
{
    if (const std::string* name = RememberedName())
        FillFixed(Child<RDWnd2DEditCL>(Path("Account")), Optional(Path("AccountHint")), *name);
}

void BindPhoneBase::SendCode_OnLButtonUp(EventDataD& event)
{
    RDLog("cpp 发送验证码");
    m_phone.clear();
    m_code.clear();
    m_password.clear();
    const std::string account = SiblingText(event, "Account");
    const bool valid = Tools::CheckExistingAccount(account) && Tools::CheckPhone(SiblingText(event, "Phone"));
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

void BindPhoneBase::Bind_OnLButtonUp()
{
    m_phase = kBindingSent;
    m_account.clear();
    m_password.clear();
    m_phone.clear();
    m_code.clear();
    // The account exists already: its name need only be one, whatever the rules for new ones say.
    const bool typesPassword = Optional(Path("Password")) != nullptr;
    if (!Tools::CheckExistingAccount(GetChildText(Path("Account"))) ||
        !Tools::CheckPhone(GetChildText(Path("Phone"))) ||
        (typesPassword && !Tools::CheckPassword(GetChildText(Path("Password")))) ||
        !Tools::CheckPhoneVerifyCode(GetChildText(Path("VerifyCode"))))
        return;
    m_account = GetChildText(Path("Account"));
    m_phone = GetChildText(Path("Phone"));
    m_code = GetChildText(Path("VerifyCode"));
    m_password = typesPassword ? GetChildText(Path("Password")) : AutoLoginHandle::GetInstance()->GetPwd();
    m_register.init();
    m_register.initData(m_account, m_phone, m_code, m_password, {});
    m_register.sendData(Register::kBindPhone);
}

void BindPhoneBase::OnReply()
{
    if (m_register.m_state != Register::kStateSuccess) {
        if (m_phase == kCodeRequested)
            MarkCodeRefused(Path("SendCode"));
        ShowMessageBox(m_register.ReplyText());
    } else if (m_phase == kCodeRequested) {
        ShowAtTop(Text(kTextCodeSent));
    } else if (m_phase == kBindingSent) {
        const std::string account = m_account, password = m_password;
        m_register.init();
        return OnBound(account, password);
    }
    m_register.init();
}
