// The rule of the placing of a window that opens: opened by the player's input, it comes over the window that took the
// input; opened by itself (a server's message, a timer), it comes up over the touch-first window, the one that the
// game names to take touches first (its open chat), at the level just over it, where a panel brought to the top
// rises too. A panel that the game names to open over the others (its menu's) lifts the window that holds it while it
// is shown.
#pragma once

#include "QVGUI/Core/WndHandle.h"

#include <string>
#include <vector>

class RDWndBaseCL;

class OpenedWindowPlacement {
public:
    /// The touch-first window's path below the desktop (GBK, names joined by `\\`); empty for none.
    void SetTouchFirstPath(std::string path) { m_touchFirstPath = std::move(path); }
    RDWndBaseCL* FindTouchFirst(const RDWndBaseCL& desktop, bool shownOnly) const;
    /// `opened` is a window of the desktop; `source` the window that took the input that opened it, null when it
    /// opened by itself. Either comes up over the touch-first window while that is shown or another window stands
    /// over it; one that the player opened also comes over `source`, and one that opened by itself comes to the front
    /// of its level.
    void Place(RDWndBaseCL& opened, const RDWndBaseCL& desktop, bool byPlayer, const RDWndBaseCL* source) const;
    /// A window of the desktop that comes to the top rises to the level of those that opened by themselves, while one
    /// stands there.
    void BringOverOpened(RDWndBaseCL& window, const RDWndBaseCL& desktop) const;

    /// The path below the desktop (GBK, names joined by `\\`) of a panel that belongs to a window beneath those that
    /// the player opens from it, and opens over them; empty for none.
    void SetPanelOverOpenedPath(std::string path) { m_panelPath = std::move(path); }
    /// Follows that panel, once an update: while it is shown, the window of the desktop that holds it stands over the
    /// windows that stood over it, so that the panel is seen and takes the touches on it; once it hides, those come
    /// back over that window, and the windows that opened meanwhile over them.
    void FollowPanelOverOpened(const RDWndBaseCL& desktop);

private:
    /// Just over the touch-first window, where the windows that open by themselves come up.
    int OpenedLevel(const RDWndBaseCL& desktop) const;
    /// A shown window other than that one has come up over the touch-first window.
    bool StandsOverTouchFirst(const RDWndBaseCL& desktop, const RDWndBaseCL* besides) const;
    /// The shown windows of the desktop that stand over that one, from the lowest.
    static std::vector<RDWndBaseCL*> WindowsOver(const RDWndBaseCL& window, const RDWndBaseCL& desktop);
    void RaiseOverWindows(RDWndBaseCL& holder, const RDWndBaseCL& desktop);
    void LowerUnderWindows(const RDWndBaseCL& holder, const RDWndBaseCL& desktop);

    std::string m_touchFirstPath;
    std::string m_panelPath;
    WndHandle<> m_panelHolder;  // the window of the desktop that held the panel at the last update
    bool m_raised = false;
    /// The windows that stood over the holder when the panel opened, from the lowest; they come back over it.
    std::vector<WndHandle<>> m_covered;
};
