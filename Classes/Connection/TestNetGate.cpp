/*
 * Takes one gate through connecting, answering and disconnecting, and keeps the time it took. Run
 * or PayGateRun must be called repeatedly: the first call connects, later ones watch the timeout.
 * The network events do the rest, and each ending passes to Finished, after which further steps do
 * nothing.
 */
#include "Classes/Connection/TestNetGate.h"

#include "Classes/Connection/CNetMgr.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/SystemUtil.h"
#include "Network/Transport/Handshake.h"

#include <algorithm>
#include <limits>

namespace {

constexpr uint32_t kPayGateTimeoutMs = 3000;
constexpr uint32_t kAssumedPayGateLoad = 50;

}  // namespace

void TestNetGate::SetConnectGateInfo(const std::string& host, int port, int handshakeValue, bool backup)
{
    m_host = host;
    m_port = port;
    m_handshakeValue = handshakeValue;
    m_backup = backup;
}

void TestNetGate::Run()
{
    Step(CNetMgr::kGateTimeoutMs);
}

void TestNetGate::PayGateRun()
{
    Step(kPayGateTimeoutMs);
}

void TestNetGate::Step(uint32_t timeoutMs)
{
    if (IsFinished())
        return;
    const uint32_t now = SystemUtil::getTime();
    if (!m_session) {
        m_session = CNetMgr::GetInstance()->TestConnectToServer(m_host, m_port);
        m_startTime = now;
        // A connect that fails at once leaves the time at kUnmeasured.
        if (!m_session)
            m_status = Status::Finished;
    } else if (now - m_startTime > timeoutMs) {
        // A timeout records the time waited: with a limit of 3000, a step at 3000 ms still waits
        // and one at 3016 stores 3016.
        m_connectTime = now - m_startTime;
        Disconect();
    }
}

void TestNetGate::OnEstablish()
{
    const std::string handshake = HandshakeRequest{.value = m_handshakeValue}.ToPacket();
    CNetMgr::GetInstance()->SendBuffer(m_session, handshake.data(), static_cast<int>(handshake.size()));
    m_status = Status::HandshakeSent;
    // The clock starts again here, so connecting is not part of the measured time, and the timeout
    // also counts anew.
    m_startTime = SystemUtil::getTime();
    RDLog("Test On Establish:%p  %s : %llu", m_session.GetNumber(), m_host, m_startTime);
}

void TestNetGate::OnRecvData(std::string_view body)
{
    const auto reply = HandshakeReply::FromBody(body);
    if (m_status != Status::HandshakeSent || !reply)
        return;
    // A refusal does not finish the probe; it stays open until Step reaches the timeout.
    if (reply->result != 0) {
        RDLog("Test eEstablish 网络连接握手失败%d", reply->result);
        return;
    }
    // Read now, because FinishAnswered clears m_session before the last log line needs it.
    const uint64_t session = m_session.GetNumber();
    m_overload = reply->overload;
    FinishAnswered(reply->correction);
    RDLog("Test  eEstablish 测试网络延时: %s:%d  连接时间：%d  网关配置修正延时：%d  网关负载：%d", m_host, m_port,
          m_connectTime, m_correction, m_overload);
    RDLog("Test  eEstablish 测试连接断开:%p  %s : %d", session, m_host, m_port);
}

void TestNetGate::OnPayGateEstablish()
{
    m_overload = kAssumedPayGateLoad;
}

void TestNetGate::OnPayRecvData()
{
    FinishAnswered(0);
}

void TestNetGate::FinishAnswered(int32_t correction)
{
    // A time of 0 would make the gate no candidate.
    m_connectTime = std::max(SystemUtil::getTime() - m_startTime, 1u);
    m_correction = correction;
    Disconect();
}

void TestNetGate::Disconect()
{
    if (m_session)
        CNetMgr::GetInstance()->Disconnect(m_session);
    m_session = nullptr;
    // Needed along with the cleared session, or the next Step would find no session and connect
    // again.
    m_status = Status::Finished;
}

int TestNetGate::GetConnectTick() const
{
    // Added in 64 bits because the correction can be negative: 40 ms with a correction of -60
    // gives -20, which is clamped to 0.
    const int64_t tick = int64_t{m_connectTime} + m_correction;
    return static_cast<int>(std::clamp<int64_t>(tick, 0, std::numeric_limits<int>::max()));
}
