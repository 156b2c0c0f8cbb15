/*
 * Builds the menu on another player from one table and carries out the chosen action. Open stores
 * the target's id and sets which items show; a click looks the player up again by that id, since
 * the player may have left the scene while the menu was open. Some actions go by the id and others
 * by the name, and each is handed to the data manager or tool in charge.
 */
#include "Classes/Windows/Social/OtherHeaderMenu.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/DataMgr/CTradeP2PDataMgr.h"
#include "Classes/World/GameSence.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Log.h"

namespace {

constexpr int kTextNameCopied = 69;

// One row of the menu; the order of the rows is the order in which the items are added.
struct MenuEntry {
    OtherHeaderMenu::Item item;
    WordingKey text;
    bool forHero;  // what stays on the menu of a hero
};
constexpr MenuEntry kEntries[] = {
    {OtherHeaderMenu::kLookAt, WordingKey("查看资料"), true},
    {OtherHeaderMenu::kWhisper, WordingKey("发送密语"), false},
    {OtherHeaderMenu::kTrade, WordingKey("交  易"), false},
    {OtherHeaderMenu::kTeamInvite, WordingKey("邀请入队"), false},
    {OtherHeaderMenu::kFollow, WordingKey("跟  随"), true},
    {OtherHeaderMenu::kAddFriend, WordingKey("加为好友"), false},
    {OtherHeaderMenu::kFamilyInvite, WordingKey("邀请加入行会"), false},
    {OtherHeaderMenu::kEnemy, WordingKey("加入仇人列表"), false},
    {OtherHeaderMenu::kCopyName, WordingKey("复制姓名"), true},
};

}  // namespace

OtherHeaderMenu::OtherHeaderMenu(const std::string& name) : DesktopMenu(name, kItemImage)
{
    for (const MenuEntry& entry : kEntries)
        AddMenuItem(entry.item, Wording(entry.text));
}

// Texts pair with entries by position, so they must follow the order of kEntries. The shorter side
// ends the loop: three numbers give only look, whisper and trade.
OtherHeaderMenu::OtherHeaderMenu(const std::string& name, std::span<const int> textNumbers)
    : DesktopMenu(name, kItemImage)
{
    for (size_t i = 0; i < std::size(kEntries) && i < textNumbers.size(); ++i)
        AddMenuItem(kEntries[i].item, Text(textNumbers[i]));
}

void OtherHeaderMenu::Open(uint64_t target, bool ofHero)
{
    m_targetId = target;
    // Sets each item anew, since the last target may have been a hero or a friend and left some
    // hidden. The friend check comes after, or this loop would show kAddFriend again. A hero keeps
    // three items: look, follow and copy name.
    for (const MenuEntry& entry : kEntries)
        SetItemVisiable(entry.item, !ofHero || entry.forHero);
    // A friend is not offered to be added again.
    const RDSmartPtr<RoleCL> role = GameSence::GetInstance()->GetRoleByID(target);
    if (const auto* player = dynamic_cast<const CPlayer*>(role.get());
        player && CFriendDataMgr::GetInstance()->IsInFriendList(player->GetPlayerName()))
        SetItemVisiable(kAddFriend, false);
    ShowPopupMenu(true);
}

void OtherHeaderMenu::OnMenuItemClick(const EventDataD& event)
{
    const RDSmartPtr<RoleCL> role = GameSence::GetInstance()->GetRoleByID(m_targetId);
    // A plain view into role, which keeps the player alive until the method ends.
    const auto* player = dynamic_cast<const CPlayer*>(role.get());
    if (!player || role->GetType() != kRolePlayer)
        return;
    const std::string& name = player->GetPlayerName();
    switch (event.m_lParam) {
    case kLookAt: {
        CFriendDataMgr::ReqForPlayerInfoEx(m_targetId);
        LogInfo("发送查看任务装备");
        break;
    }
    case kWhisper:
        Tools::StartPrivateChat(name);
        break;
    case kTrade:
        CTradeP2PDataMgr::GetInstance()->DoTradeP2PRequest(m_targetId);
        break;
    case kTeamInvite:
        CTeamDataMgr::GetInstance()->TeamCatchReq(name);
        break;
    case kFollow:
        // The own player can be missing from the scene, and then there is nobody to follow with.
        if (const auto self = GameSence::GetInstance()->GetPlayerSelf())
            self->SetFollowPlayerID(m_targetId);
        break;
    case kAddFriend:
        CFriendDataMgr::GetInstance()->ReqForAddFriend(name);
        break;
    case kFamilyInvite:
        CFamilyDataMgr::GetInstance()->FamilyInviteReqSend(name);
        break;
    case kEnemy:
        CFriendDataMgr::GetInstance()->ReqForAddBlackList(name);
        break;
    case kCopyName:
        Tools::AddTempSystemInfo(Text(kTextNameCopied));
        break;
    default:
        break;
    }
}
