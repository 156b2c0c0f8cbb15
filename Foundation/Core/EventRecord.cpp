/*
 * Implements settable events with a flag, a mutex and a condition variable. Setting raises the
 * flag and wakes waiters; a satisfied wait lowers it again only for an auto-reset event, while a
 * manual one stays set until ResetEvent.
 */
#include "Foundation/Core/EventRecord.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

struct EventRecord {
    bool autoReset = false;
    std::condition_variable changed;
    std::mutex mutex;
    bool signalled = false;
};

EventRecord* CreateEvent(bool manualReset, bool initialState)
{
    auto* event = new EventRecord;
    event->autoReset = !manualReset;
    event->signalled = initialState;
    return event;
}

int DestroyEvent(EventRecord* event)
{
    delete event;
    return 0;
}

int SetEvent(EventRecord* event)
{
    // Wakes under the lock: a woken waiter may destroy the event at once.
    const std::lock_guard lock(event->mutex);
    event->signalled = true;
    // One waiter is enough here, because the first to return consumes the signal.
    if (event->autoReset)
        event->changed.notify_one();
    else
        event->changed.notify_all();
    return 0;
}

int ResetEvent(EventRecord* event)
{
    const std::lock_guard lock(event->mutex);
    event->signalled = false;
    return 0;
}

int WaitForEvent(EventRecord* event, uint64_t milliseconds)
{
    // With a zero timeout even the mutex is not waited for, so a busy lock counts as a timeout
    // whatever the flag says.
    std::unique_lock lock(event->mutex, std::defer_lock);
    if (milliseconds != 0)
        lock.lock();
    else if (!lock.try_lock())
        return kWaitTimedOut;

    constexpr uint64_t kLongestTimedWait = uint64_t{1} << 40;  // 35 years, which a deadline in nanoseconds still holds
    const auto isSet = [event] { return event->signalled; };
    if (milliseconds == kWaitForever)
        event->changed.wait(lock, isSet);
    else if (milliseconds != 0)
        event->changed.wait_for(lock, std::chrono::milliseconds(std::min(milliseconds, kLongestTimedWait)), isSet);

    // Tested under the lock for all three kinds of wait, so no other thread can take the signal
    // before it is consumed below.
    if (!event->signalled)
        return kWaitTimedOut;
    if (event->autoReset)
        event->signalled = false;
    return 0;
}
