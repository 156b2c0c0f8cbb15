/*
 * Hosts four pages under a row of page buttons and carries the family store's data to them. The
 * constructor makes the pages, binds their buttons, has the store prepare its data, selects the
 * main page and fills the controls. SelectPage then shows one page at a time and closes the
 * dialogs that belong to the one left. The UpdateUI methods copy store data into the pages, shown
 * or hidden, while the button handlers send requests or open dialogs. A page can be absent, so its
 * getter may return null and callers check it.
 */
#include "Classes/Windows/Social/FamilyWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/InputBoxCL.h"
#include "Classes/Windows/Social/FamilyApplierWnd.h"
#include "Classes/Windows/Social/FamilyChatWnd.h"
#include "Classes/Windows/Social/FamilyMain.h"
#include "Classes/Windows/Social/FamilyMemberWnd.h"
#include "Classes/Windows/Social/FamilyNoticeEditWnd.h"
#include "Classes/Windows/Social/FamilyRelation.h"
#include "Classes/Windows/Social/FamilyTitleWnd.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"

namespace {

// These arrays are indexed by the page constants and have to keep the same order.
constexpr const char* kPageButtons[FamilyWnd::kPageCount] = {"FamilyMainPage", "FamilyRelationPage", "FamilyMemberPage",
                                                             "FamilyChatPage"};
// The names are also the first part of control paths such as "FamilyMain\\NoticeEditBtn" below, so
// a change here has to be made there too.
constexpr const char* kPageNames[FamilyWnd::kPageCount] = {"FamilyMain", "FamilyRelation", "FamilyMember",
                                                           "FamilyChat"};
constexpr const char* kPageKeys[FamilyWnd::kPageCount] = {"UseFamilyMain", "UseFamilyRelation", "UseFamilyMemberWnd",
                                                          "UseFamilyChatWnd"};
constexpr RDPoint kPagePlace{9, 65};
constexpr RDColor kNameColor = 0xFFD2CA66;
constexpr char kNameFont[] = "SIMLI18";
constexpr int kTextEnemyName = 206;
constexpr int kTextAllyName = 207;
constexpr int kMaxFamilyNameChars = 20;

bool IsPage(int page)
{
    return page >= FamilyWnd::kMainPage && page < FamilyWnd::kPageCount;
}

/// Each page is hidden until chosen; only its own controls take touches.
template <class Page>
Page* AddPage(FamilyWnd& window, int page)
{
    // A script can switch a page off by setting its global to false; without the global the page
    // is made. The null returned for a page switched off becomes an empty handle, which the
    // getters report as null.
    if (!LuaAux::GetLuaGlobal(kPageKeys[page], true))
        return nullptr;
    auto* child = new Page(kPageNames[page], &window);
    child->AttachNode();
    child->GetNode()->SetZOrder(1);
    child->SetPosM(kPagePlace.x, kPagePlace.y);
    child->SetSizeM(0, 0);
    return child;
}

void SetButtonsEnabled(RDWnd2DBaseCL* page, std::initializer_list<const char*> names, bool enable)
{
    // A missing page or button is skipped, so a layout without one of them still works.
    for (const char* name : names) {
        if (RDWnd2DBaseCL* button = page ? FindControl(page, name) : nullptr)
            button->SetEnableM(enable);
    }
}

}  // namespace

