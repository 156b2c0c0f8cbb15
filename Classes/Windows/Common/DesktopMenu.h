// A popup menu on the desktop whose items share one picture and whose taps reach `OnMenuItemClick`.
#pragma once

#include "QVGUI/Controls/RDWnd2DPopupMenuCL.h"

#include <string>

class DesktopMenu : public RDWnd2DPopupMenuCL {
public:
    virtual void OnMenuItemClick(const EventDataD& event) = 0;

protected:
    DesktopMenu(const std::string& name, uint32_t itemImage);

    /// A top-level item without an icon.
    void AddMenuItem(int item, const std::string& text) { AddItem(item, text, 0, -1, m_itemImage); }

private:
    uint32_t m_itemImage;
};
