// The rule of the placing of a window that opens: opened by the player's input, it comes over the window that took the
// input; opened by itself (a server's message, a timer), it comes up over the touch-first window, the one that the
// game names to take touches first (its open chat), at the level just over it, where a panel brought to the top
// rises too.
#pragma once

#include <string>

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

private:
    /// Just over the touch-first window, where the windows that open by themselves come up.
    int OpenedLevel(const RDWndBaseCL& desktop) const;
    /// A shown window other than that one has come up over the touch-first window.
    bool StandsOverTouchFirst(const RDWndBaseCL& desktop, const RDWndBaseCL* besides) const;

    std::string m_touchFirstPath;
};
