#include "Classes/Windows/Hud/MenuWnd.h"

#include "Classes/Windows/Common/WndBuilding.h"
#include "Platform/Engine/Node.h"

#include <algorithm>
#include <tuple>

namespace {

/// Where a window of the desktop is drawn and touched among the others: later is over.
std::tuple<int, uint64_t> PlaceOf(const RDWndBaseCL& window)
{
    return {window.GetNode()->GetZOrder(), window.GetNode()->GetInsertionOrder()};
}

}  // namespace

MenuWnd::MenuWnd(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    // The size stays the script's: one that spanned the button and its panel would take the touches around them.
    BuildFromScript(*this, "MenuWnd");
}

/// The panel belongs to the interface, under the windows that the player has opened from it; while it is open, the
/// interface stands over them, so that the panel is seen and takes the touches on it.
void MenuWnd::UpDatedataM()
{
    const RDWndBaseCL* panel = FindChild("MenuPanel");
    const bool open = panel && panel->GetVisibleM();
    if (open != m_raised && GetParentM()) {
        if (open)
            RaiseOverWindows(*GetParentM());
        else
            LowerUnderWindows(*GetParentM());
    }
    GameWnd::UpDatedataM();
}

/// The shown windows of the desktop that stand over the interface, from the lowest.
std::vector<RDWndBaseCL*> MenuWnd::WindowsOver(const RDWndBaseCL& hud)
{
    std::vector<RDWndBaseCL*> over;
    if (const RDWndBaseCL* desktop = hud.GetParentM()) {
        for (RDWndBaseCL* window : desktop->GetChildLstM()) {
            if (window != &hud && window->GetVisibleM() && PlaceOf(*window) > PlaceOf(hud))
                over.push_back(window);
        }
    }
    std::ranges::sort(over, {}, [](const RDWndBaseCL* window) { return PlaceOf(*window); });
    return over;
}

void MenuWnd::RaiseOverWindows(RDWndBaseCL& hud)
{
    m_raised = true;
    m_covered.clear();
    for (const RDWndBaseCL* window : WindowsOver(hud))
        m_covered.emplace_back(window);
    hud.BringTopM();
}

/// The covered windows come back over the interface, and those that opened from the panel over them.
void MenuWnd::LowerUnderWindows(const RDWndBaseCL& hud)
{
    m_raised = false;
    std::vector<RDWndBaseCL*> order;
    for (const WndHandle<>& handle : std::exchange(m_covered, {})) {
        if (RDWndBaseCL* window = handle.Get())
            order.push_back(window);
    }
    for (RDWndBaseCL* opened : WindowsOver(hud)) {
        if (std::ranges::find(order, opened) == order.end())
            order.push_back(opened);
    }
    for (RDWndBaseCL* window : order) {
        window->GetNode()->SetZOrder(std::max(window->GetNode()->GetZOrder(), hud.GetNode()->GetZOrder()));
        window->GetNode()->BringToFront();
    }
}
