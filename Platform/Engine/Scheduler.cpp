/*
 * Keeps a timer in two places: m_timers, which sets the order of running, and m_byOwner, which
 * finds it by owner and key. Cancelling takes it out of the second and flags it; the next Update
 * drops it from the first. Only the posted functions are under the mutex.
 */
#include "Platform/Engine/Scheduler.h"

#include "Platform/Engine/Clock.h"

#include <cmath>
#include <utility>

namespace Engine {

struct Scheduler::Timer {
    const void* owner;
    std::string key;
    std::function<void(float)> callback;
    bool repeats;
    int64_t interval;
    int64_t lastRun;
    int64_t due;
    bool cancelled = false;
};

Scheduler& Scheduler::Get()
{
    // Never destroyed: nodes that static objects hold cancel their timers as late as at exit.
    static auto& scheduler = *new Scheduler;
    return scheduler;
}

void Scheduler::Every(const void* owner, std::string_view key, float seconds, std::function<void(float)> callback)
{
    Add(owner, key, seconds, true, std::move(callback));
}

void Scheduler::After(const void* owner, std::string_view key, float seconds, std::function<void()> callback)
{
    Add(owner, key, seconds, false, [callback = std::move(callback)](float) { callback(); });
}

void Scheduler::Add(const void* owner, std::string_view key, float seconds, bool repeats,
                    std::function<void(float)> callback)
{
    // emplace leaves an existing key alone, so the old timer has to go first.
    Cancel(owner, key);
    const int64_t now = Clock::Milliseconds();
    const int64_t interval = std::llround(seconds * 1000.0);
    m_timers.push_back(std::make_shared<Timer>(
        Timer{owner, std::string(key), std::move(callback), repeats, interval, now, now + interval}));
    m_byOwner[owner].emplace(key, m_timers.back());
}

bool Scheduler::IsScheduled(const void* owner, std::string_view key) const
{
    const auto timers = m_byOwner.find(owner);
    return timers != m_byOwner.end() && timers->second.contains(key);
}

void Scheduler::Cancel(const void* owner, std::string_view key)
{
    const auto timers = m_byOwner.find(owner);
    if (timers == m_byOwner.end())
        return;
    const auto timer = timers->second.find(key);
    if (timer == timers->second.end())
        return;
    // RunTimers may be looping over a copy that still holds this timer; the flag makes it skip it.
    timer->second->cancelled = true;
    timers->second.erase(timer);
    // HasTimers looks only for the owner's entry, so an empty one may not stay.
    if (timers->second.empty())
        m_byOwner.erase(timers);
}

void Scheduler::CancelAll(const void* owner)
{
    if (const auto timers = m_byOwner.extract(owner)) {
        for (const auto& [key, timer] : timers.mapped())
            timer->cancelled = true;
    }
}

void Scheduler::Post(std::function<void()> function)
{
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(function));
}

void Scheduler::Update()
{
    RunTimers();
    for (const auto& function : TakePosted())
        function();
}

void Scheduler::RunTimers()
{
    // Callbacks, and the destructors of what they hold, may schedule and cancel: both only ever run from this copy.
    const std::vector<TimerPtr> timers = m_timers;
    const int64_t now = Clock::Milliseconds();
    for (const TimerPtr& timer : timers) {
        if (timer->cancelled || now < timer->due)
            continue;
        // Before the callback, which may schedule the same key again: cancelling afterwards would
        // end the new timer.
        if (!timer->repeats)
            Cancel(timer->owner, timer->key);
        // Keeps the beat, but does not make up for a stall.
        timer->due = timer->interval + (timer->due + timer->interval > now ? timer->due : now);
        // With an interval of 100 and a due time of 1000, running at 1030 sets the next to 1100,
        // and running at 1250 sets it to 1350.
        timer->callback((now - std::exchange(timer->lastRun, now)) / 1000.0f);
    }
    // Keeps the erased timers alive until m_timers is whole again, since destroying a callback may
    // reach back into the scheduler.
    const std::vector<TimerPtr> held = m_timers;
    std::erase_if(m_timers, [](const TimerPtr& timer) { return timer->cancelled; });
}

std::vector<std::function<void()>> Scheduler::TakePosted()
{
    const std::lock_guard lock(m_postedMutex);
    // The functions run after the lock is released, so they may call Post; what they post waits
    // for the next update.
    return std::exchange(m_posted, {});
}

void Scheduler::Clear()
{
    const auto timers = std::exchange(m_timers, {});
    for (const TimerPtr& timer : timers)
        timer->cancelled = true;
    m_byOwner.clear();
    TakePosted();
}

}  // namespace Engine
