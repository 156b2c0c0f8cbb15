// The chat window's menu on the sender of a line: private chat, details, team and guild invitations, copy the name.
#pragma once

#include "Classes/Windows/Common/DesktopMenu.h"

class ChatWindowMenu : public DesktopMenu {
public:
    enum Item : int {
        kPrivateChat = 0,
        kPlayerCard = 1,
        kTeamInvite = 2,
        kFamilyInvite = 3,
        kCopyName = 4,
        kItemCount = 5,
    };
    static constexpr uint32_t kItemImage = 1900340224;

    /// On the desktop, with its five items.
    explicit ChatWindowMenu(const std::string& name);

    /// GBK, as the chat lines hold it.
    void SetPlayerName(const std::string& name) { m_playerName = name; }
    const std::string& GetPlayerName() const { return m_playerName; }

    void OnMenuItemClick(const EventDataD& event) override;

private:
    std::string m_playerName;
};
