#include "Classes/Windows/Hud/GameMainInterface.h"

#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/GameMainBar.h"
#include "Classes/Windows/Hud/LittleMap.h"
#include "Classes/Windows/Hud/MobileBuffPanel.h"
#include "Classes/Windows/Hud/OtherRoleHeadInfo.h"
#include "Classes/Windows/Hud/PlayerHeaderInfo.h"
#include "Classes/Windows/Quest/TaskWindow.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/Windows/Social/ChatWindowEXHide.h"
#include "Classes/Windows/Social/SpeakerWindow.h"
#include "Foundation/Drawing/ICanvas.h"
#include "QVGUI/Controls/BubbleTooltips.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr int kPanelZ = 30;
constexpr int kChatZ = 42;
/// Of the bubble messages, from the screen's bottom right corner.
constexpr RDPoint kBubbleInset{224, 156};

}  // namespace

template <class Window>
Window* GameMainInterface::Add(const char* name, int zOrder)
{
    auto* window = new Window(name, this);
    window->AttachNode(zOrder);
    return window;
}

template <class Window>
Window* GameMainInterface::AddOnDesktop(const char* name, int zOrder)
{
    auto* window = new Window(name, this);
    m_pParent->GetNode()->AddChild(window->GetNode(), zOrder);
    return window;
}

template <class Window>
Window* GameMainInterface::FindLive(std::string_view name) const
{
    Window* window = FindChild<Window>(name);
    return m_bLive && window && window->IsLiveM() ? window : nullptr;
}

GameMainInterface::GameMainInterface(const std::string& name) : RDWnd2DBaseCL(name, RDGetWndDeskTop())
{
    const ICanvas& canvas = *GetScreenCanvas();
    SetSizeM(canvas.GetDeviceWidth(), canvas.GetDeviceHeight());
    CreateControls();
    OnGameLuaEvent(LuaEvent::MainInterfaceBuilt);
    CreateNotices();

    // Its first opening makes the player menu, which outlives it.
    ShowWnd<OtherRoleHeadInfo>();
    CloseWnd<OtherRoleHeadInfo>();
}

/// The later a window is made, the earlier it is offered a touch.
void GameMainInterface::CreateControls()
{
    AddOnDesktop<ChatWindowEXHide>("ChatWindowEXHide", 0);

    // TODO(RockerWnd): Add "RockerWnd" and "RockerWnd2" at z 29.

    Add<LittleMap>("LittleMap", kPanelZ);

    AddOnDesktop<TaskWindow>("TaskWindow", 0);

    Add<PlayerHeaderInfo>("PlayerHeaderInfo", kPanelZ)->SetPosM(0, 0);
    Add<MobileBuffPanel>("MobileBuffPanel", kPanelZ);
    CreateSkillBar();

    // TODO(SkillBar2): Add "SkillBar2" at z 28.

    AddOnDesktop<GameMainBar>("GameMainBar", 0);

    AddOnDesktop<ChatWindow>("ChatWindow", kChatZ);

    // TODO(DownLoadWnd): Add "DownLoadWnd" at kPanelZ.

    // TODO(MenuWnd): Add "MenuWnd" at z 35.

    Add<SpeakerWindow>("SpeakerWindow");

    // TODO(DefendIcon): Add "DefendIcon" at (the width of GetPlayerHeaderInfo, 10).
}

void GameMainInterface::CreateSkillBar()
{
    // TODO(SkillBar): Add "SkillBar" at z 28, and move it up by 90.
}

void GameMainInterface::CreateNotices()
{
    Add<BubbleTooltips>("BubbleTooltips")->SetPosM(m_nWidth - kBubbleInset.x, m_nHeight - kBubbleInset.y);

    // TODO(EquimentNoticWindow): Add "EquimentNoticWindow" at (0, 102).

    // TODO(SysMsgWindow): Add "SysMsgWindow" at (SystemUtil::win_width - 300, 230) and "SysMsgWindow2" at (100, 230),
    // both at z 43.
}

GameMainBar* GameMainInterface::FindMainBar()
{
    const GameMainInterface* open = GetWnd<GameMainInterface>();
    return open ? open->GetGameMainBar() : nullptr;
}

GameMainBar* GameMainInterface::GetGameMainBar() const
{
    return FindLive<GameMainBar>("GameMainBar");
}

LittleMap* GameMainInterface::GetLittleMap() const
{
    return FindLive<LittleMap>("LittleMap");
}

TaskWindow* GameMainInterface::GetTaskWindow() const
{
    return FindLive<TaskWindow>("TaskWindow");
}

PlayerHeaderInfo* GameMainInterface::GetPlayerHeaderInfo() const
{
    return FindLive<PlayerHeaderInfo>("PlayerHeaderInfo");
}

BubbleTooltips* GameMainInterface::GetBubbleTooltips() const
{
    return FindLive<BubbleTooltips>("BubbleTooltips");
}

ChatWindow* GameMainInterface::GetChatWindow() const
{
    return FindLive<ChatWindow>("ChatWindow");
}

SpeakerWindow* GameMainInterface::GetSpeakerWindow() const
{
    return FindLive<SpeakerWindow>("SpeakerWindow");
}

void GameMainInterface::ReCreateSkillBar()
{
    if (auto* bar = FindLive<RDWndBaseCL>("SkillBar"))
        bar->CloseM();
    CreateSkillBar();
}

void GameMainInterface::UpdateHeroHeaderInfo()
{
    // TODO(HeroHeaderInfo): close "HeroHeadInfo" when the scene's GetPlayerHeroGUID is 0, else Add it unless it is
    // there; it is visible exactly while the game status has m_heroHeadShown.
}

void GameMainInterface::OnPlayerAppeared()
{
    if (GameMainBar* bar = GetGameMainBar()) {
        bar->UpdataRoleProperty();
        bar->UpdataHeroProperty();
    }
    // The panel is older than the player's looks.
    if (PlayerHeaderInfo* head = GetPlayerHeaderInfo()) {
        head->UpdataRoleInfo();
        head->UpdataRoleProperty();
    }
}

void GameMainInterface::CloseM()
{
    if (auto* tracker = FindLive<RDWndBaseCL>("TaskWindow"))
        tracker->CloseM();
    RDWnd2DBaseCL::CloseM();
}
