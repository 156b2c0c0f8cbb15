/*
 * Lists the members of a title, or those found by a name, and acts on the one selected. Choosing a
 * title and searching both lead through GetMembersByTitleAndPage to RequestPage, which sends the
 * request; UpdateUI_Members later draws the names from CFamilyDataMgr. The selection is kept as an
 * id and looked up again at each use, so a new page from the manager leaves no stale pointer. The
 * player's own title decides which buttons are enabled, and UpDatedataM gives back those that an
 * open dialog had taken.
 */
#include "Classes/Windows/Social/FamilyMemberWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CTeamDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/InputBoxCL.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Social/FamilyApplierWnd.h"
#include "Classes/Windows/Social/FamilyInfoText.h"
#include "Classes/Windows/Social/FamilyMemberInfoWnd.h"
#include "Classes/Windows/Social/FamilyMemberWndMenu.h"
#include "Classes/Windows/Social/FamilyTitleWnd.h"
#include "Classes/Windows/Social/FamilyWnd.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr int kTextSearch = 146;
constexpr int kTextChooseMember = 147;
constexpr int kTextSearchTooShort = 67;
constexpr int kTextNameCopied = 69;
constexpr int kPromptNoMemberToRemove = 100151;
constexpr int kPromptRemoveSelf = 100152;
constexpr int kPromptNoMemberForTitle = 100153;
constexpr int kSearchChars = 14;
constexpr int kInviteChars = 20;
constexpr int kDefaultFontHeight = 8;
// The card is found among the family window's children by this name, so creation and lookup must
// use the same one.
constexpr char kCardName[] = "FamilyMemberInfoWnd";

/// By the online byte: online members in white, any other value as offline.
RDColor MemberColor(uint8_t online)
{
    return RDColor::COLORTABLE[online == Proto::kMemberOnline ? RDColor::kWhite : RDColor::kGray];
}

// These three are switched together, which lets UpDatedataM judge them all by the first.
constexpr const char* kTitleButtons[] = {"TitleSetBtn", "TitleEditBtn", "TitleResetBtn"};

}  // namespace

FamilyMemberWnd::FamilyMemberWnd(const std::string& name, RDWnd2DBaseCL* parent) : GameWnd(name, parent)
{
    Build("FamilyMember");
    SetChildUtf8("SearchStatic", Text(kTextSearch));
    MakeLabel("SearchStatic");
    if (auto* search = Child<RDWnd2DEditCL>("SearchStrEdit"))
        search->SetMaxCharNum(kSearchChars);
    OnTap("SearchMemberBtn", &FamilyMemberWnd::SearchMemberBtn_OnLButtonUp);
    OnTap("AddMemberBtn", &FamilyMemberWnd::AddBtn_OnLButtonUp);
    // The button belongs to the family window and may outlive this page. The callback therefore
    // checks the handle before it uses the captured page.
    if (RDWnd2DBaseCL* applyList = ApplyListButton())
        applyList->SetOnLButtonUp([this, owner = WndHandle<>(this)](EventDataD&) {
            if (owner.GetLive())
                ApplyListBtn_OnLButtonUp();
        });
    OnTap("DelMemberBtn", &FamilyMemberWnd::DelBtn_OnLButtonUp);
    OnTap("QuitMemberBtn", &FamilyMemberWnd::QuitBtn_OnLButtonUp);
    OnTap("TitleResetBtn", &FamilyMemberWnd::TitleResetBtn_OnLButtonUp);
    OnTap("TitleEditBtn", &FamilyMemberWnd::TitleEditBtn_OnLButtonUp);
    OnTap("TitleSetBtn", &FamilyMemberWnd::TitleSetBtn_OnLButtonUp);

    if (auto* titles = Child<RDWnd2DListBoxCL>("TitlesLB")) {
        titles->SetFillAllLineBack(false);
        Bind("TitlesLB", WndEvent::ListSelectChange, [this] {
            // Only a touch chooses; the rebuilding of the list selects too.
            if (RDGetUIManager()->GetCurMouseInWndIDM() == "TitlesLB")
                TitleLB_OnSelectChange();
        });
    }
    if (auto* members = Child<RDWnd2DListBoxCL>("MembersLB")) {
        members->SetScrollBarImage(0, 0, 0, 0);
        members->SetFillAllLineBack(false);
        members->SetColumnNum(kColumns);
        // The columns start where the layout's LBSplit markers stand, measured from the left edge
        // of the list. A missing marker gives 0.
        for (int column = 0; column < kColumns; ++column) {
            const RDWndBaseCL* marker = FindChildM("LBSplit" + std::to_string(column));
            const int x = marker ? marker->GetPosM().x - members->GetPosM().x : 0;
            members->SetColumnPos(column, x);
        }
        members->SetOffsetX(0);
        members->SetOffsetY(members->GetSizeM().height / kColumns / 2 - kDefaultFontHeight);
        OnTap("MembersLB", &FamilyMemberWnd::MembersLB_OnLButtonUp);
        Bind("MembersLB", WndEvent::RButtonUp, &FamilyMemberWnd::MembersLB_OnRButtonUp);
    }
    if (auto* info = Child<RDWnd2DRichEditCL>("InfoRE")) {
        info->AddFlagsM(kWndClipChildren);
        info->SetEditEnable(false);
    }
    Bind("InfoRE", WndEvent::RichEditPosChange, &FamilyMemberWnd::RichEdit_OnPosChange);
    MakeLabel("MemberNumEdit");
    MakeLabel("CreateTimeEdit");
    // The callback passes on the last searched name, so turning a page during a search stays
    // within its results. With an empty name it pages through the chosen title.
    m_pager.Bind(*this,
                 {.previous = "PrevBtn",
                  .next = "NextBtn",
                  .label = "PageEdit",
                  .format = "%d/%d",
                  .empty = "0/0",
                  .labelFlags = RDWnd2DEditCL::kCenterHorizontally},
                 [this] { RequestPage(m_pager.Position(), m_searched); });

    m_menu.Create("FamilyMemberWndMenu");
    UpdateUI_MemberBasic();
    UpdateUI_Titles();
    ShowInfo(CFamilyDataMgr::GetInstance()->GetFamilyMessage());
}

