/*
 * Builds a desktop menu of six texts and passes each click to the family window's member page,
 * which acts on the member selected there; the menu itself keeps no member.
 */
#include "Classes/Windows/Social/FamilyMemberWndMenu.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/FamilyMemberWnd.h"
#include "Classes/Windows/Social/FamilyWnd.h"
#include "GameData/Texts/MultiLanguageManager.h"

FamilyMemberWndMenu::FamilyMemberWndMenu(const std::string& name) : DesktopMenu(name, kItemImage)
{
    // A text's position is its item number, so the order has to follow the Item enum: the fourth
    // text has index 3, which a click reports as kCopyName.
    static constexpr WordingKey kTexts[kItemCount] = {WordingKey("加为好友"),     WordingKey("邀请入队"),
                                                      WordingKey("发送密语"),     WordingKey("复制姓名"),
                                                      WordingKey("加入仇人列表"), WordingKey("查看资料")};
    for (int item = 0; item < kItemCount; ++item)
        AddMenuItem(item, Wording(kTexts[item]));
}

void FamilyMemberWndMenu::OnMenuItemClick(const EventDataD& event)
{
    // Both windows are looked up at each click rather than kept, since either can be gone while
    // the menu is on the desktop.
    const FamilyWnd* family = GetWnd<FamilyWnd>();
    FamilyMemberWnd* members = family ? family->GetMemberPage() : nullptr;
    if (!members)
        return;
    switch (event.m_lParam) {
    case kAddFriend:
        members->AddFriendHandler();
        break;
    case kTeamInvite:
        members->TeamInviteHandler();
        break;
    case kPrivateChat:
        members->SetToPrivateChatHandler();
        break;
    case kCopyName:
        members->CopyNameHandler();
        break;
    case kAddBlackList:
        members->AddBlackListHandler();
        break;
    case kPlayerInfo:
        members->ShowPlayerInfoHandler();
        break;
    default:
        break;
    }
}
