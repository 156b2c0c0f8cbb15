// Runs callbacks on the main thread at the start of a frame: after a time, repeatedly, or on behalf of another thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A timer is known by its owner and a key; scheduling that pair again replaces it. The timers of a node (given as a
/// Node*) end when it is destroyed or removed with cleanup; any other owner cancels its own.
class Scheduler {
public:
    static Scheduler& Get();

    /// At most once a frame; an interval of 0 is every frame. The callback gets the seconds since it last ran.
    void Every(const void* owner, std::string_view key, float seconds, std::function<void(float)> callback);
    void After(const void* owner, std::string_view key, float seconds, std::function<void()> callback);
    bool IsScheduled(const void* owner, std::string_view key) const;
    bool HasTimers(const void* owner) const { return m_byOwner.contains(owner); }
    void Cancel(const void* owner, std::string_view key);
    void CancelAll(const void* owner);

    /// Runs the function in the next frame, in the order of posting. The one member that any thread may call.
    void Post(std::function<void()> function);

    /// Runs the timers that are due by the clock, oldest first, and then what was posted. The main loop calls it.
    void Update();
    /// Drops every timer and everything posted.
    void Clear();

private:
    struct Timer;
    using TimerPtr = std::shared_ptr<Timer>;

    Scheduler() = default;
    void Add(const void* owner, std::string_view key, float seconds, bool repeats, std::function<void(float)> callback);
    void RunTimers();
    std::vector<std::function<void()>> TakePosted();

    std::vector<TimerPtr> m_timers;  ///< cancelled ones stay until the next update
    std::unordered_map<const void*, std::map<std::string, TimerPtr, std::less<>>> m_byOwner;
    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace Engine