// The button lies in the layout of the parent window, so Child of this page is no way to reach it.
// Callers must expect null.
RDWnd2DBaseCL* FamilyMemberWnd::ApplyListButton() const
{
    RDWndBaseCL* family = GetParentM();
    return family ? dynamic_cast<RDWnd2DBaseCL*>(family->FindChildM("ApplyListBtn")) : nullptr;
}

void FamilyMemberWnd::ShowInfo(const std::string& log)
{
    ShowFamilyInfo(Child<RDWnd2DRichEditCL>("InfoRE"), log);
}

// Buttons by the title

void FamilyMemberWnd::SetTitleButtonsEnabled(bool enable) const
{
    for (const char* button : kTitleButtons)
        SetChildEnable(button, enable);
}

// Works by switching everything on or off first and then taking away what the title forbids.
// Without a family all seven buttons are off. The leader loses only the quit button, the second
// title loses none, and all others are left with nothing but quitting.
void FamilyMemberWnd::UpdateUI_MemberBasic()
{
    const CFamilyDataMgr& families = *CFamilyDataMgr::GetInstance();
    SetChildGbk("MemberNumEdit", std::to_string(families.GetBaseInfo().memberCount));
    RDWnd2DBaseCL* applyList = ApplyListButton();
    // Lets the lists below name ApplyListBtn like the rest, although it has to be reached through
    // the parent window.
    const auto enable = [&](bool on, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (std::string_view(name) == "ApplyListBtn") {
                if (applyList)
                    applyList->SetEnableM(on);
            } else {
                SetChildEnable(name, on);
            }
        }
    };
    const bool hasFamily = families.GetFamilyID() != 0;
    enable(hasFamily, {"TitleSetBtn", "TitleEditBtn", "TitleResetBtn", "AddMemberBtn", "DelMemberBtn", "ApplyListBtn",
                       "QuitMemberBtn"});
    if (!hasFamily)
        return;
    const int title = families.GetSelfTitleID();
    if (title == CFamilyDataMgr::kLeaderTitle)
        enable(false, {"QuitMemberBtn"});
    else if (title != CFamilyDataMgr::kSecondTitle)
        enable(false, {"TitleSetBtn", "TitleEditBtn", "TitleResetBtn", "AddMemberBtn", "DelMemberBtn", "ApplyListBtn"});
}

