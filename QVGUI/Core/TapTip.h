// The rule of tap tips: a press and a release in one place show the tip of the element under them.
#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "QVGUI/Core/WndHandle.h"
#include "QVGUI/Core/WndMessage.h"

class RDWnd2DBaseCL;

class TapTip {
public:
    /// How far a finger may stray between its press and its release for a tap.
    static constexpr int kSlack = 25;

    /// Follows the first touch; true when the message is the release that ends a tap. `shownDialog` is the modal
    /// dialog on show before the message was routed: a dialog that the press closes still hides what lay under it.
    bool Track(const WndMsg& msg, const WndHandle<>& shownDialog);
    /// The element whose tip the tap that has just ended at the point shows, or null. The windows drawn over `taker`,
    /// the desktop's window that took the tap, let it through, so an element of theirs counts first; those under it
    /// are hidden by it. A modal dialog hides everything else, and a tap that closed it shows nothing.
    RDWnd2DBaseCL* FindOwner(RDPoint point, RDWndBaseCL& desktop, const RDWndBaseCL* taker) const;

private:
    RDPoint m_start;
    bool m_moved = true;
    WndHandle<> m_dialog;  // the modal dialog that was on show when the tap began
};
