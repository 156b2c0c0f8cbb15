/*
 * Forwards a wait object's calls to an event that its implementation owns, and keeps one
 * registered id per object, with 0 standing for none.
 */
#include "Foundation/Core/WaitObject.h"

#include "Foundation/Core/EventRecord.h"

namespace {

class psxWaitObjectImpl final : public WaitObjectImpl {
public:
    bool Wait(uint32_t milliseconds) override { return WaitForEvent(m_event.get(), milliseconds) == 0; }
    void Notify() override { SetEvent(m_event.get()); }
    void Reset() override { ResetEvent(m_event.get()); }

private:
    std::unique_ptr<EventRecord, int (*)(EventRecord*)> m_event{CreateEvent(false, false), &DestroyEvent};
};

}  // namespace

WaitObject::WaitObject() : m_impl(std::make_unique<psxWaitObjectImpl>()) {}

bool WaitObject::RegisterID(int id)
{
    // Passing 0 succeeds but registers nothing, so the next call can still set an id.
    if (m_id != 0)
        return false;
    m_id = id;
    return true;
}
