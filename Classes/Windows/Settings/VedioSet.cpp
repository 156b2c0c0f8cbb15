/*
 * Builds the window from a script, lets three buttons close it, and has the fourth put the
 * controls back to fixed values.
 */
#include "Classes/Windows/Settings/VedioSet.h"

#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DComboBoxCL.h"

VedioSet::VedioSet(const std::string& name, RDWnd2DBaseCL* parent) : GameWnd(name, parent)
{
    BuildScript("VedioSet");
    for (const char* button : {"OK", "Cancle", "Close"})
        CloseOnTap(button);
    OnTap("Reset", &VedioSet::Reset_OnLButtonUp);
}

// Each control is looked up by itself, so a missing one does not keep the others from being reset.
void VedioSet::Reset_OnLButtonUp()
{
    if (auto* size = Child<RDWnd2DComboBoxCL>("ScreenSize"))
        size->SetCurSelect(0);
    if (auto* style = Child<RDWnd2DCheckCL>("WindowStyle"))
        style->SetCheckM(false);
    if (auto* frame = Child<RDWnd2DCheckCL>("SkinFrame"))
        frame->SetCheckM(true);
}
