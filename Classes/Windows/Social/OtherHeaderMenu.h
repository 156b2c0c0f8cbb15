// The menu on another player's head panel: look, whisper, trade, invite to the team, follow, add as a friend,
// invite to the guild, mark as an enemy, copy the name. It acts on the player whose id it holds, while that player
// is in the scene.
#pragma once

#include "Classes/Windows/Common/DesktopMenu.h"
#include "Classes/Windows/Common/RowMenu.h"

#include <span>

class OtherHeaderMenu : public DesktopMenu {
public:
    enum Item : int {
        kLookAt = 0,
        kWhisper = 1,
        kTrade = 2,
        kTeamInvite = 3,
        kFollow = 4,
        kAddFriend = 5,
        kFamilyInvite = 6,
        kEnemy = 7,
        kCopyName = 8,
    };
    static constexpr uint32_t kItemImage = 1900340224;
    /// Over the main interface, whose panels it opens from.
    static constexpr int kZOrder = RowMenuBase::kZOrder;

    /// On the desktop, with its nine items.
    explicit OtherHeaderMenu(const std::string& name);
    /// The same items, worded by the texts of these numbers (UTF-8), such as the big map's.
    OtherHeaderMenu(const std::string& name, std::span<const int> textNumbers);

    /// Shows the menu at the pointer; a hero is offered only what does not need a player.
    void Open(uint64_t target, bool ofHero);

    void OnMenuItemClick(const EventDataD& event) override;

private:
    uint64_t m_targetId = 0;
};
