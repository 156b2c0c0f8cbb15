/*
 * Gives each menu entry one index for both its text and its action: entry 2 shows text 11052, and
 * a click passes m_lParam on as the item, or does nothing without a market window.
 */
#include "Classes/Windows/Trade/DealerWndMenu.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Trade/DealerWnd.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

/// Item i shows text kFirstItemText + i.
constexpr int kFirstItemText = 11050;

}  // namespace

DealerWndMenu::DealerWndMenu(const std::string& name) : DesktopMenu(name, kItemImage)
{
    for (int item = 0; item < kItemCount; ++item)
        AddMenuItem(item, Text(kFirstItemText + item));
}

void DealerWndMenu::OnMenuItemClick(const EventDataD& event)
{
    if (DealerWnd* window = GetWnd<DealerWnd>())
        window->OnMenuItemClick(static_cast<int>(event.m_lParam));
}
