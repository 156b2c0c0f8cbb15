// A stretch of time on the steppable clock.
#pragma once

#include "Foundation/Core/SystemUtil.h"

namespace Practice {

class Timer {
public:
    void Start(int64_t milliseconds)
    {
        m_start = SystemUtil::getTime();
        m_length = milliseconds > 0 ? static_cast<uint32_t>(milliseconds) : 0;
    }

    uint32_t Left() const
    {
        const uint32_t passed = SystemUtil::getTime() - m_start;
        return passed < m_length ? m_length - passed : 0;
    }

    /// True also before the first start.
    bool IsOver() const { return Left() == 0; }

private:
    uint32_t m_start = 0;
    uint32_t m_length = 0;
};

}  // namespace Practice
