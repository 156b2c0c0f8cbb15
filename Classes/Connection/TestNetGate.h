// One probe of one gate: how fast it answers, and how loaded it says it is.
#pragma once

#include "Network/Transport/ISessionManager.h"

#include <cstdint>
#include <string>
#include <string_view>

class TestNetGate {
public:
    enum class Status { NotStarted = 0, HandshakeSent = 1, Finished = 3 };

    /// Time and overload until they are known.
    static constexpr uint32_t kUnmeasured = 10'000'000;

    void SetConnectGateInfo(const std::string& host, int port, int handshakeValue, bool backup);

    // A game gate is timed from the handshake to its reply.
    void Run();
    void OnEstablish();
    void OnRecvData(std::string_view body);

    // A payment gate is timed from the start of the connect to its greeting.
    void PayGateRun();
    void OnPayGateEstablish();
    void OnPayRecvData();

    void Disconect();

    SessionHandle GetCurrentSession() const { return m_session; }
    Status GetConnectStatus() const { return m_status; }
    bool IsFinished() const { return m_status == Status::Finished; }
    /// In percent.
    uint32_t GetGateOverload() const { return m_overload; }
    bool GetIsBackupSvr() const { return m_backup; }
    const std::string& GetIP() const { return m_host; }
    int GetPort() const { return m_port; }
    /// The measured milliseconds with the gate's own correction, never below 0.
    int GetConnectTick() const;

private:
    void Step(uint32_t timeoutMs);
    void FinishAnswered(int32_t correction);

    uint32_t m_connectTime = kUnmeasured;
    uint32_t m_overload = kUnmeasured;
    SessionHandle m_session = nullptr;
    std::string m_host;
    int m_port = 0;
    int m_handshakeValue = 0;
    bool m_backup = false;
    uint32_t m_startTime = 0;
    int32_t m_correction = 0;
    Status m_status = Status::NotStarted;
};
