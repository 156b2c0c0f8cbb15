/*
 * Fills a window with one page of applicants and turns taps on the row buttons into requests. The
 * constructor sets up the list, the buttons and the pager, then asks for the page through
 * GetAppliersByPage. The reply is kept by CFamilyDataMgr, from which UpdateUI_Appliers draws the
 * rows. A tap on a button looks up its applicant in that same stored page, so the rows on the
 * screen and the stored page must stay in step. Accepting or refusing sends a request and does not
 * touch the rows here.
 */
#include "Classes/Windows/Social/FamilyApplierWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/FamilyMemberWnd.h"
#include "Classes/Windows/Social/FamilyRowButtons.h"
#include "Classes/Windows/Social/FamilyWnd.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"

namespace {

// Measured from the left edge of the list: the name starts at 0 and has 85 units, the level starts
// at 85 and has 55, the job takes the rest.
constexpr int kLevelColumnX = 85;
constexpr int kJobColumnX = 140;

}  // namespace

FamilyApplierWnd::FamilyApplierWnd(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    // Whether it came from a layout or its script, the window works the same.
    Build("FamilyApplierWnd");
    AddFlagsM(kWndTopOnActivate);
    Tools::ModifyWndProperty(this, Tools::kWndDraggable | Tools::kWndEscCloses);
    IgnoreTouches("GUI_2");
    CloseOnTap("CloseBtn");
    CloseOnTap("CloseList");
    OnTap("ClearList", &FamilyApplierWnd::ClearList_OnLButtonUp);
    MakeLabel("NumEdit");
    if (auto* list = Child<RDWnd2DListBoxCL>("ApplierLB")) {
        list->SetFillAllLineBack(false);
        list->SetColumnNum(3);
        list->SetColumnPos(0, 0);
        list->SetColumnPos(1, kLevelColumnX);
        list->SetColumnPos(2, kJobColumnX);
        AlignRowsWithButtons(*list);
    }
    MakeRowButtons(
        *this, "AcceptBtn", kRows, [this](const EventDataD& event) { AcceptBtns_OnLButtonUp(event); }, {235, 85},
        1901400130);
    MakeRowButtons(
        *this, "RefuseBtn", kRows, [this](const EventDataD& event) { RefuseBtns_OnLButtonUp(event); }, {268, 85},
        1901400126);
    // Page turns and the opening of the window share one request, so both ask for the page at
    // which the pager stands.
    BindFamilyPager(*this, m_pager, [this] { GetAppliersByPage(); });
    GetAppliersByPage();
}

void FamilyApplierWnd::GetAppliersByPage()
{
    AskFamilyPage(*this, "ApplierLB", m_pager, Proto::kFamilyInfoApplicants);
}

void FamilyApplierWnd::UpdateUI_Appliers()
{
    const Proto::FamilyJoinListAck& page = CFamilyDataMgr::GetInstance()->GetApplierList();
    RDWnd2DListBoxCL* list = StartFamilyPage(*this, "ApplierLB", m_pager, page.param1);
    // The count comes with the message, so it is capped at the rows the window has: a count of 12
    // still gives 10.
    const auto rows = page.applicants.View(std::min<int>(page.applicantCount, kRows));
    // Runs over all the rows, not just the used ones, to hide the buttons left over from a fuller
    // page. With 3 applicants, rows 0 to 2 show their buttons and rows 3 to 9 lose them.
    for (int row = 0; row < kRows; ++row) {
        const bool used = row < std::ssize(rows);
        if (used && list) {
            // The cells are filled from left to right, so these three calls must keep the order of
            // the columns.
            list->ListAddString(rows[row].roleName.Str());
            list->ListAddString(std::to_string(rows[row].param1));
            list->ListAddString(Tools::GetPlayerProfession(rows[row].param2));
        }
        SetChildVisible(RowButtonName("AcceptBtn", row), used);
        SetChildVisible(RowButtonName("RefuseBtn", row), used);
    }
}

// The result points into the page that CFamilyDataMgr holds. Use it within the handler and do not
// keep it, as a later reply may replace that page.
const Proto::APPLICANTS_INFO* FamilyApplierWnd::GetCurSelItem(const RDWndBaseCL* button) const
{
    const Proto::FamilyJoinListAck& page = CFamilyDataMgr::GetInstance()->GetApplierList();
    return RowOfPage(button, page.applicants.View(page.applicantCount), kRows, &Proto::APPLICANTS_INFO::roleName);
}

void FamilyApplierWnd::ClearList_OnLButtonUp()
{
    CFamilyDataMgr::GetInstance()->FamilyClearApplierListReq();
}

void FamilyApplierWnd::AcceptBtns_OnLButtonUp(const EventDataD& event)
{
    const Proto::APPLICANTS_INFO* applicant = GetCurSelItem(event.m_pWnd);
    if (!applicant)
        return;
    CFamilyDataMgr& families = *CFamilyDataMgr::GetInstance();
    // The second argument is the answer: 1 accepts, 0 refuses.
    families.FamilyApplierAcceptRefuseReq(applicant->roleGuid, 1);
    // A new member changes the family's data, so it is asked for again, and an open member page
    // goes back to its first page. The empty name there means a list by title, not a search.
    families.FamilyInfoReqSend(Proto::kFamilyInfoBaseAndTitles, nullptr);
    if (const FamilyWnd* family = GetWnd<FamilyWnd>(); family && family->GetMemberPage())
        family->GetMemberPage()->GetMembersByTitleAndPage(1, {});
}

void FamilyApplierWnd::RefuseBtns_OnLButtonUp(const EventDataD& event)
{
    // A refusal leaves the members as they were, so no other data is asked for.
    if (const Proto::APPLICANTS_INFO* applicant = GetCurSelItem(event.m_pWnd))
        CFamilyDataMgr::GetInstance()->FamilyApplierAcceptRefuseReq(applicant->roleGuid, 0);
}