FamilyWnd::FamilyWnd(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    BuildScript("FamilyWnd");
    // The pages are held through handles, so a page that has been destroyed reads as null instead
    // of leaving a dangling pointer.
    m_pages[kMainPage] = WndHandle<RDWnd2DBaseCL>(AddPage<FamilyMain>(*this, kMainPage));
    m_pages[kRelationPage] = WndHandle<RDWnd2DBaseCL>(AddPage<FamilyRelation>(*this, kRelationPage));
    m_pages[kMemberPage] = WndHandle<RDWnd2DBaseCL>(AddPage<FamilyMemberWnd>(*this, kMemberPage));
    m_pages[kChatPage] = WndHandle<RDWnd2DBaseCL>(AddPage<FamilyChatWnd>(*this, kChatPage));

    CloseOnTap("CloseBtn");
    OnTap(kPageButtons[kMainPage], &FamilyWnd::FamilyMainPage_OnLButtonUp);
    OnTap(kPageButtons[kRelationPage], &FamilyWnd::FamilyRelationPage_OnLButtonUp);
    OnTap(kPageButtons[kMemberPage], &FamilyWnd::FamilyMemberPage_OnLButtonUp);
    OnTap(kPageButtons[kChatPage], &FamilyWnd::FamilyChatPage_OnLButtonUp);
    if (auto* family = Child<RDWnd2DEditCL>("NameEdit")) {
        family->SetTextColorM(kNameColor);
        family->SetFontIDM(kNameFont);
        MakeLabel("NameEdit", RDWnd2DEditCL::kCenterHorizontally | RDWnd2DEditCL::kCenterVertically);
    }
    MakeLabel("FamilyID");
    SetChildVisible("FamilyID", false);
    if (auto* online = Child<RDWnd2DCheckCL>("ShowOnlineCB")) {
        online->SetTextColorM(kNameColor);
        // The box flips its own check mark on a tap, so the handler does not have to.
        online->SetAutoChange(true);
        OnTap("ShowOnlineCB", &FamilyWnd::ShowOnlineCB_OnLButtonUp);
    }
    // The page's buttons are bound here, by a path through the page, because their handlers are
    // methods of this window. The member page is not bound here.
    if (GetMainPage()) {
        MakeLabel("FamilyMain\\CreateTimeEdit");
        OnTap("FamilyMain\\NoticeEditBtn", &FamilyWnd::NoticeEditBtn_OnLButtonUp);
        OnTap("FamilyMain\\FamilyDismissBtn", &FamilyWnd::FamilyDismissBtn_OnLButtonUp);
    }
    if (GetRelationPage()) {
        OnTap("FamilyRelation\\AllyAddBtn", &FamilyWnd::AllyAddBtn_OnLButtonUp);
        OnTap("FamilyRelation\\EnemyAddBtn", &FamilyWnd::EnemyAddBtn_OnLButtonUp);
        OnTap("FamilyRelation\\AllyDelBtn", &FamilyWnd::AllyDelBtn_OnLButtonUp);
        OnTap("FamilyRelation\\EnemyDelBtn", &FamilyWnd::EnemyDelBtn_OnLButtonUp);
    }

    CFamilyDataMgr::GetInstance()->InitFamilyData();
    // Selecting comes after the pages are made, as it is what hides the other three and shows this
    // one.
    SelectPage(kMainPage);
    UpdateUI();
}

FamilyWnd::~FamilyWnd()
{
    // The companions are windows of their own, so they do not go away with this one and have to be
    // closed here.
    CloseCompanions();
}

void FamilyWnd::CloseCompanions() const
{
    // The registry is only peeked at, and null is accepted, because this also runs from the
    // destructor, when the registry may no longer exist.
    if (GUIFormManager* registry = GUIFormManager::PeekInstance()) {
        registry->Close<FamilyNoticeEditWnd>();
        registry->Close<FamilyApplierWnd>();
        registry->Close<FamilyTitleWnd>();
    }
}

FamilyMain* FamilyWnd::GetMainPage() const
{
    // The cast holds because the constructor puts nothing but a FamilyMain in this slot; the other
    // getters rely on their slots in the same way.
    return static_cast<FamilyMain*>(m_pages[kMainPage].GetLive());
}

FamilyRelation* FamilyWnd::GetRelationPage() const
{
    return static_cast<FamilyRelation*>(m_pages[kRelationPage].GetLive());
}

FamilyMemberWnd* FamilyWnd::GetMemberPage() const
{
    return static_cast<FamilyMemberWnd*>(m_pages[kMemberPage].GetLive());
}

FamilyChatWnd* FamilyWnd::GetChatPage() const
{
    return static_cast<FamilyChatWnd*>(m_pages[kChatPage].GetLive());
}

