// The hook that the engine calls at the end of every pass of its loop. It keeps the network going.
#pragma once

#include <cstdint>

class TimerBaseCL {
public:
    TimerBaseCL();

    void OnTimer();

private:
    uint32_t m_lastKeepAlive;
};
