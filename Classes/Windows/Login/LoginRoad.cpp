/*
 * Holds the steps that the login and role windows share. The ways back hang up, close the windows
 * and open the right one, judging by the platform state in GameStatus and the last login type in
 * the settings. The focus helpers decide whether a text field or the screen gets the keys.
 * Countdown and RoleEntry only store a start tick, so their owner must poll them every frame.
 */
#include "Classes/Windows/Login/LoginRoad.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Login/CreateRole.h"
#include "Classes/Windows/Login/LoginGUI.h"
#include "Classes/Windows/Login/SelectRole.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>

namespace LoginRoad {

namespace {

constexpr int kTextEntryUnanswered = 106;
constexpr uint32_t kCountdownMs = 4000;
constexpr uint32_t kEntryLimitMs = 10'000;

void CloseRoleWindows()
{
    CloseWnd<CreateRole>();
    CloseWnd<SelectRole>();
    Tools::GameStatusClearSelRoleSnd();
}

bool IsInFront(const RDWnd2DBaseCL& screen)
{
    // The last sibling is the frontmost, so the search runs backwards past closed and hidden
    // windows. With a visible box after the screen the result is false; once that box is hidden it
    // is true. The screen must have a parent.
    const RDWndBaseCL::WndList& siblings = screen.GetParentM()->GetChildLstM();
    const auto front = std::find_if(siblings.rbegin(), siblings.rend(), [](const RDWndBaseCL* window) {
        return window->IsLiveM() && window->GetVisibleM();
    });
    return front != siblings.rend() && *front == &screen;
}

}  // namespace

std::optional<int> LastLoginType()
{
    const AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    return account ? std::optional(account->m_LastLoginAccoutType) : std::nullopt;
}

bool UsesPlatformLogin()
{
    const std::optional<int> type = LastLoginType();
    // The test of type itself is needed: an empty optional compares unequal to kPasswordLogin and
    // would pass for a platform login.
    return LuaAux::GetLuaGlobal("UsePlatformLogin", false) && type && type != AccountSetting::kPasswordLogin;
}

bool HoldsPlatformLogin()
{
    const GameStatus& status = *GameStatus::GetInstance();
    return !status.m_loginAccount.empty() && !status.m_loginToken.empty();
}

std::optional<std::string> PlatformAccountName()
{
    const AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    // No null test is needed for account: without settings LastLoginType is empty and equals
    // neither type.
    if (LastLoginType() == AccountSetting::kWeChatLogin)
        return account->m_WXNickName;
    if (LastLoginType() == AccountSetting::kPhoneLogin)
        return account->m_PhoneNum;
    return std::nullopt;
}

void Reconnect()
{
    CNetMgr& net = *CNetMgr::GetInstance();
    net.Disconnect();
    net.SetNetStatus(CNetMgr::kNetConnected);
    net.ConnectToServer(net.GetHost(), net.GetPort());
    net.NetInit(net.GetHost(), net.GetPort(), net.GetHandshakeValue());
}

void BackToServerSelect()
{
    GameStatus& status = *GameStatus::GetInstance();
    // Switched off before hanging up, so the flag is already clear when the connection goes.
    status.m_autoReconnect = false;
    CNetMgr::GetInstance()->Disconnect();
    CloseRoleWindows();
    CloseWnd<LoginGUI>();
    ShowWnd<ServerSelect>();
    // LoginGUI::CloseM resets this too, but only if a login window was open.
    status.m_loginRequests = 0;
}

void BackToLogin()
{
    GameStatus& status = *GameStatus::GetInstance();
    if (!status.m_channelTag.empty() || UsesPlatformLogin())
        return BackToServerSelect();
    // While an unsent platform login is still held, "Back" does nothing. Past this point none is
    // held, so the new LoginGUI builds its form.
    if (HoldsPlatformLogin())
        return;
    status.m_autoReconnect = false;
    Reconnect();
    CloseRoleWindows();
    ShowWnd<LoginGUI>();
}

void FocusField(RDWnd2DEditCL* field)
{
    if (!field)
        return;
    // The position counts characters, not bytes: two letters and one Chinese character take 4
    // bytes in GBK, but the end is 3. Equal caret and selection positions leave nothing selected.
    const int end = static_cast<int>(GbkCharCount(field->GetTextM()));
    field->SetCurSorPos(end);
    field->SetSelectPos(end);
    RDGetUIManager()->SetActiveWndM(field);
    GameGUIDataBridge::GetInstance()->attachWithIM();
}

void KeepKeys(RDWnd2DBaseCL& screen)
{
    RDUIManagerCL* manager = RDGetUIManager();
    const auto* field = dynamic_cast<const RDWnd2DEditCL*>(manager->GetActiveWndM());
    // A label is an edit that takes no typing: a tap on it leaves the key focus with the screen.
    const bool typing = field && field->IsLiveM() && field->GetEnableM() && field->GetVisibleM() && field->GetCanEdit();
    // Waits while the mouse button is down, so a press in progress keeps its focus.
    if (!typing && !manager->MounseLBtnDown() && IsInFront(screen))
        manager->SetActiveWndM(&screen);
}

void RefocusOnKey(RDWnd2DBaseCL& screen, RDWnd2DEditCL* field, std::function<void()> onEnter)
{
    if (!field)
        return;
    screen.SetEventM(WndEvent::KeyDown,
                     [field = WndHandle<RDWnd2DEditCL>(field), onEnter = std::move(onEnter)](EventDataD& key) {
                         if (onEnter && (key.m_lParam == kKeyEnter || key.m_lParam == kKeyKeypadEnter))
                             return onEnter();
                         if (field.Get() && field.Get()->GetVisibleM())
                             FocusField(field.Get());
                     });
}

void KeepEnabled(RDWnd2DBaseCL* control, bool enabled)
{
    if (control && control->GetEnableM() != enabled)
        control->SetEnableM(enabled);
}

void Countdown::Start()
{
    m_start = RDGetTickCount();
}

bool Countdown::IsOver() const
{
    // The difference is taken before comparing, so 32-bit ticks may wrap: from 4294967000 to 704
    // is 1000 ms.
    return m_start && RDGetTickCount() - *m_start >= kCountdownMs;
}

int Countdown::SecondsLeft() const
{
    return !m_start || IsOver() ? 0 : static_cast<int>((*m_start + kCountdownMs - RDGetTickCount()) / 1000);
}

void RoleEntry::Request(uint64_t roleGuid)
{
    // The wait starts only if the request went out; otherwise an earlier tick stays as it was.
    if (AutoLoginHandle::SendEnterGSReq(roleGuid))
        m_sentTick = RDGetTickCount();
}

void RoleEntry::Update()
{
    // Exactly 10,000 ms still counts as waiting.
    if (!m_sentTick || RDGetTickCount() - *m_sentTick <= kEntryLimitMs)
        return;
    // Cleared first, so one overdue request hangs up and shows its message once, not in every
    // later frame.
    m_sentTick.reset();
    GameStatus& status = *GameStatus::GetInstance();
    // Lets the role window enable its button again and a new request be made.
    status.m_roleEntrySent = false;
    status.m_mapEntered = false;
    status.m_autoReconnect = false;
    CNetMgr::GetInstance()->Disconnect();
    MessageBoxCL::Show(Text(kTextEntryUnanswered))->SetMessageBoxType(MessageBoxCL::kKicked);
}

}  // namespace LoginRoad
