/*
 * Hangs the window under the desktop and lets the "MOBAFriend" script build its content.
 */
#include "Classes/Windows/Moba/MOBAFriendUI.h"

#include "Classes/Windows/Common/WndBuilding.h"
#include "QVGUI/Core/RDUIManagerCL.h"

MOBAFriendUI::MOBAFriendUI(const std::string& name) : RDWnd2DBaseCL(name, RDGetWndDeskTop(), 0)
{
    BuildFromScript(*this, "MOBAFriend");
}
