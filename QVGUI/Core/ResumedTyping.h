// The rule of resumed typing: a modal dialog that interrupts the player's typing hands the key focus back to the field
// when it goes.
#pragma once

#include "QVGUI/Core/WndHandle.h"

#include <optional>
#include <vector>

class ResumedTyping {
public:
    /// The dialog opens while `active` is the active window and `activeEdit` the edit window that takes text. The
    /// player was typing when the field has the key focus, or when the window that opened the dialog, such as the
    /// button tapped after typing, has just taken it from the field. True when it interrupted typing.
    bool OnDialogOpened(const RDWndBaseCL* dialog, RDWndBaseCL* active, const RDWndBaseCL* activeEdit);
    /// The dialog has gone or closed: the field whose typing it interrupted, which is forgotten; none when it
    /// interrupted nothing.
    std::optional<WndHandle<>> TakeField(const RDWndBaseCL* dialog);
    /// `activated` is about to become the active window in place of `active`. The dialog's own windows may take the
    /// key focus, and the button that opened it may let it go; the field that lets it go, or any other window that
    /// takes it, ends the typing. A tap takes the key focus from the field through the windows that hold the control
    /// tapped.
    void OnActivating(const RDWndBaseCL* activated, const WndHandle<>& active, const RDWndBaseCL* activeEdit,
                      const RDWndBaseCL* desktop);
    /// The window is deleted.
    void Forget(const RDWndBaseCL* window);

private:
    struct Interrupted {
        WndHandle<> dialog;
        WndHandle<> field;
    };
    WndHandle<> m_keysTakenFrom;             // the edit field that the active window took the key focus from
    std::vector<Interrupted> m_interrupted;  // until the key focus goes elsewhere
};
