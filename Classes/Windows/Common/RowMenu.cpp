/*
 * Keeps at most one menu behind a handle: Adopt closes the old one before it attaches and stores
 * the next.
 */
#include "Classes/Windows/Common/RowMenu.h"

#include "QVGUI/Core/RDUIManagerCL.h"

void RowMenuBase::Adopt(DesktopMenu* menu)
{
    Close();
    // The desktop places it, at the pointer.
    menu->AttachNode(kZOrder);
    m_menu = WndHandle<DesktopMenu>(menu);
}

void RowMenuBase::Close()
{
    DesktopMenu* menu = m_menu.GetLive();
    if (!menu)
        return;
    // Another menu open on the desktop is left alone.
    if (RDUIManagerCL* ui = RDGetUIManager(); ui && ui->GetPopupMenu() == menu)
        ui->SetPopupMenu(nullptr, true);
    menu->CloseM();
    m_menu.Reset();
}
