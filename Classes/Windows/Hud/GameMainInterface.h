// The root of the head-up display: builds its permanent windows and hands them out. It covers the screen, so that
// their scripts can keep to its edges, but takes no touch itself.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class AnnPlayWnd;
class AnnReplayWnd;
class BubbleTooltips;
class ChatWindow;
class DefendIcon;
class FriendChatMinWnd;
class HeroHeaderInfo;
class GameMainBar;
class LittleMap;
class PlayerHeaderInfo;
class SpeakerWindow;
class TaskWindow;
class TeamMemberWindow;
class RockerWnd;
class RockerWnd2;
class SkillBar;
class SkillBar2;
class SysMsgWindow;
class SysMsgWindow2;

class GameMainInterface : public RDWnd2DBaseCL {
public:
    explicit GameMainInterface(const std::string& name);

    /// The open interface's main bar; null outside the world.
    static GameMainBar* FindMainBar();

    // Each gives null once its window has closed.

    GameMainBar* GetGameMainBar() const;
    LittleMap* GetLittleMap() const;
    PlayerHeaderInfo* GetPlayerHeaderInfo() const;
    BubbleTooltips* GetBubbleTooltips() const;
    RockerWnd* GetRockerWnd() const;
    RockerWnd2* GetRockerWnd2() const;
    SkillBar* GetSkillBar() const;
    SkillBar2* GetSkillBar2() const;
    SysMsgWindow* GetSysMsgWindow() const;
    SysMsgWindow2* GetSysMsgWindow2() const;

    TaskWindow* GetTaskWindow() const;
    TeamMemberWindow* GetTeamMemberWindow() const;

    ChatWindow* GetChatWindow() const;
    /// The bar of minimised friend chats.
    FriendChatMinWnd* GetChatMinWnd() const;
    SpeakerWindow* GetSpeakerWindow() const;

    HeroHeaderInfo* GetHeroHeaderInfo() const;
    /// The announcement player and its replay button.
    AnnPlayWnd* GetActAnnRollWindow() const;
    AnnReplayWnd* GetAnnReplayWnd() const;
    /// The lock of the second password, until the player has no more use for it.
    DefendIcon* GetDefendIcon() const;

    /// After the player has chosen another kind of skill bar.
    void ReCreateSkillBar();
    /// Opens or closes the hero's head panel as the hero comes and goes.
    void UpdateHeroHeaderInfo();
    /// Refreshes what is shown of the local player, who may be the one.
    void OnPlayerAppeared();

    void CloseM() override;
    bool PtInWindowM(int, int) override { return false; }

private:
    /// Makes a child whose node hangs under this window's.
    template <class Window>
    Window* Add(const char* name, int zOrder = 0);
    /// Makes a child that is drawn among the desktop's windows.
    template <class Window>
    Window* AddOnDesktop(const char* name, int zOrder);
    template <class Window>
    Window* FindLive(std::string_view name) const;

    void CreateControls();
    void CreateSkillBar();
    void CreateNotices();
};
