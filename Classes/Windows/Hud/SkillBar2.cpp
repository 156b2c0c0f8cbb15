/*
 * Opens the second row from its script, adopts cells 20 to 29, fills them from the quick bar and
 * passes their releases to TapSlot(). When the script does not open, the constructor closes the
 * window and returns before it adopts a cell.
 */
#include "Classes/Windows/Hud/SkillBar2.h"

#include "Classes/Windows/Hud/SkillBarItemCtrl.h"

namespace {

constexpr int kFirstCell = 20;
constexpr int kLastCell = 29;

}  // namespace

SkillBar2::SkillBar2(const std::string& name, RDWndBaseCL* parent) : SkillBarBase(name, parent, Rank::Second)
{
    if (!OpenScript("SkillBar2.lua")) {
        CloseM();
        return;
    }
    for (int number = kFirstCell; number <= kLastCell; ++number) {
        if (SkillBarItemCtrl* cell = AdoptCell(this, number)) {
            cell->SetOnLButtonUp(std::bind_front(&SkillBar2::SkillBtn_OnLButtonUp, this));
            HideItemMarks(*cell);
        }
    }
    UpdataGUIFromData();
}

void SkillBar2::SkillBtn_OnLButtonUp(const EventDataD& event)
{
    const int number = static_cast<int>(event.m_pWnd->GetWndParam());
    // The window param has to be the slot's number; others are ignored.
    if (number >= kFirstCell && number <= kLastCell)
        TapSlot(number);
}
