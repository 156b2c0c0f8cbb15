// The client's one network manager: keeps the game session to the chosen gate alive, sends every message, and hands
// the events of every connection to whom they concern. Main thread only.
#pragma once

#include "Classes/Connection/TestNetGate.h"
#include "Foundation/Core/T_Singleton.h"
#include "Network/Protocol/MessageIds.h"
#include "Network/Transport/CPacketParser.h"
#include "Network/Transport/ISessionManager.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

class CPingTest;
class INetManager;
class IPayListener;

class CNetMgr final : public ISessionManager, public T_Singleton<CNetMgr> {
public:
    enum NetStatus : int { NETSTATE_INI = 0, kNetConnected = 1, kNetRetesting = 5 };
    enum class LinkState { None = 0, HandshakeSent = 1, Linked = 3 };
    enum TestState : int { kTestIdle = 0, kTestRunning = 2 };
    enum PayStatus : int { kPayNotStarted = 0, kPayProbing = 2, kPayGateChosen = 3 };
    enum SvrListStatus : int {
        kSvrListIdle = 0,
        kSvrListWanted = 6,
        kSvrListWantedToReconnect = 7,
        kSvrListSupplied = 10,
    };

    static constexpr uint32_t kGateTimeoutMs = 5000;
    static constexpr uint32_t kSilenceLimitMs = 8300;
    /// The kinds of unknown messages that are logged one by one, and remembered so as to be logged once.
    static constexpr size_t kMaxReportedKinds = 300;

    CNetMgr();
    ~CNetMgr() override;

    /// Creates the transport; until then nothing connects or is sent.
    int InitNetManager();
    /// One pass: the watchdog, the relogin, the gate tests, and then every callback of the transport.
    void Run();

    // The game session

    int NetInit(const std::string& host, int port, int handshakeValue);
    void SetNetStatus(NetStatus status) { m_NetStatus = status; }
    NetStatus GetNetStatus() const { return m_NetStatus; }
    /// Only in the status kNetConnected, and when there is no game session yet.
    int ConnectToServer(const std::string& host, int port);
    /// Closes one connection or, given none, says goodbye on the game session and closes that.
    void Disconnect(SessionHandle session = nullptr);
    /// Unlike Disconnect, leaves the login request count and the relogin alone.
    void CloseConnection(SessionHandle session);
    /// Drops the game session, and then looks for a gate again or, in prompt mode, tells the player.
    void DoReconnet();
    void RetryConnect();

    const std::string& GetHost() const { return m_host; }
    int GetPort() const { return m_port; }
    int GetHandshakeValue() const { return m_handshakeValue; }
    LinkState GetLinkState() const { return m_linkState; }
    /// How many kinds of unknown messages have been logged.
    size_t GetReportedKinds() const { return m_unhandled.size(); }
    /// The scripts' "ReconnetType": 0 reconnects silently, anything else shows the connection-lost box instead.
    void SetReconnectPromptMode(int mode) { m_reconnectPromptMode = mode; }
    bool IsReloginSent() const { return m_reloginSent; }
    /// When the main connection last brought a message in the game; empty while the watchdog is disarmed.
    std::optional<uint32_t> GetLastReceiveTime() const { return m_lastReceiveTime; }
    void ClearReloginSent() { m_reloginSent = false; }

    // Sending. Each gives 0 when nothing was sent.

    int SendPkg(const Proto::Message& message);
    /// On behalf of the hero.
    int SendDummyPkg(const Proto::Message& message);
    int SendSubmitForm(const Proto::SubmitForm& form);
    /// Leaves the game server; `exitType` 1 goes back to the server selection, 2 to the login window.
    int SendExitGS(uint8_t exitType);
    /// Raw bytes on any connection.
    int SendBuffer(SessionHandle session, const void* bytes, int length);

    /// True while a message that came wrapped for the hero's view is being handled.
    bool IsHeroPackage() const { return m_heroPackage; }
    void SetHeroPackage(bool wrapped) { m_heroPackage = wrapped; }

    // Signs of life

    void SendKeepAlive();
    /// The keep-alive of the time before the world is entered.
    void SendKeepDBAlive();
    void OnReciveKeepAlive() { NoteLinkAlive(); }
    void OnReciveMove() { NoteLinkAlive(); }
    void OnReciveUseSkill() { NoteLinkAlive(); }

    // The choice of a gate

