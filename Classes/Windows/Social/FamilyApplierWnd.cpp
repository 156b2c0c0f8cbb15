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

constexpr int kLevelColumnX = 85;
constexpr int kJobColumnX = 140;
constexpr int kTextOffsetY = 16;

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
        list->SetOffsetY(kTextOffsetY);
    }
    MakeRowButtons(
        *this, "AcceptBtn", kRows, [this](const EventDataD& event) { AcceptBtns_OnLButtonUp(event); }, {235, 85},
        1901400130);
    MakeRowButtons(
        *this, "RefuseBtn", kRows, [this](const EventDataD& event) { RefuseBtns_OnLButtonUp(event); }, {268, 85},
        1901400126);
    m_pager.Bind(*this,
                 {.previous = "PrevBtn",
                  .next = "NextBtn",
                  .label = "PageEdit",
                  .format = "%d/%d",
                  .empty = "0/0",
                  .labelFlags = RDWnd2DEditCL::kCenterHorizontally},
                 [this] { GetAppliersByPage(); });
    GetAppliersByPage();
}

void FamilyApplierWnd::GetAppliersByPage()
{
    if (auto* list = Child<RDWnd2DListBoxCL>("ApplierLB"))
        list->Clear();
    FamilyInfoReqParamD page;
    page.start = static_cast<uint32_t>(m_pager.First());
    page.count = kRows;
    CFamilyDataMgr::GetInstance()->FamilyInfoReqSend(Proto::kFamilyInfoApplicants, &page);
}

void FamilyApplierWnd::UpdateUI_Appliers()
{
    const Proto::FamilyJoinListAck& page = CFamilyDataMgr::GetInstance()->GetApplierList();
    SetChildText("NumEdit", std::to_string(page.param1));
    m_pager.SetCount(page.param1);
    auto* list = Child<RDWnd2DListBoxCL>("ApplierLB");
    if (list)
        list->Clear();
    const auto rows = page.applicants.View(std::min<int>(page.applicantCount, kRows));
    for (int row = 0; row < kRows; ++row) {
        const bool used = row < std::ssize(rows);
        if (used && list) {
            list->ListAddString(rows[row].roleName.Str());
            list->ListAddString(std::to_string(rows[row].param1));
            list->ListAddString(Tools::GetPlayerProfession(rows[row].param2));
        }
        SetChildVisible(RowButtonName("AcceptBtn", row), used);
        SetChildVisible(RowButtonName("RefuseBtn", row), used);
    }
}

const Proto::APPLICANTS_INFO* FamilyApplierWnd::GetCurSelItem(const RDWndBaseCL* button) const
{
    const int row = button ? RowOfButton(button->GetIDM()) : -1;
    const Proto::FamilyJoinListAck& page = CFamilyDataMgr::GetInstance()->GetApplierList();
    if (row < 0 || row >= kRows || row >= page.applicantCount)
        return nullptr;
    const Proto::APPLICANTS_INFO& applicant = page.applicants.View(page.applicantCount)[row];
    return applicant.roleName.empty() ? nullptr : &applicant;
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
    families.FamilyApplierAcceptRefuseReq(applicant->roleGuid, 1);
    families.FamilyInfoReqSend(Proto::kFamilyInfoBaseAndTitles, nullptr);
    if (const FamilyWnd* family = GetWnd<FamilyWnd>(); family && family->GetMemberPage())
        family->GetMemberPage()->GetMembersByTitleAndPage(1, {});
}

void FamilyApplierWnd::RefuseBtns_OnLButtonUp(const EventDataD& event)
{
    if (const Proto::APPLICANTS_INFO* applicant = GetCurSelItem(event.m_pWnd))
        CFamilyDataMgr::GetInstance()->FamilyApplierAcceptRefuseReq(applicant->roleGuid, 0);
}