// Restores buttons by looking whether the dialog is still there, so the dialogs need not report
// their closing. The handlers that open them do the disabling.
void FamilyMemberWnd::UpDatedataM()
{
    GameWnd::UpDatedataM();
    const CFamilyDataMgr* families = CFamilyDataMgr::PeekInstance();
    if (!families || families->GetFamilyID() == 0)
        return;
    // Only the ranks that may use them get back what a closed dialog had taken.
    const int title = families->GetSelfTitleID();
    if (title != CFamilyDataMgr::kLeaderTitle && title != CFamilyDataMgr::kSecondTitle)
        return;
    // An enabled button is left alone, so the calls for enabling are made just once after a dialog
    // has closed.
    const RDWnd2DBaseCL* setButton = Child("TitleSetBtn");
    if (!GetWnd<FamilyTitleWnd>() && setButton && !setButton->GetEnableM())
        SetTitleButtonsEnabled(true);
    RDWnd2DBaseCL* applyList = ApplyListButton();
    if (!GetWnd<FamilyApplierWnd>() && applyList && !applyList->GetEnableM())
        applyList->SetEnableM(true);
}

// Rebuilds the list of titles and selects its last row: with 4 rows that is row 3. Without rows
// nothing is selected, and RequestPage then sends no request for a title.
void FamilyMemberWnd::UpdateUI_Titles()
{
    UpdateUI_MemberBasic();
    auto* list = Child<RDWnd2DListBoxCL>("TitlesLB");
    if (!list)
        return;
    list->Clear();
    const std::vector<std::string> rows = FamilyTitleWnd::TitleRows();
    for (const std::string& row : rows)
        list->ListAddString(row);
    if (!rows.empty())
        list->SetCurSel(static_cast<int>(rows.size()) - 1, 0);
}

// Pages of members

void FamilyMemberWnd::Reflesh()
{
    m_pager.SetCount(0);
    if (RDWnd2DBaseCL* applyList = ApplyListButton())
        applyList->SetVisibleM(true);
    // Only the titles are asked for here. The pager has been emptied, while the names in the
    // member list stay until another method clears them.
    CFamilyDataMgr::GetInstance()->FamilyInfoReqSend(Proto::kFamilyInfoTitles, nullptr);
}

// Gives an empty string when no row is selected or the row is out of range, which RequestPage
// takes as no title chosen.
std::string FamilyMemberWnd::TitlesLBGetCurStr() const
{
    const auto* list = Child<RDWnd2DListBoxCL>("TitlesLB");
    const int row = list ? list->GetCurSel().row : -1;
    return list && row >= 0 && row < list->GetStrNum() ? list->GetString(row) : std::string();
}

// The page is brought into range first: with 5 pages, page 9 becomes 5 and so index 4. Page 0, or
// a page count of 0, gives index 0.
void FamilyMemberWnd::GetMembersByTitleAndPage(int page, const std::string& name)
{
    // Pages count from 1 here, from 0 in the pager.
    const int index = page >= 1 ? std::max(std::min(m_pager.PageCount(), page), 1) : 1;
    // Remembered for the pager and for the reload after a removal, both of which repeat the
    // request with this name.
    m_searched = name;
    RequestPage(index - 1, name);
}

// Clears the list before asking, so the old names do not stand there while the reply is awaited. A
// name takes the place of the title: the request carries one or the other.
void FamilyMemberWnd::RequestPage(int index, const std::string& name)
{
    if (auto* list = Child<RDWnd2DListBoxCL>("MembersLB"))
        list->Clear();
    CFamilyDataMgr& families = *CFamilyDataMgr::GetInstance();
    FamilyInfoReqParamD parameters;
    if (name.empty()) {
        const int title = families.GetTitleIDByTitleName(TitlesLBGetCurStr());
        // With no title chosen, or one the manager does not know, nothing is sent and the list
        // stays empty. The test also keeps a negative id out of the unsigned field.
        if (TitlesLBGetCurStr().empty() || title < 0)
            return;
        parameters.titleId = static_cast<uint32_t>(title);
    } else {
        parameters.name = name;
    }
    // The server is asked by position, not by page: index 2 starts after two full pages, at 2 *
    // kPageSize.
    parameters.start = static_cast<uint32_t>(index * kPageSize);
    parameters.count = kPageSize;
    const FamilyWnd* family = dynamic_cast<const FamilyWnd*>(GetParentM());
    // The choice to show online members belongs to the family window and holds for searches as
    // well. Without that window all members are asked for.
    const bool online = family && family->IsShowOnlineChecked();
    families.FamilyInfoReqSend(online ? Proto::kFamilyInfoOnlineMembers : Proto::kFamilyInfoMembers, &parameters);
}

