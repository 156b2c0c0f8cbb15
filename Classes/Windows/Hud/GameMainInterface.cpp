/*
 * Builds the windows of the head-up display in the constructor and finds them again by name. All
 * of them are children of this window, but some hang their node under the parent's node and are
 * stacked there. No pointer to them is kept: the getters go through FindLive, so callers must
 * expect null and should ask again instead of storing the result. The skill bar and the hero's
 * panel can be made anew later. The order of creation matters, as it decides who is offered a
 * touch first.
 */
#include "Classes/Windows/Hud/GameMainInterface.h"

#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/AnnPlayWnd.h"
#include "Classes/Windows/Hud/AnnReplayWnd.h"
#include "Classes/Windows/Hud/DownLoadWnd.h"
#include "Classes/Windows/Hud/EquimentNoticWindow.h"
#include "Classes/Windows/Hud/GameMainBar.h"
#include "Classes/Windows/Hud/LittleMap.h"
#include "Classes/Windows/Hud/MenuWnd.h"
#include "Classes/Windows/Hud/MobileBuffPanel.h"
#include "Classes/Windows/Hud/OtherRoleHeadInfo.h"
#include "Classes/Windows/Hud/PlayerHeaderInfo.h"
#include "Classes/Windows/Hud/RockerWnd.h"
#include "Classes/Windows/Hud/RockerWnd2.h"
#include "Classes/Windows/Hud/SkillBar.h"
#include "Classes/Windows/Hud/SkillBar2.h"
#include "Classes/Windows/Hud/SysMsgWindow2.h"
#include "Classes/Windows/Item/HeroHeaderInfo.h"
#include "Classes/Windows/Lock/DefendIcon.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Classes/Windows/Quest/TaskWindow.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/Windows/Social/ChatWindowEXHide.h"
#include "Classes/Windows/Social/FriendChatMinWnd.h"
#include "Classes/Windows/Social/SpeakerWindow.h"
#include "Classes/Windows/Social/TeamMemberWindow.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/ICanvas.h"
#include "QVGUI/Controls/BubbleTooltips.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

// Orders within this window's node, from the bottom up: skill bars, rockers, panels, menu,
// messages.
constexpr int kSkillBarZ = 28;
constexpr int kRockerZ = 29;
constexpr int kPanelZ = 30;
constexpr int kMenuZ = 35;
// Used on the parent's node, so it competes with the desktop's windows and not with the orders
// around it.
constexpr int kChatZ = 42;
constexpr int kMessageZ = 43;

constexpr int kSkillBarLift = 90;
constexpr int kTeamPanelY = 290;
constexpr int kHeroPanelX = 330;  // beside the player's own panel  // below the quest tracker
constexpr int kEquipmentNoticeY = 102;
constexpr int kMessagesY = 230;
constexpr int kMessagesFromRight = 300;
constexpr int kRichMessagesX = 100;
constexpr int kDefendIconY = 10;
constexpr int kAnnouncementY = 150;
/// Of the bubble messages, from the screen's bottom right corner.
constexpr RDPoint kBubbleInset{224, 156};

}  // namespace

template <class Window>
Window* GameMainInterface::Add(const char* name, int zOrder)
{
    // Passing this as the parent is what lets FindLive find the window later; the name given here
    // must be the one its getter uses.
    auto* window = new Window(name, this);
    window->AttachNode(zOrder);
    return window;
}

template <class Window>
Window* GameMainInterface::AddOnDesktop(const char* name, int zOrder)
{
    auto* window = new Window(name, this);
    // The window is still this one's child and is found like the others, but its node is a sibling
    // of this window's node. Its order therefore counts among the desktop's nodes.
    m_pParent->GetNode()->AddChild(window->GetNode(), zOrder);
    return window;
}

template <class Window>
Window* GameMainInterface::FindLive(std::string_view name) const
{
    Window* window = FindChild<Window>(name);
    // A closed child may still be found by name, hence the test of its own state. Once this window
    // has closed, all lookups give null, whatever the children's state.
    return m_bLive && window && window->IsLiveM() ? window : nullptr;
}

