// Probing the gates of the server list and choosing one.
#include "Classes/App/GameStatus.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Connection/CPingTest.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>

namespace {

/// A gate's port of the settings; one that is no port reads as 0, where no gate answers, so that the gate counts as
/// down.
int PortOf(const std::string& text)
{
    return StringHelper::ParseNumber<uint16_t>(text).value_or(0);
}

// Loads, in percent
constexpr uint32_t kGoodEnoughLoad = 80;  // the first gate below this ends the test
// A gate above this load is only a fallback.
constexpr uint32_t kCrowdedLoad = 95;
// A gate at this load or above is never chosen, not even as a fallback.
constexpr uint32_t kFullLoad = 100;

// 4800 ms: a gate that took longer to connect counts as full.
constexpr int kTooSlowMs = CNetMgr::kGateTimeoutMs - 200;
constexpr int kFastestTickCeilingMs = 10000;
constexpr int kNearlyAsFastMs = 70;

struct NetTestData {
    int index;
    int tick;
    uint32_t overload;
    bool backup;
};

/// The earliest of equals; -1 when all are full.
int LeastLoaded(const std::vector<NetTestData>& gates)
{
    const auto best = std::ranges::min_element(gates, {}, &NetTestData::overload);
    return best != gates.end() && best->overload < kFullLoad ? best->index : -1;
}

void ShowNoGateBox()
{
    RDGuiUpDatedataM();
    constexpr int kTextNoGate = 28;
    MessageBoxCL::SetNeedShow(MessageBoxCL::kReconnect, false);
    MessageBoxCL::Show(Text(kTextNoGate), MessageBoxCL::kReconnect, MessageBoxCL::kOkCancel, MessageBoxCL::kNetName)
        ->SetMessageStrParam(MessageBoxCL::kServerListParam);
}

}  // namespace

// Takes the least loaded among the gates that are nearly as fast as the fastest. With ticks of
// 100, 160 and 200 ms and loads of 90, 40 and 10, the limit is 170 ms: the third gate drops to the
// fallbacks despite its low load, and the second wins with 40.
int CNetMgr::GetBestSessionIndex(std::span<const TestNetGate> probes)
{
    std::vector<NetTestData> candidates;
    int fastest = kFastestTickCeilingMs;
    for (int index = 0; index < std::ssize(probes); ++index) {
        const TestNetGate& probe = probes[index];
        const int tick = probe.GetConnectTick();
        // Left out altogether: a tick of 0 would become the fastest, and every gate slower than 70
        // ms would then be demoted.
        if (tick == 0)
            continue;
        candidates.push_back(
            {index, tick, tick > kTooSlowMs ? kFullLoad : probe.GetGateOverload(), probe.GetIsBackupSvr()});
        fastest = std::min(fastest, tick);
    }

    std::vector<NetTestData> fallbacks;
    const auto demote = [&](auto isSecondRate) {
        std::ranges::copy_if(candidates, std::back_inserter(fallbacks), isSecondRate);
        std::erase_if(candidates, isSecondRate);
    };
    demote([](const NetTestData& gate) { return gate.overload > kCrowdedLoad || gate.backup; });
    // The fastest tick was taken over all gates with a tick, those just demoted included.
    demote([&](const NetTestData& gate) { return gate.tick > fastest + kNearlyAsFastMs; });

    const int best = LeastLoaded(candidates);
    // Crowded, backup and slower gates get their turn only when no candidate is below full load.
    return best >= 0 ? best : LeastLoaded(fallbacks);
}

void CNetMgr::TestInitialize(const std::string& /*serverName*/, TestState mode)
{
    CloseMainSession();
    RDLog("m_NetStatus = NETSTATE_INI = 1");
    ResetLink();

    m_gates.clear();
    // The backup mark keeps its default, so no gate read from the settings counts as a backup.
    for (const LoginServerInfo& server : GameSettingParse::GetInstance()->GetServerInfoList())
        m_gates.push_back({server.host, server.port, server.handshake});
    DiscardProbes(m_gateProbes);
    m_gateProbes = MakeGateProbes();
    // With kTestIdle the probes are made but not yet run: TestRun leaves them alone until
    // NetTestting holds.
    if (!m_gates.empty())
        m_testState = mode;
}

SessionHandle CNetMgr::TestConnectToServer(const std::string& host, int port)
{
    return Open(host, port, kProbeReceiveLimit);
}

