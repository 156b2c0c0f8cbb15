/*
 * Shows a page of families and sends the player's application to one of them. The constructor sets
 * up the controls and makes no request of its own; GetFamilyListByPage asks for the page, and
 * UpdateUI_FamilyList draws what CFamilyDataMgr then holds. Whether the player already has a
 * family decides which buttons are of use. A tap finds its family by the row of the button in the
 * stored page.
 */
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
            // The columns take their places from marker controls in the layout: a marker at x 320
            // in a list at x 300 puts its column at 20. A missing marker gives 0. The markers are
            // hidden afterwards, as they serve for nothing but measuring.
            const RDWndBaseCL* marker = FindChildM("LBSplit" + std::to_string(column));
            list->SetColumnPos(column, marker ? marker->GetPosM().x - list->GetPosM().x : 0);
            SetChildVisible("LBSplit" + std::to_string(column), false);
        }
        AlignRowsWithButtons(*list);
    }
    MakeLabel("NumEdit");
    BindFamilyPager(
        *this, m_pager, [this] { GetFamilyListByPage(); }, "EmptyNotice", Text(kTextNoFamilies));
}

void FamilyListWnd::GetFamilyListByPage()
{
    AskFamilyPage(*this, "FamilyLB", m_pager, Proto::kFamilyInfoList);
}

void FamilyListWnd::UpdateUI_FamilyList()
{
    const Proto::FamilyListNtfAck& page = CFamilyDataMgr::GetInstance()->GetFamilyList();
    RDWnd2DListBoxCL* list = StartFamilyPage(*this, "FamilyLB", m_pager, page.param1);
    const bool hasFamily = CFamilyDataMgr::GetInstance()->GetFamilyID() != 0;
    // Founding is for a player without a family, as applying is.
    SetChildVisible("CreateBtn", !hasFamily);
    // Capped at the number of rows, as there is one button to a row.
    const auto rows = page.families.View(std::min<int>(page.familyCount, kRows));
    for (int row = 0; row < kRows; ++row) {
        const bool used = row < std::ssize(rows);
        if (used && list) {
            list->ListAddString(rows[row].familyName.Str());
            list->ListAddString(rows[row].text1.Str());
        }
        const std::string button = RowButtonName("ApplyBtn", row);
        SetChildVisible(button, used);
        // The test of used must come first: it keeps rows[row] from being read past the end of a
        // short page. A button can thus be visible but disabled, when the player has a family or
        // the row's param2 is not 0.
        SetChildEnable(button, used && !hasFamily && rows[row].param2 == 0);
    }
}

// Null when the button matches no row. Otherwise the pointer leads into the manager's stored page
// and should not outlive the handler.
const Proto::FAMILY_APPLY_INFO* FamilyListWnd::GetCurSelItem(const RDWndBaseCL* button) const
{
    const Proto::FamilyListNtfAck& page = CFamilyDataMgr::GetInstance()->GetFamilyList();
    return RowOfPage(button, page.families.View(page.familyCount), kRows, &Proto::FAMILY_APPLY_INFO::familyName);
}

void FamilyListWnd::ApplyBtns_OnLButtonUp(const EventDataD& event)
{
    // Disabled before the request goes out, so a second tap does not send it again. The next
    // UpdateUI_FamilyList decides anew whether the button is enabled.
    if (event.m_pWnd)
        event.m_pWnd->SetEnableM(false);
    if (const Proto::FAMILY_APPLY_INFO* family = GetCurSelItem(event.m_pWnd))
        CFamilyDataMgr::FamilyJoinReqSend(family->familyGuid);
}
