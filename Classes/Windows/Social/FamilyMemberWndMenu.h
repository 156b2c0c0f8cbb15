// The menu of the family window's member page, on the member selected there.
#pragma once

#include "Classes/Windows/Common/DesktopMenu.h"

class FamilyMemberWndMenu : public DesktopMenu {
public:
    enum Item : int {
        kAddFriend = 0,
        kTeamInvite = 1,
        kPrivateChat = 2,
        kCopyName = 3,
        kAddBlackList = 4,
        kPlayerInfo = 5,
        kItemCount = 6,
    };
    static constexpr uint32_t kItemImage = 1900340224;

    /// On the desktop, with its six items.
    explicit FamilyMemberWndMenu(const std::string& name);

    void OnMenuItemClick(const EventDataD& event) override;
};