// One probe for each gate, in the order of m_gates. ConnectToGate relies on this, as it uses the
// index of the best probe to pick the gate.
std::vector<TestNetGate> CNetMgr::MakeGateProbes() const
{
    std::vector<TestNetGate> probes;
    for (const TestServerInfo& gate : m_gates) {
        probes.emplace_back().SetConnectGateInfo(gate.host, PortOf(gate.port),
                                                 StringHelper::stringToInt(gate.handshakeValue), gate.backup);
    }
    return probes;
}

void CNetMgr::DiscardProbes(std::vector<TestNetGate>& probes)
{
    for (TestNetGate& probe : probes)
        probe.Disconect();
    probes.clear();
}

// The pointer leads into the vector and is good only until the probes are discarded or made anew.
TestNetGate* CNetMgr::FindProbe(std::vector<TestNetGate>& probes, SessionHandle session)
{
    const auto found = std::ranges::find(probes, session, &TestNetGate::GetCurrentSession);
    return found != probes.end() ? &*found : nullptr;
}

TestNetGate* CNetMgr::FindGateProbe(SessionHandle session)
{
    TestNetGate* backup = FindProbe(m_backupProbes, session);
    return backup ? backup : FindProbe(m_gateProbes, session);
}

void CNetMgr::TestRun()
{
    if (!NetTestting())
        return;
    bool waiting = false;
    for (TestNetGate& probe : m_gateProbes) {
        probe.Run();
        // One finished gate that is no backup and has a load below 80 ends the wait, even while
        // others are still being measured. It need not be the one chosen: GetBestSessionIndex
        // still compares all that have a tick by now.
        if (probe.IsFinished() && probe.GetGateOverload() < kGoodEnoughLoad && !probe.GetIsBackupSvr()) {
            waiting = false;
            break;
        }
        waiting |= !probe.IsFinished();
    }
    if (waiting)
        return;

    // Chosen before the probes are discarded, as the measurements live in them.
    const int best = GetBestSessionIndex(m_gateProbes);
    DiscardProbes(m_gateProbes);
    m_testState = kTestIdle;
    if (best >= 0) {
        ConnectToGate(best);
        return;
    }
    RDLog("m_NetStatus = NETSTATE_INI = 2");
    // Leaves kNetRetesting too; otherwise NetTestting would stay true, and the box would come up
    // again in the next pass.
    m_NetStatus = NETSTATE_INI;
    ShowNoGateBox();
}

void CNetMgr::ConnectToGate(int index)
{
    // Has to be read before the status is overwritten below. After a first test, unlike a retest,
    // there is no login to restore.
    if (m_NetStatus == kNetRetesting)
        m_reloginPending = true;
    m_chosenGate = index;

    const TestServerInfo& gate = m_gates[index];
    GameStatus::GetInstance()->m_gateHost = gate.host;
    GameStatus::GetInstance()->m_gatePort = gate.port;
    // ConnectToServer refuses any other status, so this comes before it, as does NetInit, which
    // fills in m_host and m_port.
    m_NetStatus = kNetConnected;
    NetInit(gate.host, PortOf(gate.port), StringHelper::stringToInt(gate.handshakeValue));
    ConnectToServer(m_host, m_port);
}

void CNetMgr::BackupNetSessionTest()
{
    // A call during a running test does not start it over, but only gives it one more step.
    if (!m_gates.empty() && m_backupProbes.empty()) {
        m_backupProbes = MakeGateProbes();
        m_reloginPending = false;
        CloseMainSession();
        ResetLink();
        RDLog("Start BackupNetSessionTest");
    }
    BackupTestRun();
}

void CNetMgr::BackupTestRun()
{
    if (m_backupProbes.empty())
        return;
    for (TestNetGate& probe : m_backupProbes)
        probe.Run();
    // Unlike TestRun, this waits for every gate, however good an early one is.
    if (!std::ranges::all_of(m_backupProbes, &TestNetGate::IsFinished))
        return;

    const int best = GetBestSessionIndex(m_backupProbes);
    DiscardProbes(m_backupProbes);
    if (best < 0) {
        RDLog("BackupNetSessionTest Failed");
        return;
    }
    RDLog("BackupNetSessionTest Sucess:%d   %d", best, m_chosenGate);
    // The index found proves only that some gate can be used. DoReconnet starts over, and in its
    // silent mode probes the gates once more and chooses among those results.
    DoReconnet();
}

void CNetMgr::SetPingTest(std::unique_ptr<CPingTest> test)
{
    m_pingTest = std::move(test);
}
