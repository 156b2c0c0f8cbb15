/*
 * Hooks in handlers that co-own the state they write to, so it stays alive as long as one of them
 * does.
 */
#include "tests/QVGUI/Support/EventLog.h"

#include "Foundation/Text/Format.h"

void EventLog::Watch(RDWndBaseCL* window, std::initializer_list<WndEvent> events)
{
    for (const WndEvent id : events) {
        window->SetEventM(id, [state = m_state, entry = Format("%s:%d", window->GetIDM(), id)](EventDataD& event) {
            state->text += state->text.empty() ? entry : " " + entry;
            state->last = event;
        });
    }
}
