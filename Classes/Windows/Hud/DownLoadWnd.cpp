/*
 * Ties a button to the shared switch DownManager::ALLOW_DOWN and shows a figure for the network
 * delay. The constructor, clicks and the answer to a question change the switch; UpDatedataM reads
 * it and animates the button while it is on. The idle picture is set when the switch is found or
 * turned off, since UpDatedataM leaves the button alone then.
 */
#include "Classes/Windows/Hud/DownLoadWnd.h"

#include "Classes/Account/PlatformSDK.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Downloads/DownManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/Format.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"

namespace {

constexpr char kButton[] = "DownloadBtn";
constexpr int kTextAskWithoutWifi = 276;
constexpr uint32_t kRefreshMs = 1000;
constexpr int kFrameMs = 500;

/// One for every panel, as the delay is the player's.
uint32_t g_lastRefresh = 0;

}  // namespace

DownLoadWnd::DownLoadWnd(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    BuildScript("DownLoadWnd");
    // Without the button the rest of the set-up is skipped.
    if (!OnTap(kButton, &DownLoadWnd::ClickDownloadBtn))
        return;
    // Wi-Fi turns downloads on, but its absence does not turn them off, so consent given earlier
    // survives a new panel.
    if (isWifiConnected())
        DownManager::ALLOW_DOWN = true;
    // A user value of 0 keeps the member's default; the same goes for the two below.
    if (GetUserData(kIdleImageValue) != 0)
        m_idleImage = static_cast<uint32_t>(GetUserData(kIdleImageValue));
    if (GetUserData(kAnimatedImageValue) != 0)
        m_animatedImage = static_cast<uint32_t>(GetUserData(kAnimatedImageValue));
    if (GetUserData(kFrameCountValue) != 0)
        m_frameCount = GetUserData(kFrameCountValue);
    if (!DownManager::ALLOW_DOWN)
        ShowIdleImage();
}

bool DownLoadWnd::isWifiConnected()
{
    return PlatformSDK::GetInstance()->isWifiConnected();
}

void DownLoadWnd::ShowIdleImage() const
{
    SetChildImage(kButton, m_idleImage);
}

void DownLoadWnd::ClickDownloadBtn()
{
    if (DownManager::ALLOW_DOWN) {
        DownManager::ALLOW_DOWN = false;
        ShowIdleImage();
        return;
    }
    if (isWifiConnected()) {
        // No picture is set here, as UpDatedataM picks the animated one.
        DownManager::ALLOW_DOWN = true;
        return;
    }
    // The answer may come after the window is gone, so the callbacks hold a handle and do nothing
    // once it is no longer live.
    WndHandle<DownLoadWnd> self(this);
    MessageBoxCL::Ask(
        Text(kTextAskWithoutWifi),
        [self] {
            if (DownLoadWnd* window = self.GetLive())
                window->DownLoadOKCancel(true);
        },
        [self] {
            if (DownLoadWnd* window = self.GetLive())
                window->DownLoadOKCancel(false);
        });
}

void DownLoadWnd::DownLoadOKCancel(bool allow)
{
    // A refusal leaves the switch as it stands.
    if (allow)
        DownManager::ALLOW_DOWN = true;
}

void DownLoadWnd::UpDatedataM()
{
    GameWnd::UpDatedataM();
    const uint32_t now = RDGetTickCount();
    if (now - g_lastRefresh < kRefreshMs)
        return;
    g_lastRefresh = now;
    // No figure while the link is down, nor before a step on this map and connection was answered.
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf()) {
        const bool measured =
            player->HasMoveNetDelay() && CNetMgr::GetInstance()->GetLinkState() == CNetMgr::LinkState::Linked;
        // Half the measured delay is shown: 90 reads "45 ms", and odd values round down.
        SetChildGbk("NetSituation", measured ? Format("%u ms", player->GetMoveNetDelayTick() / 2) : "-- ms");
    }
    if (DownManager::ALLOW_DOWN)
        SetChildImage(kButton, static_cast<uint32_t>(Tools::getCurFrameIndex(m_animatedImage, kFrameMs, m_frameCount)));
}
