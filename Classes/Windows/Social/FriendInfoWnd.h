// The card of one listed player, beside the friend window; the server's friend detail fills it.
#pragma once

#include "Classes/Windows/Social/BackdropWnd.h"

struct CFriendDetailData;

class FriendInfoWnd : public BackdropWnd {
public:
    /// Asks the server for the player's details. The name is GBK.
    FriendInfoWnd(const std::string& playerName, const std::string& name, RDWndBaseCL* parent);

    void UpdateUI(const CFriendDetailData& detail);

private:
    void ChatBtn_OnLButtonUp();
    void PrivateChatBtn_OnLButtonUp();

    std::string m_playerName;
};
