/*
 * Answers questions about a window's state and place by walking up its parents, caching and
 * changing nothing, so an answer holds only for the tree at the moment of the call.
 */
#include "QVGUI/Core/WndQueries.h"

#include <climits>

namespace WndQueries {

bool IsClosed(const RDWndBaseCL* window)
{
    // Null counts as not closed, which ends the recursion above the root.
    return window && (!window->IsLiveM() || IsClosed(window->GetParentM()));
}

bool IsLeaving(RDWndBaseCL* window)
{
    // The window must not be null here, unlike in IsClosed.
    const RDWnd2DBaseCL* window2D = window->As2D();
    return IsClosed(window) || (window2D && window2D->IsClosing());
}

bool IsVisible(const RDWndBaseCL* window)
{
    return window && window->GetVisibleM() && !IsClosed(window);
}

bool IsOnShow(const RDWndBaseCL* window)
{
    if (!window || IsClosed(window))
        return false;
    for (; window; window = window->GetParentM()) {
        if (!window->GetVisibleM())
            return false;
    }
    return true;
}

bool IsWithin(const RDWndBaseCL* window, const RDWndBaseCL* ancestor)
{
    // The walk starts at the window itself, so a window is within itself.
    for (; window; window = window->GetParentM()) {
        if (window == ancestor)
            return true;
    }
    return false;
}

RDWndBaseCL* TopLevelOf(RDWndBaseCL* window, const RDWndBaseCL* desktop)
{
    while (window && window->GetParentM() && window->GetParentM() != desktop)
        window = window->GetParentM();
    // Null for the desktop itself and for a window outside it.
    return window && window->GetParentM() == desktop ? window : nullptr;
}

const RDWndBaseCL* TopLevelOf(const RDWndBaseCL* window, const RDWndBaseCL* desktop)
{
    return TopLevelOf(const_cast<RDWndBaseCL*>(window), desktop);
}

int LevelOf(const RDWndBaseCL& window, const RDWndBaseCL& desktop)
{
    const Engine::Node* node = window.GetNode();
    while (node && node->GetParent() != desktop.GetNode())
        node = node->GetParent();
    // A window outside the desktop's branches gets the lowest possible level.
    return node ? node->GetZOrder() : INT32_MIN;
}

}  // namespace WndQueries