    /// Drops the game session and reads the gates anew. With kTestRunning it probes them all, whichever server is
    /// named, and connects to the best.
    void TestInitialize(const std::string& serverName, TestState mode);
    bool NetTestting() const { return m_testState == kTestRunning || m_NetStatus == kNetRetesting; }
    /// Drops the game session, and reconnects only if some gate answers.
    void BackupNetSessionTest();
    SessionHandle TestConnectToServer(const std::string& host, int port);
    /// -1 when no gate is usable.
    static int GetBestSessionIndex(std::span<const TestNetGate> probes);

    /// The latency probe, which exists while the game server asks for measurements.
    CPingTest* GetPingTest() const { return m_pingTest.get(); }
    void SetPingTest(std::unique_ptr<CPingTest> test);

    // Payment and registration connections

    void PayTestInitialize();
    PayStatus GetPayNetStatus() const { return m_payStatus; }
    /// A connection to the payment gate whose events go to `owner`; null until a gate is chosen.
    SessionHandle CreatePaySocket(IPayListener& owner);
    void SendPayOrRegData(SessionHandle session, const void* bytes, int length);
    /// Closes the owner's connections without telling it.
    void ForgetPayListener(const IPayListener& owner);

    /// Acted on in the next pass.
    void SetDLSvrListStatus(SvrListStatus status);

private:
    /// One gate of the server list.
    struct TestServerInfo {
        std::string host;
        std::string port;
        std::string handshakeValue;
        bool backup = false;
    };

    void OnEstablish(SessionHandle session, SessionHandle netHandle) override;
    void OnTerminate(SessionHandle session) override;
    void OnError(SessionHandle session, SessionHandle netHandle, int code, int status) override;
    void OnRecv(SessionHandle session, const char* data, int length) override;

    SessionHandle Open(const std::string& host, int port, int receiveLimit);
    void CloseMainSession();
    void ResetLink();
    void SayGoodbye();
    void OnMainPacket(std::string_view body);
    /// Logs once for each module and id a message that no module knows or that does not decode, for as many kinds as
    /// kMaxReportedKinds; the messages of further kinds are counted, and the count is logged as it doubles.
    void ReportUnhandled(std::string_view body);
    void OnLinked();
    bool IsLinked() const { return m_session && m_linkState == LinkState::Linked; }
    void NoteLinkAlive();
    void RunWatchdog();
    void SendPendingRelogin();

    std::vector<TestNetGate> MakeGateProbes() const;
    TestNetGate* FindGateProbe(SessionHandle session);
    void TestRun();
    void ConnectToGate(int index);
    void BackupTestRun();
    static void DiscardProbes(std::vector<TestNetGate>& probes);
    static TestNetGate* FindProbe(std::vector<TestNetGate>& probes, SessionHandle session);

    void PayTestRun();
    void ChoosePayGate();
    IPayListener* FindPayListener(SessionHandle session) const;
    void DLSvrListRun();
    void DownloadSvrList(bool reconnect);
    void UseNewSvrListToRec();

    static constexpr int kGameReceiveLimit = 0x100000;
    static constexpr int kProbeReceiveLimit = 0x20000;

    CPacketParser m_parser;
    std::unique_ptr<INetManager> m_transport;

    std::string m_host;
    int m_port = 0;
    int m_handshakeValue = 0;
    SessionHandle m_session = nullptr;
    NetStatus m_NetStatus = NETSTATE_INI;
    LinkState m_linkState = LinkState::None;
    bool m_heroPackage = false;

    std::optional<uint32_t> m_lastReceiveTime;  // empty while the watchdog is disarmed
    int m_reconnectPromptMode = 0;
    bool m_reloginPending = false;
    bool m_reloginSent = false;
    std::string m_reloginKey;
    std::set<std::pair<uint16_t, uint16_t>> m_unhandled;  ///< the module and id of each message reported unhandled
    uint64_t m_unreported = 0;  ///< the messages not reported, as their kinds came after kMaxReportedKinds

    std::vector<TestServerInfo> m_gates;
    std::vector<TestNetGate> m_gateProbes;
    TestState m_testState = kTestIdle;
    int m_chosenGate = 0;
    std::vector<TestNetGate> m_backupProbes;  // not empty while a backup test runs
    std::unique_ptr<CPingTest> m_pingTest;

    PayStatus m_payStatus = kPayNotStarted;
    std::vector<TestNetGate> m_payProbes;
    std::string m_payHost;
    int m_payPort = 0;
    std::map<SessionHandle, IPayListener*> m_payListeners;

    SvrListStatus m_svrListStatus = kSvrListIdle;
};
