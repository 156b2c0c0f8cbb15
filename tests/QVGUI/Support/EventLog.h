// Writes down the events of windows in the order of their raising.
#pragma once

#include "QVGUI/Core/RDWndBaseCL.h"

class EventLog {
public:
    /// Takes the place of the window's native handlers for those events. The window may outlive the log.
    void Watch(RDWndBaseCL* window, std::initializer_list<WndEvent> events);
    /// What came since the last call, as "ok:1001 ok:1002": the watched window's name, then the event's number.
    std::string Take() { return std::exchange(m_state->text, {}); }
    const EventDataD& Last() const { return m_state->last; }

private:
    struct State {
        std::string text;
        EventDataD last;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};
