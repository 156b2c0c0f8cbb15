// The menu of the friend window, on the player selected in its current list.
#pragma once

#include "Classes/Windows/Common/DesktopMenu.h"

class FriendWndMenu : public DesktopMenu {
public:
    enum Item : int {
        kChat = 0,
        kAddFriend = 1,
        kPrivateChat = 2,
        kPlayerCard = 3,
        kRemoveFromList = 4,
        kDeleteFriend = 5,
        kTeamInvite = 6,
        kMarkEnemy = 7,
        kItemCount = 8,
    };
    static constexpr uint32_t kItemImage = 1901300008;

    /// On the desktop, with its eight items.
    explicit FriendWndMenu(const std::string& name);

    void OnMenuItemClick(const EventDataD& event) override;
};
