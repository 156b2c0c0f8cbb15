// The consignment market's menu on the player of the selected order: add as a friend, chat in private, copy the name.
#pragma once

#include "Classes/Windows/Common/DesktopMenu.h"

class DealerWndMenu : public DesktopMenu {
public:
    enum Item : int {
        kAddFriend = 0,
        kPrivateChat = 1,
        kCopyName = 2,
        kItemCount = 3,
    };
    static constexpr uint32_t kItemImage = 1900340224;

    /// On the desktop, with its three items.
    explicit DealerWndMenu(const std::string& name);

    /// Passes the item to the open market window.
    void OnMenuItemClick(const EventDataD& event) override;
};
