// A stretch of time on the steppable clock.
#pragma once

#include "Platform/Engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

namespace Practice {

class Timer {
public:
    // On the clock's full milliseconds, not the 32-bit ticks, which wrap every 49.7 days: a kept time may be longer,
    // and a timer that ended must stay over however long it is left alone.
    void Start(int64_t milliseconds)
    {
        m_end = Engine::Clock::Milliseconds() + std::max<int64_t>(milliseconds, 0);
        m_endsAt.reset();
    }

    /// Milliseconds.
    int64_t Left() const { return std::max<int64_t>(m_end - Engine::Clock::Milliseconds(), 0); }

    /// True also before the first start.
    bool IsOver() const { return Left() == 0; }

    /// When it ends, on the wall clock, to the second: what the world's file keeps of it. Reckoned when first asked
    /// after it starts, and the same from then on, whatever the clocks do meanwhile: kept again, it is as it was.
    int64_t EndsAt() const
    {
        if (!m_endsAt) {
            const int64_t now =
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                    .count();
            m_endsAt = (now + (Left() + 999) / 1000) * 1000;
        }
        return *m_endsAt;
    }
    void EndAt(int64_t wallMs)
    {
        const int64_t now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        Start(wallMs - now);
        m_endsAt = wallMs;
    }

private:
    int64_t m_end = 0;                        // on the steppable clock
    mutable std::optional<int64_t> m_endsAt;  // once reckoned
};

}  // namespace Practice