GameMainInterface::GameMainInterface(const std::string& name) : RDWnd2DBaseCL(name, RDGetWndDeskTop())
{
    const ICanvas& canvas = *GetScreenCanvas();
    // The size must be set before any child is made: the notices are placed by it, and scripts may
    // lay out against it.
    SetSizeM(canvas.GetDeviceWidth(), canvas.GetDeviceHeight());
    CreateControls();
    // Sent between the two groups: a script that handles it finds the controls, but not yet the
    // bubbles, messages and announcements.
    OnGameLuaEvent(LuaEvent::MainInterfaceBuilt);
    CreateNotices();

    // Its first opening makes the player menu, which outlives it.
    ShowWnd<OtherRoleHeadInfo>();
    CloseWnd<OtherRoleHeadInfo>();
}

/// The later a window is made, the earlier it is offered a touch.
void GameMainInterface::CreateControls()
{
    // Made first, it is the last of these windows to be offered a touch.
    AddOnDesktop<ChatWindowEXHide>("ChatWindowEXHide", 0);

    Add<RockerWnd>("RockerWnd", kRockerZ);
    Add<RockerWnd2>("RockerWnd2", kRockerZ);

    Add<LittleMap>("LittleMap", kPanelZ);

    // A match has no quests to follow.
    if (!(MOBAManager::IsOn() && GameStatus::GetInstance()->m_inMobaMatch))
        AddOnDesktop<TaskWindow>("TaskWindow", 0);

    // Has to exist before the lock icon at the end, which is placed by its width.
    Add<PlayerHeaderInfo>("PlayerHeaderInfo", kPanelZ)->SetPosM(0, 0);
    Add<TeamMemberWindow>("TeamMemberWindow", kPanelZ)->SetPosM(0, kTeamPanelY);
    Add<MobileBuffPanel>("MobileBuffPanel", kPanelZ);
    CreateSkillBar();
    Add<SkillBar2>("SkillBar2", kSkillBarZ);
    AddOnDesktop<GameMainBar>("GameMainBar", 0);

    AddOnDesktop<ChatWindow>("ChatWindow", kChatZ);
    Add<FriendChatMinWnd>("FriendChatMinWnd", kPanelZ);

    Add<DownLoadWnd>("DownLoadWnd", kPanelZ);

    Add<MenuWnd>("MenuWnd", kMenuZ);

    Add<SpeakerWindow>("SpeakerWindow");

    // A header 300 wide puts the icon at (300, 10); without a header it goes to the left edge.
    const PlayerHeaderInfo* header = GetPlayerHeaderInfo();
    Add<DefendIcon>(DefendIcon::kName, kPanelZ)->SetPosM(header ? header->GetSizeM().width : 0, kDefendIconY);
}

void GameMainInterface::CreateSkillBar()
{
    SkillBar* bar = Add<SkillBar>("SkillBar", kSkillBarZ);
    // The lift is taken from the place the new bar has given itself: y 500 becomes 410. Since each
    // call makes a new bar, the lift does not add up when the bar is replaced.
    bar->SetPosM(bar->GetPosM().x, bar->GetPosM().y - kSkillBarLift);
}

void GameMainInterface::CreateNotices()
{
    // On a screen of 1136 by 640 the bubbles stand at (912, 484) and the plain messages below at
    // (836, 230).
    Add<BubbleTooltips>("BubbleTooltips")->SetPosM(m_nWidth - kBubbleInset.x, m_nHeight - kBubbleInset.y);
    Add<EquimentNoticWindow>("EquimentNoticWindow")->SetPosM(0, kEquipmentNoticeY);
    Add<SysMsgWindow>("SysMsgWindow", kMessageZ)->SetPosM(m_nWidth - kMessagesFromRight, kMessagesY);
    Add<SysMsgWindow2>("SysMsgWindow2", kMessageZ)->SetPosM(kRichMessagesX, kMessagesY);
    // Hidden until something is announced.
    auto* announcements = Add<AnnPlayWnd>(AnnPlayWnd::kName, kMessageZ);
    // Centered: a window 600 wide on a screen of 1136 starts at 268.
    announcements->SetPosM((m_nWidth - AnnPlayWnd::GetWindowWidth()) / 2, kAnnouncementY);
    announcements->SetVisibleM(false);
    Add<AnnReplayWnd>(AnnReplayWnd::kName, kMessageZ)->SetVisibleM(false);
}

