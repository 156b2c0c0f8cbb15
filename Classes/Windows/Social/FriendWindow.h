// The player's address book: friends, recent contacts and the black list on three tabs, the player's own card, a
// search, and a menu of actions on a listed player. It only shows the friends store, which calls it back.
#pragma once

#include "Classes/Windows/Common/RowMenu.h"
#include "Classes/Windows/Social/BackdropWnd.h"

struct CFriendDetailData;
class FriendInfoWnd;
class FriendWndMenu;
class RDWnd2DListBoxCL;

class FriendWindow : public BackdropWnd {
public:
    enum Tab : int { kFriends = 0, kRecentContacts = 1, kBlackList = 2 };

    explicit FriendWindow(const std::string& name);

    // From the store.

    void UpdateUI();
    void UpdateRecentContact();
    /// The own card.
    void UpdatePlayerInfo();
    /// To the open player card.
    void UpdatePlayerInfo(const CFriendDetailData& detail);
    /// From the menu (`fromMenu`) it asks the server; from the store it takes the name's rows away.
    void FriendDelHandler(bool fromMenu, const std::string& name, bool toBlackList);
    void AddEnemyHandler(bool fromMenu, const std::string& name);

    // The menu's actions, on the selected name.

    void FriendChatStartHandler();
    void FriendAddHandler();
    void SetToPrivateChatHandler();
    void ShowPlayerInfoHandler();
    void TeamInviteHandler();
    void FriendMoveToBlackListHandler();

    void SelectTab(int tab);
    int LBGetCurSel() const;
    std::string LBGetCurSelStr() const;
    FriendInfoWnd* GetFriendInfoWnd() const;
    /// Keeps on the current tab only the rows that contain the text.
    void FriendSearchHandler(const std::string& text);

private:
    RDWnd2DListBoxCL* ListOf(int tab) const;
    /// Over the list of the current tab, while it has no rows.
    void ShowEmptyNotice() const;
    void SearchEdit_OnStrChange();
    void FriendLB_OnRButtonUp();
    void AddFriendBtn_OnLButtonUp();

    RowMenu<FriendWndMenu> m_menu;
    int m_currentTab = kFriends;
};
