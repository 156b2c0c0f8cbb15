/*
 * Shows three lists, one per tab, filled from the friends store: friends, recent contacts and the
 * black list. The current tab decides which list the menu, the search and the selection work on,
 * so the handlers take their name from the selected row of that list. Menu commands mostly pass
 * that name to a data manager as a request and leave the rows alone; FriendDelHandler and
 * AddEnemyHandler change rows only when called with fromMenu false. Code that changes a list ends
 * by refreshing the notice for an empty list, which counts rows and so has to run last.
 */
#include "Classes/Windows/Social/FriendWindow.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CFriendChatRecordMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/InputBoxCL.h"
#include "Classes/Windows/Social/FriendInfoWnd.h"
#include "Classes/Windows/Social/FriendWndMenu.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FriendMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"

#include <array>

namespace {

/// By the online byte.
constexpr std::array<RDColor, 2> FRIEND_COLOR{0xFF787878, 0xFF319FD8};
constexpr std::array<RDColor, 2> BLACKLIST_COLOR{0xFF787878, 0xFFFF0505};

// Indexed by tab, as are the buttons and the empty texts below, so all three must keep the order
// from kFriends to kBlackList. A new tab needs an entry in each.
constexpr const char* kLists[] = {"FriendLB", "RecentContactLB", "BlackListLB"};
constexpr const char* kTabButtons[] = {"FriendBtn", "RecentContactBtn", "BlackListBtn"};

constexpr int kTextIsOffline = 474;
/// By tab.
constexpr int kTextEmptyList[] = {11231, 11232, 11233};
constexpr char kEmptyNotice[] = "EmptyNotice";
constexpr int kMaxNameBytes = 14;
constexpr RDPoint kPlace{72, 76};
constexpr char kCardName[] = "FriendInfoWnd";

bool IsTab(int tab)
{
    return tab >= FriendWindow::kFriends && tab <= FriendWindow::kBlackList;
}

}  // namespace

FriendWindow::FriendWindow(const std::string& name) : BackdropWnd(name)
{
    PlayOpenAndCloseSounds();
    Build("FriendWindow");
    KeepOwnSize();
    Tools::ModifyWndProperty(this, Tools::kWndMove | Tools::kWndEscCloses | Tools::kWndDraggable, kPlace);

    OnTap("AddFriendBtn", &FriendWindow::AddFriendBtn_OnLButtonUp);
    CloseOnTap("CloseBtn");
    if (auto* avatar = Child<RDWnd2DImageCL>("AvatarImg"))
        avatar->SetFitSize(true);
    for (const char* field : {"NameEdit", "ProfessionEdit", "GradeEdit"})
        MakeLabel(field);
    Bind("SearchEdit", WndEvent::EditStrChange, &FriendWindow::SearchEdit_OnStrChange);
    // The button runs the same search as typing does, so it merely repeats it for the text as it
    // stands.
    OnTap("SearchBtn", &FriendWindow::SearchEdit_OnStrChange);
    for (int tab = kFriends; tab <= kBlackList; ++tab)
        OnTap(kTabButtons[tab], [this, tab] {
            // Set before SelectTab, which does not store the tab itself but refreshes the notice
            // for m_currentTab.
            m_currentTab = tab;
            SelectTab(tab);
        });
    for (const char* list : kLists) {
        if (auto* box = Child<RDWnd2DListBoxCL>(list)) {
            box->SetFillAllLineBack(false);
            box->SetScrollBarImage(1900100104, 1900100100, 1900100108, 1900100120);
        }
        Bind(list, WndEvent::LButtonDbClick, &FriendWindow::FriendChatStartHandler);
        Bind(list, WndEvent::RButtonUp, &FriendWindow::FriendLB_OnRButtonUp);
        // A touch screen has no right button: there a tap on a name offers the menu.
        Bind(list, WndEvent::LButtonUp, &FriendWindow::FriendLB_OnRButtonUp);
    }

    m_menu.Create("FriendWndMenu");
    SelectTab(kFriends);

    CFriendChatRecordMgr::GetInstance()->LoadFromFile();
    // Comes after the lists are set up and a tab is chosen, as it fills them and settles the empty
    // notice.
    UpdateUI();
}

