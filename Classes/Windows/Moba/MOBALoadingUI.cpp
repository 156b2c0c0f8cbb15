/*
 * Opens the window under the desktop and takes its controls from the "MOBALoadingUI" script.
 */
#include "Classes/Windows/Moba/MOBALoadingUI.h"

#include "Classes/Windows/Common/WndBuilding.h"
#include "QVGUI/Core/RDUIManagerCL.h"

MOBALoadingUI::MOBALoadingUI(const std::string& name) : RDWnd2DBaseCL(name, RDGetWndDeskTop(), 0)
{
    BuildFromScript(*this, "MOBALoadingUI");
}
