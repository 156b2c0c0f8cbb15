/*
 * Fills the friend window's popup menu and passes each click on. The item number is the link
 * between the two halves: the constructor adds a text under it, and OnMenuItemClick gets it back
 * in m_lParam and calls the matching handler of FriendWindow, which knows the selected player.
 */
#include "Classes/Windows/Social/FriendWndMenu.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/FriendWindow.h"
#include "GameData/Texts/MultiLanguageManager.h"

FriendWndMenu::FriendWndMenu(const std::string& name) : DesktopMenu(name, kItemImage)
{
    // Indexed by Item, so the texts must stand in the order of the enum: entry 4 is
    // kRemoveFromList.
    static constexpr WordingKey kTexts[kItemCount] = {
        WordingKey("信 件"),    WordingKey("添加好友"), WordingKey("设为私聊"), WordingKey("查看资料"),
        WordingKey("移除名单"), WordingKey("删除好友"), WordingKey("邀请入队"), WordingKey("加为仇人")};
    for (int item = 0; item < kItemCount; ++item)
        AddMenuItem(item, Wording(kTexts[item]));
}

void FriendWndMenu::OnMenuItemClick(const EventDataD& event)
{
    FriendWindow* window = GetWnd<FriendWindow>();
    if (!window)
        return;
    switch (event.m_lParam) {
    case kChat:
        window->FriendChatStartHandler();
        break;
    case kAddFriend:
        window->FriendAddHandler();
        break;
    case kPrivateChat:
        window->SetToPrivateChatHandler();
        break;
    case kPlayerCard:
        window->ShowPlayerInfoHandler();
        break;
    case kRemoveFromList:
    case kDeleteFriend:
        // Both removal items send the same request; the name stays empty because the handler works
        // on the selected row.
        window->FriendDelHandler(true, {}, false);
        break;
    case kTeamInvite:
        window->TeamInviteHandler();
        break;
    case kMarkEnemy:
        window->FriendMoveToBlackListHandler();
        break;
    default:
        break;
    }
}
