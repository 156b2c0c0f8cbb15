// The rule of the default button: Enter in a box (a modal dialog, or a window that asks for text) presses its default
// button, the one marked active, as a tap on it would. A box that has an Enter of its own keeps it, and so does the
// field that has the keys, unless it lies beneath the modal dialog on top: the UI manager then leaves it out.
#pragma once

#include "QVGUI/Core/WndHandle.h"
#include "QVGUI/Core/WndMessage.h"

#include <vector>

class EnterConfirms {
public:
    static bool IsEnter(int key) { return key == kKeyEnter || key == kKeyKeypadEnter; }

    /// A modal dialog has opened. `uninvited`: it came by itself (a server's message, a timer) while the player was
    /// typing in a field elsewhere, so the Enter that he meant for that field must not answer it, unless it is a notice
    /// that Escape closes too, which Enter only dismisses.
    void OnDialogOpened(const RDWndBaseCL* dialog, bool uninvited);
    /// The box asks a question, which waits for a tap when it came by itself, though Escape closes it too.
    void SetAsksQuestion(const RDWndBaseCL* box, bool asks);
    /// A key message, before it is routed: the button that it presses, or null for a message that goes its usual
    /// way. `box` holds the window that the key goes to, `receiver`. Only a press that begins while the box is on show
    /// counts: the keys that the system repeats while Enter is held down answer no box that the press opened.
    RDWndBaseCL* Pressed(const WndMsg& msg, RDWndBaseCL* box, const RDWndBaseCL* receiver);

    /// The box's default button that is on show, enabled and takes messages; null for none.
    static RDWndBaseCL* DefaultButtonOf(RDWndBaseCL& box);
    /// Acts as a tap on the button: its release, else its click.
    static void Press(RDWndBaseCL& button);

private:
    bool m_held = false;                   // Enter is down
    std::vector<WndHandle<>> m_uninvited;  // boxes that Enter does not answer
    std::vector<WndHandle<>> m_questions;  // boxes that close by escape and yet are no notices
};
