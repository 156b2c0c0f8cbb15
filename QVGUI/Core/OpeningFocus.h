// The rule of the opening field: a dialog that asks for text gives the keys to its first field as soon as it is on
// show, so that the player types at once, unless one of its own fields has them already.
#pragma once

#include "QVGUI/Core/WndHandle.h"

#include <vector>

class OpeningFocus {
public:
    /// The dialog has opened, or come on show again: a modal dialog, or a window that asks for text
    /// (RDWnd2DBaseCL::SetAsksForText).
    void OnOpened(const RDWndBaseCL* dialog);
    /// The field that has the keys now: `active` when it is a field of the dialog, else the dialog's first field;
    /// null when nothing opened. Each dialog is answered for once, when it is on show; one that is not yet waits.
    RDWndBaseCL* TakeField(const RDWndBaseCL* active);

    /// The first field of the window, in the order of its children, that is on show and takes typing; null for none.
    static RDWndBaseCL* FirstField(RDWndBaseCL& window);

private:
    std::vector<WndHandle<>> m_opened;
};
