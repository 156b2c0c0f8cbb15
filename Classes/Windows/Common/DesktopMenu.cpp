#include "Classes/Windows/Common/DesktopMenu.h"

#include "QVGUI/Core/RDUIManagerCL.h"

DesktopMenu::DesktopMenu(const std::string& name, uint32_t itemImage)
    : RDWnd2DPopupMenuCL(name, RDGetWndDeskTop()), m_itemImage(itemImage)
{
    // Taps come after construction, so the derived menu's handler is the one called.
    SetEventM(WndEvent::MenuItemClick, [this](EventDataD& event) { OnMenuItemClick(event); });
}