GameMainBar* GameMainInterface::FindMainBar()
{
    const GameMainInterface* open = GetWnd<GameMainInterface>();
    // Null in two cases: no interface is open, or its bar is no longer live.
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
    // Null during a match too, for which no tracker is made.
    return FindLive<TaskWindow>("TaskWindow");
}

TeamMemberWindow* GameMainInterface::GetTeamMemberWindow() const
{
    return FindLive<TeamMemberWindow>("TeamMemberWindow");
}

PlayerHeaderInfo* GameMainInterface::GetPlayerHeaderInfo() const
{
    return FindLive<PlayerHeaderInfo>("PlayerHeaderInfo");
}

HeroHeaderInfo* GameMainInterface::GetHeroHeaderInfo() const
{
    // The name differs from the class and must stay the one UpdateHeroHeaderInfo uses, or that
    // would add another panel at each call.
    return FindLive<HeroHeaderInfo>("HeroHeadInfo");
}

AnnPlayWnd* GameMainInterface::GetActAnnRollWindow() const
{
    return FindLive<AnnPlayWnd>(AnnPlayWnd::kName);
}

AnnReplayWnd* GameMainInterface::GetAnnReplayWnd() const
{
    return FindLive<AnnReplayWnd>(AnnReplayWnd::kName);
}

DefendIcon* GameMainInterface::GetDefendIcon() const
{
    return FindLive<DefendIcon>(DefendIcon::kName);
}

BubbleTooltips* GameMainInterface::GetBubbleTooltips() const
{
    return FindLive<BubbleTooltips>("BubbleTooltips");
}

ChatWindow* GameMainInterface::GetChatWindow() const
{
    return FindLive<ChatWindow>("ChatWindow");
}

FriendChatMinWnd* GameMainInterface::GetChatMinWnd() const
{
    return FindLive<FriendChatMinWnd>("FriendChatMinWnd");
}

SpeakerWindow* GameMainInterface::GetSpeakerWindow() const
{
    return FindLive<SpeakerWindow>("SpeakerWindow");
}

RockerWnd* GameMainInterface::GetRockerWnd() const
{
    return FindLive<RockerWnd>("RockerWnd");
}

RockerWnd2* GameMainInterface::GetRockerWnd2() const
{
    return FindLive<RockerWnd2>("RockerWnd2");
}

SkillBar* GameMainInterface::GetSkillBar() const
{
    return FindLive<SkillBar>("SkillBar");
}

SkillBar2* GameMainInterface::GetSkillBar2() const
{
    return FindLive<SkillBar2>("SkillBar2");
}

SysMsgWindow* GameMainInterface::GetSysMsgWindow() const
{
    return FindLive<SysMsgWindow>("SysMsgWindow");
}

SysMsgWindow2* GameMainInterface::GetSysMsgWindow2() const
{
    return FindLive<SysMsgWindow2>("SysMsgWindow2");
}

void GameMainInterface::ReCreateSkillBar()
{
    // The old bar is closed first, so that the name belongs to one live window. Being the youngest
    // child, the new bar is offered touches before the windows made at the start.
    if (auto* bar = FindLive<RDWndBaseCL>("SkillBar"))
        bar->CloseM();
    CreateSkillBar();
}

void GameMainInterface::UpdateHeroHeaderInfo()
{
    // Can be called repeatedly: a live panel is used again, and one is made only when a hero is
    // out and none is there.
    HeroHeaderInfo* head = GetHeroHeaderInfo();
    if (GameSence::GetInstance()->GetPlayerHeroGUID() == 0) {
        if (head)
            head->CloseM();
        return;
    }
    if (!head) {
        head = Add<HeroHeaderInfo>("HeroHeadInfo", kPanelZ);
        head->SetPosM(kHeroPanelX, 0);
    }
    // Applied to an existing panel as well, so a changed setting takes effect at the next call.
    head->SetVisibleM(GameStatus::GetInstance()->m_heroHeadShown);
}

void GameMainInterface::OnPlayerAppeared()
{
    if (GameMainBar* bar = GetGameMainBar()) {
        // If the bar was built before the player, its first refresh found no one and returned;
        // this fills it in.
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
    // Looked up before the base class closes this window, because FindLive gives null for a window
    // that is no longer live.
    if (auto* tracker = FindLive<RDWndBaseCL>("TaskWindow"))
        tracker->CloseM();
    RDWnd2DBaseCL::CloseM();
}
