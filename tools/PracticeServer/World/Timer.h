// A stretch of time on the steppable clock.
#pragma once

#include "Foundation/Core/SystemUtil.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace Practice {

class Timer {
public:
    void Start(int64_t milliseconds)
    {
        m_start = SystemUtil::getTime();
        m_length = milliseconds > 0 ? static_cast<uint32_t>(milliseconds) : 0;
        m_endsAt.reset();
    }

    uint32_t Left() const
    {
        const uint32_t passed = SystemUtil::getTime() - m_start;
        return passed < m_length ? m_length - passed : 0;
    }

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
    uint32_t m_start = 0;
    uint32_t m_length = 0;
    mutable std::optional<int64_t> m_endsAt;  // once reckoned
};

}  // namespace Practice
