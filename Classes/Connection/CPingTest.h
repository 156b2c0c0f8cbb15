// Times connections to the two ping hosts of the key settings, for the game server's latency report.
#pragma once

#include "Network/Transport/ISessionManager.h"

#include <cstdint>
#include <map>
#include <string>

class CPingTest {
public:
    static constexpr int kWebPort = 80;

    explicit CPingTest(int port = kWebPort) : m_port(port) {}
    ~CPingTest();

    /// Starts, or starts over, the measurement of one host.
    void Connect(const std::string& host);
    void OnEstablish(SessionHandle session);

    /// In milliseconds; 0 until measured.
    int GetFirstDelay() const { return m_firstDelay; }
    int GetSecondDelay() const { return m_secondDelay; }

private:
    struct Probe {
        SessionHandle session = nullptr;
        uint32_t startTime = 0;
    };

    int m_port;
    int m_firstDelay = 0;
    int m_secondDelay = 0;
    std::map<std::string, Probe> m_probes;  // by host
};
