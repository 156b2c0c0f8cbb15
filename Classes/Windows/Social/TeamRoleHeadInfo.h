// One member's head on the team panel: picture, name, level, health and up to five buffs. It shows the member as
// the world sees it, or else as the team store last heard. The head itself takes no touch.
#pragma once

#include "Classes/Windows/Social/BackdropWnd.h"

#include <array>

class BuffInfo;
class RoleCL;

class TeamRoleHeadInfo : public BackdropWnd {
public:
    static constexpr int kBuffSlots = 5;

    TeamRoleHeadInfo(const std::string& name, RDWndBaseCL* parent);

    /// 0 leaves the head empty.
    void SetMemberID(uint64_t id) { m_memberId = id; }
    uint64_t GetMemberID() const { return m_memberId; }

    /// The tip of the picture names the member.
    void TeamHeadTipInit(EventDataD& event);
    void UpDatedataM() override;
    bool PtInWindowM(int, int) override { return false; }

private:
    void ShowFromWorld(const RoleCL& role);
    void ShowFromStore();
    void ShowBuffs(const RoleCL& role);
    BuffInfo* GetBuffIcon(int slot);

    std::array<WndHandle<BuffInfo>, kBuffSlots> m_buffIcons;
    uint64_t m_memberId = 0;
    RDSize m_buffIconSize;
};