void FamilyMemberWnd::TitleLB_OnSelectChange()
{
    // The selected member may not be in the new list, so the selection is dropped and the card
    // hidden. The card is looked up directly here, since GetFamilyMemberInfoWnd would create one
    // just to hide it.
    m_selectedId = 0;
    if (RDWndBaseCL* card = GetParentM() ? GetParentM()->FindChildM(kCardName) : nullptr)
        card->SetVisibleM(false);
    // GetMembersByTitleAndPage does not move the pager, so its position is reset here. The empty
    // name ends a search.
    m_pager.TurnTo(0);
    GetMembersByTitleAndPage(0, {});
}

void FamilyMemberWnd::UpdateUI_Members()
{
    const CFamilyDataMgr& families = *CFamilyDataMgr::GetInstance();
    if (auto* list = Child<RDWnd2DListBoxCL>("MembersLB")) {
        list->Clear();
        // Names are added one after another and run across the columns, so a cell stands for a
        // member, not a row.
        for (const Proto::MEMBER_INFO& member : families.GetMembers())
            list->ListAddString(member.roleName.Str(), MemberColor(member.param7));
    }
    // The pager needs the total, not the number of names on this page, or it could not tell that
    // more pages follow.
    m_pager.SetCount(families.GetTotalMemberNum());
}

// Members

const Proto::MEMBER_INFO* FamilyMemberWnd::MembersLBGetCurSelObj() const
{
    // Finds the member under the pointer, not a stored selection, so it has a meaning only while a
    // touch on the list is being handled. It gives null when the pointer is over another control
    // or over no cell.
    const RDUIManagerCL* ui = RDGetUIManager();
    const auto* list = Child<RDWnd2DListBoxCL>("MembersLB");
    if (!ui || !list || ui->GetCurMouseInWndIDM() != "MembersLB")
        return nullptr;
    // The pointer is given in screen coordinates, the cells are found in those of the list.
    const RDPoint local = list->ChangeScreenToClientM(ui->GetMousePos());
    const ListCell cell = list->GetCurSelStringPos(local.x, local.y);
    if (cell.row < 0 || cell.column < 0)
        return nullptr;
    // The text of the cell is the key for the lookup. UpdateUI_Members must therefore go on
    // writing the plain role name, with nothing added to it.
    return CFamilyDataMgr::GetInstance()->GetMemberInfoByName(list->GetString(cell.row, cell.column));
}

const Proto::MEMBER_INFO* FamilyMemberWnd::GetSelectedMember() const
{
    // An id of 0 means that nobody is selected. The lookup can also fail for an id that was valid
    // before, so callers test for null.
    return m_selectedId != 0 ? CFamilyDataMgr::GetInstance()->GetMemberInfoByID(m_selectedId) : nullptr;
}

// Returns a copy, empty without a selection, so the menu handlers have one simple test to make.
std::string FamilyMemberWnd::SelectedName() const
{
    const Proto::MEMBER_INFO* member = GetSelectedMember();
    return member ? member->roleName.Str() : std::string();
}

// Creates the card at the first call, as a child of the family window, and finds it by its name
// from then on. A new card is hidden, and its position is provisional until PlaceMemberCard sets
// it.
FamilyMemberInfoWnd* FamilyMemberWnd::GetFamilyMemberInfoWnd()
{
    RDWnd2DBaseCL* family = dynamic_cast<RDWnd2DBaseCL*>(GetParentM());
    if (!family)
        return nullptr;
    if (auto* card = dynamic_cast<FamilyMemberInfoWnd*>(family->FindChildM(kCardName)))
        return card;
    auto* card = new FamilyMemberInfoWnd(kCardName, family);
    card->AttachNode();
    card->GetNode()->SetZOrder(2);
    card->SetPosM(family->GetSizeM().width, 0);
    card->SetVisibleM(false);
    return card;
}

