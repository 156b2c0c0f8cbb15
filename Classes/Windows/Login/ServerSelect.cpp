/*
 * Runs the title screen, from building its controls to starting a login and showing its progress.
 * The constructor binds the buttons and may log in at once; otherwise a tap or a request flag in
 * GameStatus leads to DoSelectServer. That call hides the server button and sets m_choiceTick, and
 * the frame update clears the tick and brings the button back. The same update drives the
 * automatic platform login, its timeouts and the logo.
 */
#include "Classes/Windows/Login/ServerSelect.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/App/GameApp.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/SoundNameTable.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ICanvas.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"

#include <filesystem>

namespace {

constexpr char kServerButton[] = "ServerButton";
/// Says so while the gates are tried and the chosen one shakes hands, in the server button's place.
constexpr char kConnecting[] = "Connecting";
constexpr char kLogo[] = "LogoAinim";
/// Into the arena mode, or back to the world from it.
constexpr char kArenaEntry[] = "ArenaEntry";
/// In the data folder; the scripts turn the arena mode on while loading when it is there (Moba/Lib/ArenaMode.lua).
const Engine::FileSystem::GameFile kArenaFlagFile("ArenaMode");
constexpr int kTextModeNotSaved = 10700;
/// A script has only those that its build offers.
constexpr const char* kLoginTypeControls[] = {"PhoneLogin", "AccountLogin", "WeChatLogin",
                                              "QQLogin",    "QuitGame",     "BackCover"};

constexpr uint8_t kExitToServerSelection = 1;
// These are user data indices of two different windows: the first belongs to the title screen, the
// other two to the logo, so both may use 0.
constexpr int kWaitLimitData = 0;
constexpr int kLogoLastFrameData = 0;
constexpr int kLogoFrameTimeData = 1;
constexpr uint32_t kDefaultWaitLimitMs = 10'000;
constexpr uint32_t kServerButtonPauseMs = 5000;

/// Only the first title screen of a run logs in by itself.
struct TitleHistory : T_Singleton<TitleHistory> {
    bool firstShow = true;
};

// The file's presence alone is the record, so it is written empty. The result is false if the file
// could not be written or removed.
bool RecordArenaMode(bool arena)
{
    namespace FileSystem = Engine::FileSystem;
    if (arena)
        return FileSystem::WriteFile(kArenaFlagFile.Path(), "");
    std::error_code error;
    std::filesystem::remove(kArenaFlagFile.Path(), error);  // none is no error
    return !error;
}

void ChooseMusic()
{
    SoundNameTable& tunes = *SoundNameTable::GetInstance();
    tunes.m_titleMusic = LuaAux::GetLuaGlobal("BGM_Title_Path", std::string("Sound/Music/BGM_Title"));
    tunes.m_selectRoleMusic = LuaAux::GetLuaGlobal("BGM_XuanRen_Path", std::string("Sound/Music/BGM_XuanRen"));
}

}  // namespace

ServerSelect::ServerSelect(const std::string& name)
    : GameWnd(name), m_usePlatformLogin(LuaAux::GetLuaGlobal("UsePlatformLogin", false))
{
    ChooseMusic();
    Tools::GameStatusBeginSelSvr();
    BuildScript("ServerSelect");

    // Zero counts as not set and gives the default of 10 seconds. UpdateWaits applies the limit to
    // requests to the account service.
    m_waitLimit = GetUserData(kWaitLimitData) != 0 ? GetUserData(kWaitLimitData) : kDefaultWaitLimitMs;
    m_logoTick = RDGetTickCount();
    // The logo's frames have consecutive image numbers, counted from the one that the script sets.
    if (const RDWnd2DBaseCL* logo = Child(kLogo))
        m_logoBaseImage = logo->GetImageID();

    BindLoginButtons();
    ChooseFirstStep();
}

void ServerSelect::BindLoginButtons()
{
    BindLoginButton("WeChatLogin", [this] { WXLogin(); });
    BindLoginButton("AccountLogin", [this] { DoSelectServer(0); });
    BindLoginButton("QQLogin", QQLogin);
    BindLoginButton("PhoneLogin", [this] { OfferPhoneLogin(); });
    // The tapped button's own window parameter is the server index, whereas the account button
    // passes 0.
    OnTap(kServerButton, [this](EventDataD& tap) { DoSelectServer(static_cast<int>(tap.m_pWnd->GetWndParam())); });
    OnTap(kArenaEntry, SwitchArenaMode);
}

/// The button works once the terms of service, if there are any, are accepted.
void ServerSelect::BindLoginButton(std::string_view name, std::function<void()> login)
{
    // A button that the script lacks is simply not bound.
    if (!FindChild(name))
        return;
    OnTap(name, [this, login = std::move(login)] {
        // Looked up at each tap, so the box's state at that moment decides. Without such a box the
        // login goes ahead.
        const auto* terms = FindChild<RDWnd2DCheckCL>("ServiceCheckBox");
        if (!terms || terms->GetCheckM())
            login();
    });
}

