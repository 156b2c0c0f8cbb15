#include "Classes/Windows/Login/AccountWnd.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/PlatformSDK.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/LoginGUI.h"
#include "Classes/Windows/Login/LoginRoad.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Foundation/Core/FileBase.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"

AccountWnd::AccountWnd(const std::string& name, const std::string& script, std::string root, ReplyIn replyIn)
    : GameWnd(name), m_root(std::move(root)), m_replyIn(replyIn)
{
    BuildScript(script);
    if (RDWnd2DBaseCL* rootWnd = Optional(m_root))
        Tools::ModifyWndProperty(rootWnd, Tools::kWndMove | Tools::kWndDraggable | Tools::kWndModal,
                                 rootWnd->GetPosM());
}

AccountWnd::~AccountWnd()
{
    m_register.init();
    m_register.closeSocket();
}

void AccountWnd::OnRecv(SessionHandle session, const char* data, int length)
{
    m_register.OnRecv(session, data, length);
    if (m_replyIn == ReplyIn::Recv && m_register.m_replyReceived)
        OnReply();
}

void AccountWnd::OnError(SessionHandle session, int code, int status)
{
    m_register.OnError(session, code, status);
    m_register.closeSocket();
}

void AccountWnd::OnTerminate(SessionHandle session)
{
    m_register.OnTerminate(session);
    if (m_replyIn == ReplyIn::Terminate && m_register.m_replyReceived)
        OnReply();
}

void AccountWnd::ShowMessageBox(const std::string& text)
{
    // A refusal only tells, as every other notice does.
    Tools::ShowDefaultMessageBox(text);
}

void AccountWnd::ShowPromptMessage(const std::string& text)
{
    CallLua("win_msg_up", text);
}

void AccountWnd::HideHintOnTap(std::string_view edit, std::string_view hint)
{
    if (Optional(edit))
        OnTap(edit, [this, hint = std::string(hint)] { SetChildVisible(hint, false); });
}

void AccountWnd::BackToLogin_OnLButtonUp()
{
    CloseM();
    BackToLogin();
}

void AccountWnd::BackToLogin()
{
    if (GUIFormManager::GetInstance()->Find("ServerSelect")) {
        if (ServerSelect* title = GetWnd<ServerSelect>())
            title->DoSelectServer(0);
        return;
    }
    LoginRoad::Reconnect();
    ShowWnd<LoginGUI>();
}

void AccountWnd::AutoLogin(const std::string& name, const std::string& password, bool offer)
{
    AutoLoginHandle& login = *AutoLoginHandle::GetInstance();
    GameStatus& status = *GameStatus::GetInstance();
    if (ServerSelect* title = GetWnd<ServerSelect>()) {
        login.SaveUserName(name);
        login.SavePassword(password);
        status.m_autoLoginOffer = true;
        status.m_autoLoginAllowed = true;
        title->DoSelectServer(0);
        return;
    }
    login.SetLoginPending(true);
    login.SetUserNameAndPwd(name, password);
    login.SaveUserName(name);
    login.SavePassword(password);
    if (offer)
        status.m_autoLoginOffer = true;
    LoginRoad::Reconnect();
}

void AccountWnd::ReportRegistration() const
{
    const GameServerList* servers = GameSettingParse::GetInstance()->GetServerList();
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    if (servers && servers->m_IsOpenInstall)
        sdk.openinstallReportRegister();
    if (!m_register.m_userId.empty())
        sdk.umengReg(m_register.m_userId);
}

void AccountWnd::MarkCodeButton(const EventDataD& event, bool sent)
{
    if (event.m_pWnd)
        event.m_pWnd->AddWndProperty("code", sent ? "1" : "0");
}

void AccountWnd::MarkCodeRefused(std::string_view path) const
{
    if (RDWnd2DBaseCL* button = Optional(path))
        button->AddWndProperty("code", "0");
}

std::string AccountWnd::SiblingText(const EventDataD& event, std::string_view name)
{
    const RDWndBaseCL* parent = event.m_pWnd ? event.m_pWnd->GetParentM() : nullptr;
    const RDWnd2DBaseCL* edit = FindControl(parent, name);
    return edit ? edit->GetTextM() : std::string();
}
