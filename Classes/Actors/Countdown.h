// A wait on the logical tick.
#pragma once

#include "Foundation/Core/TickCount.h"

#include <algorithm>
#include <cstdint>

class Countdown {
public:
    void Start(int duration)
    {
        m_startTick = RDGetTickCount();
        m_duration = std::max(duration, 0);
    }
    /// Never shortens the wait.
    void Extend(int duration) { Start(std::max(duration, GetTimeLeft())); }
    void Stop() { m_duration = 0; }

    bool IsRunning() const { return GetTimeLeft() > 0; }
    int GetTimeLeft() const
    {
        // The tick is put back a little whenever it has run ahead of the wall clock.
        return m_duration - std::clamp(static_cast<int32_t>(RDGetTickCount() - m_startTick), 0, m_duration);
    }
    uint32_t GetStartTick() const { return m_startTick; }
    int GetDuration() const { return m_duration; }

private:
    uint32_t m_startTick = 0;
    int m_duration = 0;
};
