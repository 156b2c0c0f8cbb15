// The rank window's menu on the selected row: copy the name, copy the guild, view the player's details.
#pragma once

#include "Classes/Windows/Common/DesktopMenu.h"

class RankWndMenu : public DesktopMenu {
public:
    static constexpr uint32_t kItemImage = 1900340224;
    static constexpr int kItemCount = 3;

    /// On the desktop, with its three items.
    explicit RankWndMenu(const std::string& name);

    /// Passes the item to the open rank window.
    void OnMenuItemClick(const EventDataD& event) override;
};