void ServerSelect::ChooseFirstStep()
{
    const std::string& channel = GameStatus::GetInstance()->m_channelTag;
    RDLog("_oem = %s", channel);
    if (channel.empty() && m_usePlatformLogin)
        SetChildVisible(kServerButton, false);

    const std::optional<int> lastLogin = LoginRoad::LastLoginType();
    // Cleared whichever branch follows, so a title screen opened later in the same run does not
    // log in from here.
    const bool firstShow = std::exchange(TitleHistory::GetInstance()->firstShow, false);
    // A channel tag or a remembered password login goes straight to server 0. With neither tag nor
    // remembered login, the player gets the buttons. Without a tag, a remembered WeChat or phone
    // login takes neither branch and is left to UpdateAutoLogin.
    if (firstShow && (!channel.empty() || lastLogin == AccountSetting::kPasswordLogin)) {
        SetLoginTypeSelectCtrlVisible(false);
        DoSelectServer(0);
    } else if (channel.empty() && !lastLogin) {
        SetLoginTypeSelectCtrlVisible(true);
    }
}

void ServerSelect::DoSelectServer(int index)
{
    GameSettingParse& settings = *GameSettingParse::GetInstance();
    if (AccountSetting* account = settings.GetAccountSetting()) {
        // Saved before the login starts, so the next run finds a password login as the last one,
        // for a channel's login too.
        account->m_LastLoginAccoutType = AccountSetting::kPasswordLogin;
        settings.SaveAccountSetting();
    }
    AutoLoginHandle::GetInstance()->DoServerSelect(index);
    m_choiceTick = RDGetTickCount();
    SetChildVisible(kServerButton, false);
}

/// Only loading chooses the mode, so the choice is recorded for it and the game starts again.
void ServerSelect::SwitchArenaMode()
{
    const bool arena = !MOBAManager::IsOn();
    // Without the record a restart would come back in the same mode, so a failure is reported and
    // the game keeps running.
    if (!RecordArenaMode(arena)) {
        LogError("Cannot %s %s in %s", arena ? "write" : "remove", kArenaFlagFile.Name().c_str(),
                 Engine::FileSystem::GetWritablePath().c_str());
        return ShowMessageBox(Text(kTextModeNotSaved));
    }
    GameApp::RequestRestart();
}

void ServerSelect::DoQuite()
{
    CNetMgr::GetInstance()->SendExitGS(kExitToServerSelection);
}

void ServerSelect::SetLoginTypeSelectCtrlVisible(bool visible) const
{
    for (const char* name : kLoginTypeControls) {
        if (RDWnd2DBaseCL* control = FindChild(name))
            control->SetVisibleM(visible);
    }
}

void ServerSelect::ShowMessageBox(const std::string& text)
{
    MessageBoxCL::Show(text, MessageBoxCL::kPlain, MessageBoxCL::kOkCancel);
}

void ServerSelect::UpDatedataM()
{
    UpdateAutoLogin();
    UpdateWaits();
    // Reading the flag also clears it, so one request starts one login.
    if (std::exchange(GameStatus::GetInstance()->m_serverSelectRequested, false))
        DoSelectServer(0);
    AnimateLogo();
    const CNetMgr& net = *CNetMgr::GetInstance();
    const bool connecting = net.NetTestting() || net.GetLinkState() == CNetMgr::LinkState::HandshakeSent;
    // The button comes back once the attempt is over, or when it takes long; what is drawn is never a stale word.
    if (m_choiceTick && (!connecting || RDGetTickCount() - *m_choiceTick > kServerButtonPauseMs)) {
        // If the button was hidden at tick 1000 and the attempt still runs, it returns once the
        // tick passes 6000. If the attempt ends earlier, it returns in that frame.
        m_choiceTick.reset();
        SetChildVisible(kServerButton, true);
    }
    // Computed after the reset above, so the label disappears in the same frame in which the
    // button returns.
    const bool saysConnecting = connecting && m_choiceTick.has_value();
    if (RDWnd2DBaseCL* label = FindChild(kConnecting); label && label->GetVisibleM() != saysConnecting)
        label->SetVisibleM(saysConnecting);
    LoginRoad::KeepKeys(*this);
    GameWnd::UpDatedataM();
}

void ServerSelect::AnimateLogo()
{
    RDWnd2DBaseCL* logo = FindChild(kLogo);
    // Once the last frame is reached the logo keeps that image. With a base image of 500 and a
    // last frame of 3, it shows 501, 502 and 503, then stops.
    if (!logo || m_logoFrame >= logo->GetUserData(kLogoLastFrameData))
        return;
    const uint32_t now = RDGetTickCount();
    // The unsigned difference stays right when the tick counter wraps round to zero.
    if (static_cast<int>(now - m_logoTick) <= logo->GetUserData(kLogoFrameTimeData))
        return;
    m_logoTick = now;
    logo->SetImageID(m_logoBaseImage + ++m_logoFrame);
}

void ServerSelect::DrawPostM(ICanvas* canvas)
{
    canvas->SetGrowColor(GameStatus::GetInstance()->m_glowColor);
}
