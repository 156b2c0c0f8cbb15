#include "QVGUI/Core/OpenedWindowPlacement.h"

#include "QVGUI/Core/WndQueries.h"

#include <algorithm>
#include <climits>

using WndQueries::IsVisible;
using WndQueries::IsWithin;
using WndQueries::LevelOf;

RDWndBaseCL* OpenedWindowPlacement::FindTouchFirst(const RDWndBaseCL& desktop, bool shownOnly) const
{
    RDWndBaseCL* layer = m_touchFirstPath.empty() ? nullptr : desktop.GetChildM(m_touchFirstPath);
    return !shownOnly || IsVisible(layer) ? layer : nullptr;
}

void OpenedWindowPlacement::Place(RDWndBaseCL& opened, const RDWndBaseCL& desktop, bool byPlayer,
                                  const RDWndBaseCL* source) const
{
    const RDWndBaseCL* layer = FindTouchFirst(desktop, false);
    const bool layerShown = FindTouchFirst(desktop, true) != nullptr;
    int top = layerShown || StandsOverTouchFirst(desktop, &opened) ? OpenedLevel(desktop) : INT32_MIN;
    if (byPlayer) {
        const int overSource = source && !IsWithin(source, &opened)
                                   ? LevelOf(*source, desktop) + (layer && IsWithin(source, layer) ? 1 : 0)
                                   : INT32_MIN;
        // Nor does a window that the player opens from beside the touch-first window come up beneath it.
        const bool overLayer = (layerShown && &opened != layer) || StandsOverTouchFirst(desktop, &opened);
        top = std::max(overLayer ? OpenedLevel(desktop) : INT32_MIN, overSource);
    }
    if (LevelOf(opened, desktop) < top)
        opened.GetNode()->SetZOrder(top);
    else if (!byPlayer)
        opened.GetNode()->BringToFront();
}

void OpenedWindowPlacement::BringOverOpened(RDWndBaseCL& window, const RDWndBaseCL& desktop) const
{
    const int level = OpenedLevel(desktop);
    if (window.GetParentM() == &desktop && LevelOf(window, desktop) < level && StandsOverTouchFirst(desktop, &window))
        window.GetNode()->SetZOrder(level);
}

int OpenedWindowPlacement::OpenedLevel(const RDWndBaseCL& desktop) const
{
    const RDWndBaseCL* layer = FindTouchFirst(desktop, false);
    return layer ? LevelOf(*layer, desktop) + 1 : INT32_MIN;
}

bool OpenedWindowPlacement::StandsOverTouchFirst(const RDWndBaseCL& desktop, const RDWndBaseCL* besides) const
{
    const int level = OpenedLevel(desktop);
    return level != INT32_MIN && std::ranges::any_of(desktop.GetChildLstM(), [&](RDWndBaseCL* other) {
               return other != besides && IsVisible(other) && LevelOf(*other, desktop) == level;
           });
}
