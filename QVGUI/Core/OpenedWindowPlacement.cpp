/*
 * Decides how high a desktop window stands when it opens, and lifts the window holding a named
 * panel while that panel is shown. Place and BringOverOpened work out a level from the touch-first
 * window and only ever raise a window to it. FollowPanelOverOpened compares the panel's visibility
 * with the last state it acted on, and calls RaiseOverWindows or LowerUnderWindows on a change.
 * Those two share m_covered, filled by the first and emptied by the second.
 */
#include "QVGUI/Core/OpenedWindowPlacement.h"

#include "QVGUI/Core/WndQueries.h"

#include <algorithm>
#include <climits>
#include <tuple>
#include <utility>

using WndQueries::IsVisible;
using WndQueries::IsWithin;
using WndQueries::LevelOf;
using WndQueries::TopLevelOf;

namespace {

/// Where a window of the desktop is drawn and touched among the others: later is over.
std::tuple<int, uint64_t> PlaceOf(const RDWndBaseCL& window)
{
    // Tuples compare from the left, so insertion order decides only between windows of equal z
    // order.
    return {window.GetNode()->GetZOrder(), window.GetNode()->GetInsertionOrder()};
}

}  // namespace

RDWndBaseCL* OpenedWindowPlacement::FindTouchFirst(const RDWndBaseCL& desktop, bool shownOnly) const
{
    // Looked up by path on each call, so no pointer is kept to a window that may have been deleted
    // or made again.
    RDWndBaseCL* layer = m_touchFirstPath.empty() ? nullptr : desktop.GetChildM(m_touchFirstPath);
    return !shownOnly || IsVisible(layer) ? layer : nullptr;
}

void OpenedWindowPlacement::Place(RDWndBaseCL& opened, const RDWndBaseCL& desktop, bool byPlayer,
                                  const RDWndBaseCL* source) const
{
    const RDWndBaseCL* layer = FindTouchFirst(desktop, false);
    const bool layerShown = FindTouchFirst(desktop, true) != nullptr;
    // INT32_MIN means no demand: no level is below it, so the raise further down does not happen.
    // The opened window is left out of the search, or it would count itself as the one standing
    // there.
    int top = layerShown || StandsOverTouchFirst(desktop, &opened) ? OpenedLevel(desktop) : INT32_MIN;
    if (byPlayer) {
        // With the touch-first window at level 10, a source inside it asks for 11, while a source
        // in another window at level 5 asks for 5. A source inside the opened window itself asks
        // for nothing.
        const int overSource = source && !IsWithin(source, &opened)
                                   ? LevelOf(*source, desktop) + (layer && IsWithin(source, layer) ? 1 : 0)
                                   : INT32_MIN;
        // Nor does a window that the player opens from beside the touch-first window come up beneath it.
        const bool overLayer = (layerShown && &opened != layer) || StandsOverTouchFirst(desktop, &opened);
        top = std::max(overLayer ? OpenedLevel(desktop) : INT32_MIN, overSource);
    }
    // A window already at or above the wanted level keeps its z order; nothing is lowered here.
    if (LevelOf(opened, desktop) < top)
        opened.GetNode()->SetZOrder(top);
    else if (!byPlayer)
        opened.GetNode()->BringToFront();
}

void OpenedWindowPlacement::BringOverOpened(RDWndBaseCL& window, const RDWndBaseCL& desktop) const
{
    const int level = OpenedLevel(desktop);
    // Without a touch-first window the level is INT32_MIN and the comparison fails, so the window
    // stays where it is.
    if (window.GetParentM() == &desktop && LevelOf(window, desktop) < level && StandsOverTouchFirst(desktop, &window))
        window.GetNode()->SetZOrder(level);
}

int OpenedWindowPlacement::OpenedLevel(const RDWndBaseCL& desktop) const
{
    // A hidden touch-first window still sets the level, so windows that came up over it are still
    // recognised after it hides.
    const RDWndBaseCL* layer = FindTouchFirst(desktop, false);
    return layer ? LevelOf(*layer, desktop) + 1 : INT32_MIN;
}

bool OpenedWindowPlacement::StandsOverTouchFirst(const RDWndBaseCL& desktop, const RDWndBaseCL* besides) const
{
    const int level = OpenedLevel(desktop);
    // Only the exact level counts: with the touch-first window at 10, a shown window at 11 matches
    // and one at 12 does not.
    return level != INT32_MIN && std::ranges::any_of(desktop.GetChildLstM(), [&](RDWndBaseCL* other) {
               return other != besides && IsVisible(other) && LevelOf(*other, desktop) == level;
           });
}

void OpenedWindowPlacement::FollowPanelOverOpened(const RDWndBaseCL& desktop)
{
    RDWndBaseCL* panel = m_panelPath.empty() ? nullptr : desktop.GetChildM(m_panelPath);
    RDWndBaseCL* holder = panel ? TopLevelOf(panel, &desktop) : nullptr;
    // A holder made again starts with its panel closed.
    if (holder != m_panelHolder.Get()) {
        m_panelHolder = WndHandle<>(holder);
        m_raised = false;
        m_covered.clear();
    }
    const bool open = panel && panel->GetVisibleM();
    // Acts on a change only. Raising again on a later update would record the windows over the
    // already raised holder and lose the original list.
    if (!holder || open == m_raised)
        return;
    if (open)
        RaiseOverWindows(*holder, desktop);
    else
        LowerUnderWindows(*holder, desktop);
}

std::vector<RDWndBaseCL*> OpenedWindowPlacement::WindowsOver(const RDWndBaseCL& window, const RDWndBaseCL& desktop)
{
    std::vector<RDWndBaseCL*> over;
    for (RDWndBaseCL* other : desktop.GetChildLstM()) {
        if (other != &window && other->GetVisibleM() && PlaceOf(*other) > PlaceOf(window))
            over.push_back(other);
    }
    // LowerUnderWindows brings these to the front one by one, so they must come lowest first to
    // keep their order.
    std::ranges::sort(over, {}, [](const RDWndBaseCL* other) { return PlaceOf(*other); });
    return over;
}

void OpenedWindowPlacement::RaiseOverWindows(RDWndBaseCL& holder, const RDWndBaseCL& desktop)
{
    m_raised = true;
    m_covered.clear();
    // Recorded before BringTopM, because afterwards these windows no longer stand over the holder.
    for (const RDWndBaseCL* window : WindowsOver(holder, desktop))
        m_covered.emplace_back(window);
    holder.BringTopM();
}

void OpenedWindowPlacement::LowerUnderWindows(const RDWndBaseCL& holder, const RDWndBaseCL& desktop)
{
    m_raised = false;
    std::vector<RDWndBaseCL*> order;
    // Windows deleted meanwhile drop out here. Those merely hidden stay in, so they are over the
    // holder when they show again.
    for (const WndHandle<>& handle : std::exchange(m_covered, {})) {
        if (RDWndBaseCL* window = handle.Get())
            order.push_back(window);
    }
    for (RDWndBaseCL* opened : WindowsOver(holder, desktop)) {
        if (std::ranges::find(order, opened) == order.end())
            order.push_back(opened);
    }
    // The holder is not moved; the others are lifted past it. With A and B covered at z order 0, C
    // opened since, and the holder at 11, all three get at least 11 and go to the front in turn,
    // giving holder, A, B, C.
    for (RDWndBaseCL* window : order) {
        window->GetNode()->SetZOrder(std::max(window->GetNode()->GetZOrder(), holder.GetNode()->GetZOrder()));
        window->GetNode()->BringToFront();
    }
}
