#include "Classes/Windows/Item/GUITipPanel.h"

#include "Classes/Windows/Common/WndBuilding.h"
#include "QVGUI/Core/RDUIManagerCL.h"

GUITipPanel::GUITipPanel(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y)
    : RDWndDlg(std::move(name), parent, imageId, x, y)
{
    BuildFromScript(*this, kName);
    RDGetUIManager()->PushPopUpDialogM(this);
}