void FamilyMemberWnd::PlaceMemberCard(FamilyMemberInfoWnd& card) const
{
    const auto* family = dynamic_cast<const RDWnd2DBaseCL*>(card.GetParentM());
    const RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    if (!family || !desktop)
        return;
    // Beside the family window, but on the screen where the window leaves no room beside it.
    const RDPoint origin = family->GetPosInScreenM();
    const RDSize screen = desktop->GetSizeM();
    const RDSize size = card.GetSizeM();
    // The position is relative to the family window. For a window at x 700, 400 wide, on a screen
    // of 1280 with a card of 250, the smaller of 400 and 330 is 330, so the card ends exactly at
    // the screen's edge. The lower bound of -origin.x keeps the left edge visible when the card is
    // wider than the screen.
    const int x = std::max(-origin.x, std::min(family->GetSizeM().width, screen.width - size.width - origin.x));
    // The same vertically: the card lines up with the window's top unless it would pass the
    // bottom. With the window at y 100, a screen height of 720 and a card height of 650 it moves
    // up by 30.
    const int y = std::max(-origin.y, std::min(0, screen.height - size.height - origin.y));
    card.SetPosM(x, y);
}

void FamilyMemberWnd::DisplayPlayerInfo(const Proto::MEMBER_INFO* member)
{
    FamilyMemberInfoWnd* card = GetFamilyMemberInfoWnd();
    if (!card)
        return;
    // An open card is closed by the next tap, even one on another member; it takes a further tap
    // to show that member.
    if (card->GetVisibleM() || !member) {
        card->SetVisibleM(false);
        return;
    }
    PlaceMemberCard(*card);
    card->UpdateUI(*member);
}

void FamilyMemberWnd::MembersLB_OnLButtonUp()
{
    const Proto::MEMBER_INFO* member = MembersLBGetCurSelObj();
    // A tap on an empty place clears the selection too, so the buttons do not act on a member
    // chosen earlier.
    m_selectedId = member ? member->roleGuid : 0;
    DisplayPlayerInfo(member);
}

void FamilyMemberWnd::MembersLB_OnRButtonUp()
{
    FamilyMemberWndMenu* menu = m_menu.Get();
    if (!menu)
        return;
    const Proto::MEMBER_INFO* member = MembersLBGetCurSelObj();
    // Selected before the menu opens, because its handlers take their member from this id.
    m_selectedId = member ? member->roleGuid : 0;
    if (!member)
        return;
    for (int item = 0; item < FamilyMemberWndMenu::kItemCount; ++item)
        menu->SetItemVisiable(item, true);
    menu->Tidy();
    menu->ShowPopupMenu(true);
}

void FamilyMemberWnd::RichEdit_OnPosChange()
{
    Tools::SetRichEditScrollBarPos(Child<RDWnd2DRichEditCL>("InfoRE"), nullptr, false);
}

// Buttons

void FamilyMemberWnd::SearchMemberBtn_OnLButtonUp()
{
    const std::string text = GetChildText("SearchStrEdit");
    // The size is in bytes: an empty text or a single Latin letter is turned away, while one
    // Chinese character takes more than a byte and passes.
    if (text.size() <= 1) {
        MessageBoxCL::Show(Text(kTextSearchTooShort));
        return;
    }
    // The results may not hold the member selected before, so the search starts without a
    // selection.
    m_selectedId = 0;
    if (FamilyMemberInfoWnd* card = GetFamilyMemberInfoWnd())
        card->SetVisibleM(false);
    m_pager.TurnTo(0);
    GetMembersByTitleAndPage(0, text);
}

void FamilyMemberWnd::AddBtn_OnLButtonUp()
{
    // This opens the input box and sends nothing itself; kFamilyInvite tells the box what the
    // entered name is for.
    InputBoxCL::Show(InputBoxCL::kFamilyInvite, Wording("待加入行会的玩家:"))->SetTextMaxCharNum(kInviteChars);
}