// A window without the check box counts as unchecked.
bool FamilyWnd::IsShowOnlineChecked() const
{
    const auto* online = Child<RDWnd2DCheckCL>("ShowOnlineCB");
    return online && online->GetCheckM();
}

// Pages

void FamilyWnd::SelectPage(int page)
{
    // A number outside the pages leaves the present page as it is, and keeps the index into
    // m_pages within range.
    if (!IsPage(page))
        return;
    OnActivePage(page);
    // Everything is hidden first and the chosen page shown after it; the other way round would
    // hide the chosen page too.
    HideAllChildDlg();
    if (RDWnd2DBaseCL* shown = m_pages[page].GetLive())
        shown->SetVisibleM(true);
    if (page != kMemberPage)
        return;
    // HideAllChildDlg has just hidden the check box, so it is shown again here, for the member
    // page alone.
    SetChildVisible("ShowOnlineCB", true);
    // The member page is refreshed each time it is chosen, even when it was already the active
    // one.
    if (FamilyMemberWnd* members = GetMemberPage())
        members->Reflesh();
}

void FamilyWnd::OnActivePage(int page)
{
    m_activePage = page;
    // Every button is told its state, not just the chosen one, so the previously active button is
    // switched off in the same pass.
    for (int each = kMainPage; each < kPageCount; ++each) {
        if (auto* button = Child<RDWnd2DButtonCL>(kPageButtons[each]))
            button->SetIsActivePageBtn(each == page);
    }
}

// Clears away whatever belongs to a single page: the pages, the companion dialogs, the check box,
// the member card and the applicants button. Choosing the page that is already active closes an
// open dialog as well.
void FamilyWnd::HideAllChildDlg()
{
    for (const WndHandle<RDWnd2DBaseCL>& page : m_pages) {
        if (RDWnd2DBaseCL* window = page.GetLive())
            window->SetVisibleM(false);
    }
    CloseCompanions();
    SetChildVisible("ShowOnlineCB", false);
    // The member card is made on first use.
    if (RDWndBaseCL* card = FindChildM("FamilyMemberInfoWnd"))
        card->SetVisibleM(false);
    SetChildVisible("ApplyListBtn", false);
}

// From the store

void FamilyWnd::UpdateUI()
{
    // Hidden pages are filled too, so switching to the main or relation page later needs no new
    // fill.
    UpdateUI_BasicInfo();
    UpdateUI_FamilyInfo();
    UpdateUI_Notice();
    UpdateUI_Allys();
    UpdateUI_Enemies();
}

void FamilyWnd::UpdateUI_BasicInfo()
{
    const CFamilyDataMgr& families = *CFamilyDataMgr::GetInstance();
    const CFamilyDataMgr::BaseInfo& base = families.GetBaseInfo();
    SetChildGbk("NameEdit", base.familyName);
    SetChildGbk("FamilyID", std::to_string(base.familyId));
    // A founding time of 0 means that none is known and gives an empty text, where formatting it
    // would show a date around 1970.
    const std::string founded = base.foundedAt != 0 ? Tools::GetTimeStrWithFormat(base.foundedAt, "%Y-%m-%d") : "";
    for (const char* page :
         {"FamilyMain\\CreateTimeEdit", "FamilyRelation\\CreateTimeEdit", "FamilyMember\\CreateTimeEdit"}) {
        SetChildGbk(page, founded);
        MakeLabel(page);
    }

    RDWnd2DBaseCL* main = GetMainPage();
    RDWnd2DBaseCL* relation = GetRelationPage();
    // The title alone does not decide: with a family id of 0 the buttons below are disabled
    // whatever title the store holds.
    const bool hasFamily = base.familyId != 0;
    const int title = families.GetSelfTitleID();
    SetButtonsEnabled(main, {"NoticeEditBtn"}, hasFamily && title == CFamilyDataMgr::kLeaderTitle);
    // The leader and the holder of the second title may change allies and enemies, while the
    // notice above is the leader's alone.
    SetButtonsEnabled(relation, {"AllyAddBtn", "AllyDelBtn", "EnemyAddBtn", "EnemyDelBtn"},
                      hasFamily && (title == CFamilyDataMgr::kLeaderTitle || title == CFamilyDataMgr::kSecondTitle));
}

