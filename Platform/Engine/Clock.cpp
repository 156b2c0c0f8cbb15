/*
 * Gives either the system's time or a frozen one that moves by hand, chosen by an atomic flag on
 * each call.
 */
#include "Platform/Engine/Clock.h"

#include <atomic>
#include <chrono>

namespace Engine::Clock {
namespace {

std::atomic<bool> g_frozen = false;
std::atomic<int64_t> g_frozenTime = 0;

int64_t SystemMilliseconds()
{
    using namespace std::chrono;
    // Taken once, at the first call; later changes to the system's time therefore have no effect.
    static const auto offset = system_clock::now().time_since_epoch() - steady_clock::now().time_since_epoch();
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch() + offset).count();
}

}  // namespace

int64_t Milliseconds()
{
    return g_frozen ? g_frozenTime.load() : SystemMilliseconds();
}

void Freeze(int64_t milliseconds)
{
    // Stored before the flag, so no thread sees the clock frozen at an older time.
    g_frozenTime = milliseconds;
    g_frozen = true;
}

void Advance(int64_t milliseconds)
{
    g_frozenTime += milliseconds;
}

void Unfreeze()
{
    g_frozen = false;
}

bool IsFrozen()
{
    return g_frozen;
}

}  // namespace Engine::Clock