void FamilyMemberWnd::ApplyListBtn_OnLButtonUp()
{
    // Stays disabled as long as the applicants' window is open; UpDatedataM enables it again
    // afterwards.
    if (RDWnd2DBaseCL* applyList = ApplyListButton())
        applyList->SetEnableM(false);
    ShowWnd<FamilyApplierWnd>();
}

void FamilyMemberWnd::DelBtn_OnLButtonUp()
{
    const Proto::MEMBER_INFO* member = GetSelectedMember();
    if (!member) {
        Tools::ShowMessage(kPromptNoMemberToRemove);
        return;
    }
    // The player cannot be removed this way; leaving the family has its own button and request.
    if (member->roleGuid == Tools::GetPlayerSelfGUID()) {
        Tools::ShowMessage(kPromptRemoveSelf);
        return;
    }
    CFamilyDataMgr::GetInstance()->FamilyMemberDelReq(member->roleGuid);
    if (FamilyMemberInfoWnd* card = GetFamilyMemberInfoWnd())
        card->SetVisibleM(false);
    // Asks for the same page and search again. The removal must be sent first, so that the reply
    // can already be without the member.
    RequestPage(m_pager.Position(), m_searched);
}

void FamilyMemberWnd::QuitBtn_OnLButtonUp()
{
    CFamilyDataMgr::GetInstance()->FamilyQuitReq();
}

void FamilyMemberWnd::TitleResetBtn_OnLButtonUp()
{
    const Proto::MEMBER_INFO* member = GetSelectedMember();
    if (!member) {
        MessageBoxCL::Show(Text(kTextChooseMember));
        return;
    }
    // The members and the leader keep their titles.
    if (member->titleId > CFamilyDataMgr::kLeaderTitle)
        CFamilyDataMgr::GetInstance()->FamilyTitleRepealReq(member->roleGuid);
}

void FamilyMemberWnd::TitleEditBtn_OnLButtonUp()
{
    if (FamilyTitleWnd* dialog = ShowWnd<FamilyTitleWnd>())
        dialog->SetInfo(FamilyTitleWnd::kEditTitles, nullptr);
    // The dialog is opened before the buttons go off: UpDatedataM would enable them again if it
    // found no dialog.
    SetTitleButtonsEnabled(false);
}

void FamilyMemberWnd::TitleSetBtn_OnLButtonUp()
{
    // Giving a title needs a member to give it to, unlike editing the titles, which passes null to
    // the dialog.
    const Proto::MEMBER_INFO* member = GetSelectedMember();
    if (!member) {
        Tools::ShowMessage(kPromptNoMemberForTitle);
        return;
    }
    if (FamilyTitleWnd* dialog = ShowWnd<FamilyTitleWnd>())
        dialog->SetInfo(FamilyTitleWnd::kGiveTitle, member);
    SetTitleButtonsEnabled(false);
}

// The menu

void FamilyMemberWnd::AddFriendHandler()
{
    // The menu's handlers work from the selection made by the right click. If that member can no
    // longer be found, the name is empty and nothing is sent.
    if (const std::string name = SelectedName(); !name.empty())
        CFriendDataMgr::GetInstance()->ReqForAddFriend(name);
}

void FamilyMemberWnd::TeamInviteHandler()
{
    if (const std::string name = SelectedName(); !name.empty())
        CTeamDataMgr::GetInstance()->TeamCatchReq(name);
}

void FamilyMemberWnd::SetToPrivateChatHandler()
{
    if (const std::string name = SelectedName(); !name.empty())
        Tools::StartPrivateChat(name);
}

void FamilyMemberWnd::CopyNameHandler()
{
    if (!SelectedName().empty())
        Tools::AddTempSystemInfo(Text(kTextNameCopied));
}

void FamilyMemberWnd::AddBlackListHandler()
{
    if (const std::string name = SelectedName(); !name.empty())
        CFriendDataMgr::GetInstance()->ReqForAddBlackList(name);
}

void FamilyMemberWnd::ShowPlayerInfoHandler()
{
    const std::string name = SelectedName();
    // The player's own data is not requested, though the menu can be opened on the player's own
    // name.
    if (name.empty() || name == Tools::GetPlayerSelfName())
        return;
    CFriendDataMgr::ReqForPlayerInfo(name);
}