// The same log goes to three pages, each with its own text control; the chat page takes no part in
// this.
void FamilyWnd::UpdateUI_FamilyInfo()
{
    if (FamilyMain* main = GetMainPage())
        main->ShowInfo(CFamilyDataMgr::GetInstance()->GetFamilyMessage());
    if (FamilyRelation* relation = GetRelationPage())
        relation->ShowInfo(CFamilyDataMgr::GetInstance()->GetFamilyMessage());
    if (FamilyMemberWnd* members = GetMemberPage())
        members->ShowInfo(CFamilyDataMgr::GetInstance()->GetFamilyMessage());
}

void FamilyWnd::UpdateUI_Notice()
{
    if (FamilyMain* main = GetMainPage())
        main->ShowNotice(CFamilyDataMgr::GetInstance()->GetNotice());
}

void FamilyWnd::UpdateUI_Allys()
{
    // The list's name is relative to the relation page here, whereas RemoveRelation is given the
    // full path from this window.
    if (FamilyRelation* relation = GetRelationPage())
        relation->ShowFamilies("AllyLB", CFamilyDataMgr::GetInstance()->GetAllys());
}

void FamilyWnd::UpdateUI_Enemies()
{
    if (FamilyRelation* relation = GetRelationPage())
        relation->ShowFamilies("EnemyLB", CFamilyDataMgr::GetInstance()->GetEnemies());
}

// Buttons

void FamilyWnd::NoticeEditBtn_OnLButtonUp()
{
    // The dialog reads the stored notice itself when it is built, so nothing is handed over.
    ShowWnd<FamilyNoticeEditWnd>();
}

void FamilyWnd::FamilyDismissBtn_OnLButtonUp()
{
    CFamilyDataMgr::GetInstance()->FamilyDismissReq();
}

void FamilyWnd::AllyAddBtn_OnLButtonUp()
{
    // The box's kind is what tells an ally's name from an enemy's; nothing is sent until the box
    // is answered.
    InputBoxCL::Show(InputBoxCL::kFamilyAlly, Text(kTextAllyName))->SetTextMaxCharNum(kMaxFamilyNameChars);
}

void FamilyWnd::EnemyAddBtn_OnLButtonUp()
{
    InputBoxCL::Show(InputBoxCL::kFamilyEnemy, Text(kTextEnemyName))->SetTextMaxCharNum(kMaxFamilyNameChars);
}

void FamilyWnd::AllyDelBtn_OnLButtonUp()
{
    RemoveRelation("FamilyRelation\\AllyLB");
}

void FamilyWnd::EnemyDelBtn_OnLButtonUp()
{
    RemoveRelation("FamilyRelation\\EnemyLB");
}

// Serves both lists, since the request names the family by its GUID and not by which list it was
// in.
void FamilyWnd::RemoveRelation(const char* path)
{
    const auto* list = Child<RDWnd2DListBoxCL>(path);
    const int row = list ? list->GetCurSel().row : -1;
    const std::string name = list && row >= 0 && row < list->GetStrNum() ? list->GetString(row) : std::string();
    // An empty name stands for a missing list, no selection or a selection past the last row, and
    // in each case nothing is sent.
    if (name.empty())
        return;
    // The rows hold only names, so the GUID is looked up in the store at the moment of removal.
    CFamilyDataMgr::FamilyDeleteAllyEnemyReqSend(CFamilyDataMgr::GetInstance()->GetFamilyGUIDByName(name));
}

void FamilyWnd::ShowOnlineCB_OnLButtonUp()
{
    // The check box belongs to the member page, so a tap while another page is active has no list
    // to renew.
    if (m_activePage != kMemberPage)
        return;
    // Goes through the handler for a changed title selection, so the check box and the title list
    // renew the members in one way.
    if (FamilyMemberWnd* members = GetMemberPage())
        members->TitleLB_OnSelectChange();
}