RDWnd2DListBoxCL* FriendWindow::ListOf(int tab) const
{
    // Null for a number outside the tabs as well as for a list that the layout lacks, so callers
    // check just the pointer.
    return IsTab(tab) ? Child<RDWnd2DListBoxCL>(kLists[tab]) : nullptr;
}

void FriendWindow::UpdateUI()
{
    RDWnd2DListBoxCL* friends = ListOf(kFriends);
    RDWnd2DListBoxCL* blackList = ListOf(kBlackList);
    for (RDWnd2DListBoxCL* list : {friends, blackList}) {
        if (list)
            list->Clear();
    }
    const std::vector<CFriendData> all = CFriendDataMgr::GetInstance()->GetFriendData();
    // Online players above offline ones; other online values are not listed.
    for (const uint8_t online : {uint8_t{1}, uint8_t{0}}) {
        for (const CFriendData& data : all) {
            if (data.online != online)
                continue;
            RDWnd2DListBoxCL* list = data.IsBlackListed() ? blackList : friends;
            // The loop admits only 1 and 0, which keeps the colour index within the two entries: 1
            // takes the second colour, 0 the grey.
            if (list)
                list->ListAddString(data.name, (data.IsBlackListed() ? BLACKLIST_COLOR : FRIEND_COLOR)[online]);
        }
    }
    for (RDWnd2DListBoxCL* list : {friends, blackList}) {
        // Selecting the first row gives the handlers a name to work with before the player has
        // tapped one.
        if (list && list->GetStrNum() > 0)
            list->SetCurSel(0, 0);
    }
    // Stays last: it ends with the empty notice, which has to count the rows filled above.
    UpdateRecentContact();
}

void FriendWindow::UpdateRecentContact()
{
    RDWnd2DListBoxCL* list = ListOf(kRecentContacts);
    if (!list)
        return;
    list->Clear();
    const std::vector<std::string>& recent = CFriendDataMgr::GetInstance()->GetRecentContacts();
    // Walked from back to front, so the store's last entry stands on top: A, B, C is listed as C,
    // B, A.
    for (auto name = recent.rbegin(); name != recent.rend(); ++name)
        list->ListAddString(*name);
    if (list->GetStrNum() > 0)
        list->SetCurSel(0, 0);
    ShowEmptyNotice();
}

void FriendWindow::UpdatePlayerInfo()
{
    // Before the role exists the fields are left as they are.
    const CPlayer* self = GameSence::GetInstance()->GetSelfRole();
    if (!self)
        return;
    const SRoleProp& prop = self->GetRoleProperty();
    SetChildImage("AvatarImg", GetPlayerHeadImage(prop[RoleAttr::Job], prop[RoleAttr::Sex]));
    SetChildGbk("NameEdit", self->GetPlayerName());
    SetChildUtf8("ProfessionEdit", Tools::GetPlayerProfession(prop[RoleAttr::Job]));
    // The third line shows the sex, as it always has.
    SetChildUtf8("GradeEdit", Tools::GetPlayerGender(prop[RoleAttr::Sex]));
}

void FriendWindow::UpdatePlayerInfo(const CFriendDetailData& detail)
{
    // Details that come when no card is open are dropped.
    if (FriendInfoWnd* card = GetFriendInfoWnd())
        card->UpdateUI(detail);
}

// Works in two steps told apart by fromMenu. From the menu it sends a request for the selected
// row, ignores the name passed in, and leaves the lists as they are. Otherwise it takes the named
// player's row out of the friends and the black list; toBlackList matters only to the request.
void FriendWindow::FriendDelHandler(bool fromMenu, const std::string& name, bool toBlackList)
{
    if (fromMenu) {
        const std::string selected = LBGetCurSelStr();
        if (selected.empty())
            return;
        CFriendDataMgr::ReqForDelFriend(selected, toBlackList);
        return;
    }
    for (const int tab : {kFriends, kBlackList}) {
        RDWnd2DListBoxCL* list = ListOf(tab);
        for (int row = 0; list && row < list->GetStrNum(); ++row) {
            if (list->GetString(row) == name) {
                list->DelString(row);
                // One row per list is removed. Leaving the loop also avoids going on with row
                // numbers that the deletion has shifted.
                break;
            }
        }
    }
    ShowEmptyNotice();
}

