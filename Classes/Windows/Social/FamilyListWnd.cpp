#include "Classes/Windows/Social/FamilyListWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Windows/Social/FamilyRowButtons.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"

namespace {

constexpr RDPoint kPlace{300, 160};
constexpr int kTextOffsetY = 16;
constexpr int kTextNoFamilies = 11230;

}  // namespace

FamilyListWnd::FamilyListWnd(const std::string& name) : GameWnd(name)
{
    if (Build("FamilyListWnd"))
        Tools::ModifyWndProperty(this, Tools::kWndMove | Tools::kWndEscCloses | Tools::kWndDraggable, kPlace);
    MakeRowButtons(
        *this, "ApplyBtn", kRows, [this](const EventDataD& event) { ApplyBtns_OnLButtonUp(event); }, {255, 85},
        1901400122);
    CloseOnTap("CloseBtn");
    if (auto* list = Child<RDWnd2DListBoxCL>("FamilyLB")) {
        list->SetFillAllLineBack(false);
        list->SetColumnNum(2);
        for (int column = 0; column < 2; ++column) {
            const RDWndBaseCL* marker = FindChildM("LBSplit" + std::to_string(column));
            list->SetColumnPos(column, marker ? marker->GetPosM().x - list->GetPosM().x : 0);
            SetChildVisible("LBSplit" + std::to_string(column), false);
        }
        list->SetOffsetY(kTextOffsetY);
    }
    MakeLabel("NumEdit");
    m_pager.Bind(*this,
                 {.previous = "PrevBtn",
                  .next = "NextBtn",
                  .label = "PageEdit",
                  .format = "%d/%d",
                  .empty = "0/0",
                  .labelFlags = RDWnd2DEditCL::kCenterHorizontally,
                  .notice = "EmptyNotice",
                  .noticeText = Text(kTextNoFamilies)},
                 [this] { GetFamilyListByPage(); });
}

void FamilyListWnd::GetFamilyListByPage()
{
    if (auto* list = Child<RDWnd2DListBoxCL>("FamilyLB"))
        list->Clear();
    FamilyInfoReqParamD page;
    page.start = static_cast<uint32_t>(m_pager.First());
    page.count = kRows;
    CFamilyDataMgr::GetInstance()->FamilyInfoReqSend(Proto::kFamilyInfoList, &page);
}

void FamilyListWnd::UpdateUI_FamilyList()
{
    const Proto::FamilyListNtfAck& page = CFamilyDataMgr::GetInstance()->GetFamilyList();
    SetChildText("NumEdit", std::to_string(page.param1));
    m_pager.SetCount(page.param1);
    auto* list = Child<RDWnd2DListBoxCL>("FamilyLB");
    if (list)
        list->Clear();
    const bool hasFamily = CFamilyDataMgr::GetInstance()->GetFamilyID() != 0;
    const auto rows = page.families.View(std::min<int>(page.familyCount, kRows));
    for (int row = 0; row < kRows; ++row) {
        const bool used = row < std::ssize(rows);
        if (used && list) {
            list->ListAddString(rows[row].familyName.Str());
            list->ListAddString(rows[row].text1.Str());
        }
        const std::string button = RowButtonName("ApplyBtn", row);
        SetChildVisible(button, used);
        SetChildEnable(button, used && !hasFamily && rows[row].param2 == 0);
    }
}

const Proto::FAMILY_APPLY_INFO* FamilyListWnd::GetCurSelItem(const RDWndBaseCL* button) const
{
    const int row = button ? RowOfButton(button->GetIDM()) : -1;
    const Proto::FamilyListNtfAck& page = CFamilyDataMgr::GetInstance()->GetFamilyList();
    if (row < 0 || row >= kRows || row >= page.familyCount)
        return nullptr;
    const Proto::FAMILY_APPLY_INFO& family = page.families.View(page.familyCount)[row];
    return family.familyName.empty() ? nullptr : &family;
}

void FamilyListWnd::ApplyBtns_OnLButtonUp(const EventDataD& event)
{
    if (event.m_pWnd)
        event.m_pWnd->SetEnableM(false);
    if (const Proto::FAMILY_APPLY_INFO* family = GetCurSelItem(event.m_pWnd))
        CFamilyDataMgr::FamilyJoinReqSend(family->familyGuid);
}
