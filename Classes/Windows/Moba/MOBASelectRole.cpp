/*
 * Builds the window from the "MOBASelectRole" script, under the UI manager's root window rather
 * than the desktop.
 */
#include "Classes/Windows/Moba/MOBASelectRole.h"

#include "Classes/Windows/Common/WndBuilding.h"
#include "QVGUI/Core/RDUIManagerCL.h"

MOBASelectRole::MOBASelectRole(const std::string& name) : RDWnd2DBaseCL(name, RDGetUIManager()->GetRootWnd(), 0)
{
    BuildFromScript(*this, "MOBASelectRole");
}