void FriendWindow::AddEnemyHandler(bool fromMenu, const std::string& name)
{
    // The menu only sends the request for the selected row; the rows move when this is called with
    // fromMenu false.
    if (fromMenu) {
        FriendMoveToBlackListHandler();
        return;
    }
    if (RDWnd2DListBoxCL* friends = ListOf(kFriends)) {
        for (int row = 0; row < friends->GetStrNum(); ++row) {
            if (friends->GetString(row) == name) {
                friends->DelString(row);
                break;
            }
        }
    }
    if (RDWnd2DListBoxCL* blackList = ListOf(kBlackList))
        blackList->ListAddString(name);
    ShowEmptyNotice();
}

void FriendWindow::FriendChatStartHandler()
{
    const std::string name = LBGetCurSelStr();
    if (name.empty())
        return;
    CFriendDataMgr& friends = *CFriendDataMgr::GetInstance();
    // A recent contact need not be on the store's lists, so the checks for a listed, unblocked and
    // online player would wrongly refuse a stranger.
    if (m_currentTab != kRecentContacts) {
        const CFriendData* data = friends.GetFriendData(name);
        if (!data || data->IsBlackListed())
            return;
        if (data->online == 0) {
            Tools::AddTempSystemInfo(StringHelper::convertGBKToUTF8(name, true) + " " + Text(kTextIsOffline));
            return;
        }
    }
    // Takes the name off the bar of minimised chats first, so that the partner does not have a
    // button there and an open window at once.
    friends.FriendChatMiniWndDelete(name);
    friends.ShowFriendChatWnd(name);
}

void FriendWindow::FriendAddHandler()
{
    if (const std::string name = LBGetCurSelStr(); !name.empty())
        CFriendDataMgr::GetInstance()->ReqForAddFriend(name);
}

void FriendWindow::SetToPrivateChatHandler()
{
    if (const std::string name = LBGetCurSelStr(); !name.empty())
        Tools::StartPrivateChat(name);
}

void FriendWindow::ShowPlayerInfoHandler()
{
    const std::string name = LBGetCurSelStr();
    // One card at a time: while one is open, the command does nothing, even for another player.
    if (name.empty() || GetFriendInfoWnd())
        return;
    auto* card = new FriendInfoWnd(name, kCardName, this);
    card->AttachNode();
    // The card is a child, so this puts it against the window's right edge, level with the top.
    card->SetPosM(m_nWidth, 0);
}

void FriendWindow::TeamInviteHandler()
{
    if (std::string name = LBGetCurSelStr(); !name.empty())
        CTeamDataMgr::GetInstance()->TeamCatchReq(name);
}

void FriendWindow::FriendMoveToBlackListHandler()
{
    if (const std::string name = LBGetCurSelStr(); !name.empty())
        CFriendDataMgr::GetInstance()->ReqForAddBlackList(name);
}

void FriendWindow::SelectTab(int tab)
{
    // Shows one list and hides the others, and marks the matching button. It does not change
    // m_currentTab; callers that switch tabs set that first.
    for (int each = kFriends; each <= kBlackList; ++each) {
        SetChildVisible(kLists[each], each == tab);
        if (auto* button = Child<RDWnd2DButtonCL>(kTabButtons[each]))
            button->SetIsActivePageBtn(each == tab);
    }
    ShowEmptyNotice();
}

void FriendWindow::ShowEmptyNotice() const
{
    const RDWnd2DListBoxCL* list = ListOf(m_currentTab);
    // A missing list does not count as empty, so the notice is hidden then. This also keeps the
    // text lookup below to valid tabs.
    const bool empty = list && list->GetStrNum() == 0;
    SetChildVisible(kEmptyNotice, empty);
    if (empty)
        SetChildUtf8(kEmptyNotice, Text(kTextEmptyList[m_currentTab]));
}

int FriendWindow::LBGetCurSel() const
{
    const RDWnd2DListBoxCL* list = ListOf(m_currentTab);
    return list ? list->GetCurSel().row : -1;
}

