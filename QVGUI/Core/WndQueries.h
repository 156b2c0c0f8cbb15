// What the routing rules ask of a window and its place in the tree.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

namespace WndQueries {

/// Closed, or inside a closed window. It may wait some frames for its deletion, and must swallow nothing meanwhile.
bool IsClosed(const RDWndBaseCL* window);
/// Closed, or playing its closing effect.
bool IsLeaving(RDWndBaseCL* window);
bool IsVisible(const RDWndBaseCL* window);
/// It and every window that holds it are visible: a field of a hidden panel is not, though its own flag says so.
bool IsOnShow(const RDWndBaseCL* window);
bool IsWithin(const RDWndBaseCL* window, const RDWndBaseCL* ancestor);
/// The window on the desktop that holds this one.
RDWndBaseCL* TopLevelOf(RDWndBaseCL* window, const RDWndBaseCL* desktop);
const RDWndBaseCL* TopLevelOf(const RDWndBaseCL* window, const RDWndBaseCL* desktop);
/// The level at which the window is drawn among the desktop's windows: the order of its branch there.
int LevelOf(const RDWndBaseCL& window, const RDWndBaseCL& desktop);

}  // namespace WndQueries