std::string FriendWindow::LBGetCurSelStr() const
{
    const RDWnd2DListBoxCL* list = ListOf(m_currentTab);
    const int row = LBGetCurSel();
    // The row may be -1 for no selection or lie past the end after rows were removed; both give an
    // empty string, which the handlers take as nothing selected.
    return list && row >= 0 && row < list->GetStrNum() ? list->GetString(row) : std::string();
}

FriendInfoWnd* FriendWindow::GetFriendInfoWnd() const
{
    auto* card = dynamic_cast<FriendInfoWnd*>(FindChildM(kCardName));
    // A card that is closing can still be found as a child, but counts as gone, so that a new one
    // may be opened.
    return card && card->IsLiveM() && !card->IsClosing() ? card : nullptr;
}

void FriendWindow::FriendSearchHandler(const std::string& text)
{
    RDWnd2DListBoxCL* list = ListOf(m_currentTab);
    if (!list)
        return;
    std::vector<std::pair<std::string, RDColor>> kept;
    for (int row = 0; row < list->GetStrNum(); ++row) {
        // Colours are saved with the names, because Clear drops both. The match is case-sensitive
        // and may start anywhere: "an" keeps "Dan" but not "Anna".
        if (std::string line = list->GetString(row); line.find(text) != std::string::npos)
            kept.emplace_back(std::move(line), list->GetTextColorByIdx(row, 0));
    }
    list->Clear();
    for (const auto& [line, color] : kept)
        list->ListAddString(line, color);
    ShowEmptyNotice();
}

void FriendWindow::SearchEdit_OnStrChange()
{
    const std::string text = GetChildText("SearchEdit");
    // The search deletes rows from the list itself, so all lists are refilled first. Otherwise,
    // shortening "ab" to "a" could not bring back the names that "ab" had removed. Empty text
    // stops here, with the full lists.
    UpdateUI();
    if (!text.empty())
        FriendSearchHandler(text);
}

void FriendWindow::FriendLB_OnRButtonUp()
{
    FriendWndMenu* menu = m_menu.Get();
    const RDWnd2DListBoxCL* list = ListOf(m_currentTab);
    if (!menu || !list || list->GetStrNum() == 0)
        return;
    using Item = FriendWndMenu::Item;
    std::vector<Item> shown;
    // Recent contacts may be unknown to the store, so their menu is the same for all. On the other
    // tabs it depends on the stored player, and without one no menu opens.
    if (m_currentTab == kRecentContacts) {
        shown = {Item::kChat, Item::kAddFriend, Item::kPrivateChat, Item::kPlayerCard, Item::kTeamInvite};
    } else {
        const CFriendData* data = CFriendDataMgr::GetInstance()->GetFriendData(LBGetCurSelStr());
        if (!data)
            return;
        // Any value but 0 counts as online here. An offline player gets just the commands that
        // change the lists.
        const bool online = data->online != 0;
        if (m_currentTab == kFriends && online)
            shown = {Item::kChat,         Item::kPrivateChat, Item::kPlayerCard,
                     Item::kDeleteFriend, Item::kTeamInvite,  Item::kMarkEnemy};
        else if (m_currentTab == kFriends)
            shown = {Item::kDeleteFriend, Item::kMarkEnemy};
        else if (online)
            shown = {Item::kPrivateChat, Item::kPlayerCard, Item::kRemoveFromList};
        else
            shown = {Item::kRemoveFromList};
    }
    // Both shown and hidden items are set, because the same menu is used each time and would keep
    // the choice made for the last player.
    for (int item = 0; item < FriendWndMenu::kItemCount; ++item)
        menu->SetItemVisiable(item, std::ranges::find(shown, static_cast<Item>(item)) != shown.end());
    // Runs once the visible items are settled and before the menu appears.
    menu->Tidy();
    menu->ShowPopupMenu(true);
}

void FriendWindow::AddFriendBtn_OnLButtonUp()
{
    InputBoxCL* box = InputBoxCL::Show(InputBoxCL::kAddFriend, Wording("请输入您想添加进的好友名字"));
    // Fourteen bytes are room for seven Chinese characters in GBK, at two bytes each.
    box->SetTextMaxCharNum(kMaxNameBytes);
    // A name typed into the search is the one that the player means to add.
    box->SetInputBoxText(GetChildText("SearchEdit"));
}
