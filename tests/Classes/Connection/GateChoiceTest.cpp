/*
 * Drives the client's choice of a gate against practice servers on loopback sockets, and its use
 * of a pay gate against a small gate defined here. A typical test lists gates, starts a server
 * selection, steps the frozen clock and checks which port the client is linked to. The list and
 * the network manager are singletons, so the fixture lists its own server anew before each test.
 * Time moves only through Wait or Clock::Advance, which lets limits be checked to the millisecond.
 */
#include "Classes/Connection/CPingTest.h"
#include "Classes/Connection/IPayListener.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "tests/Classes/Connection/NetFixture.h"
#include "tests/Support/TestBytes.h"

#include <gmock/gmock.h>

using GateChoice = NetFixture;

TEST_F(GateChoice, WeighsLoadAgainstSpeed)
{
    struct Gate {
        int tick;
        uint32_t load;
        bool backup = false;
    };
    // The fastest gate sets the field: 110 is 70 ms behind 40 and wins with its load of 10, while
    // 111 falls out and leaves the win to load 30. Equal loads keep the earlier gate, even a
    // slower one. With the quick gates at 96 and 100, the one at 500 ms wins. A backup loses to a
    // main gate at load 90. Ticks of 0 and 4801 are not chosen, and -1 means that no gate is left.
    const struct {
        std::vector<Gate> gates;
        int best;
    } cases[] = {
        {{{40, 50}, {111, 10}, {45, 30}}, 2},
        {{{40, 50}, {110, 10}, {45, 30}}, 1},
        {{{50, 20}, {30, 20}}, 0},
        {{{30, 99}, {30, 96}}, 1},
        {{{30, 96}, {500, 60}, {30, 100}}, 1},
        {{{30, 10, true}, {30, 90}}, 1},
        {{{4801, 0}}, -1},
        {{{0, 0}, {30, 90}}, 1},
        {{{30, 0xFFFFFFFF}, {0x7FFFFFFF, 0}}, -1},
        {{}, -1},
    };
    for (const auto& c : cases) {
        std::vector<TestNetGate> probes;
        for (const Gate& gate : c.gates) {
            TestNetGate& probe = probes.emplace_back();
            probe.SetConnectGateInfo("", 0, 0, gate.backup);
            probe.OnEstablish();
            // An answer without delay measures 1 ms.
            probe.OnRecvData(HandshakeReply{0, gate.load, gate.tick - 1}.ToPacket().substr(kPacketHeaderSize));
        }
        EXPECT_EQ(CNetMgr::GetBestSessionIndex(probes), c.best) << "case " << &c - cases;
    }
}

TEST_F(GateChoice, WaitsForSlowerGatesOnlyWhenTheFirstIsBusy)
{
    PracticeServer& idle = AddServer();
    idle.GetOptions().replyDelayMs = 50;
    ListGates({&idle, &Server()});
    // The gate that answers at once is taken at load 79, although the other might be less loaded;
    // at 80 the client waits out the other's 50 ms and prefers it.
    for (const uint32_t load : {79, 80}) {
        Server().GetOptions().gate.overload = load;
        Flow().DoServerSelect(0);
        Wait(200, 10);
        ASSERT_TRUE(SettleUntil(IsLinked));
        EXPECT_EQ(Net().GetPort(), (load == 79 ? Server() : idle).GetPort());
        EXPECT_TRUE(SettleUntil([&] { return idle.GetLinks().size() + Server().GetLinks().size() == 1; }))
            << "the probes are closed";
    }
}

TEST_F(GateChoice, TheChosenServerNameDoesNotNarrowTheTest)
{
    PracticeServer& other = AddServer();
    Server().GetOptions().replyDelayMs = 50;
    // ListGates would give both lines the same name, so they are written by hand; the rebuild and
    // InitServerList then follow in the order that ListGates uses.
    ServerLines() = {"A|127.0.0.1|" + std::to_string(Server().GetPort()) + "|77",
                     "B|127.0.0.1|" + std::to_string(other.GetPort()) + "|77"};
    GameSettingParse::GetInstance()->RebuildServerInfoList();
    Flow().InitServerList();
    Flow().DoServerSelect(0);
    Wait(200, 10);
    EXPECT_EQ(Status().m_serverName, "A");
    ASSERT_TRUE(SettleUntil(IsLinked));
    EXPECT_EQ(Net().GetPort(), other.GetPort());
}

TEST_F(GateChoice, GivesUpAtTheTimeLimitAndCanTryAgain)
{
    PracticeServer& refusing = AddServer();
    refusing.GetOptions().gate.result = 5;
    ListGates({&Server(), &refusing});
    Server().Stop();
    Flow().DoServerSelect(0);
    // With one gate stopped and the other refusing, no reply can end the test early: at exactly
    // 5000 ms it still runs, and one more millisecond ends it.
    Wait(5000, 1000);
    EXPECT_TRUE(Net().NetTestting());
    Wait(1);
    EXPECT_FALSE(Net().NetTestting());
    EXPECT_EQ(Net().GetNetStatus(), CNetMgr::NETSTATE_INI);

    ASSERT_TRUE(Server().Start());
    Net().DoReconnet();
    ASSERT_TRUE(SettleUntil(IsLinked));
    // A relogin would go out as soon as the link is made, ahead of the answer to the ping.
    ASSERT_TRUE(RoundTrip());
    EXPECT_EQ(Server().CountReceived<Proto::ReLoginReq>(), 0) << "nobody had logged in";
}

TEST_F(GateChoice, AStaleHandleNeverNamesANewerConnection)
{
    std::set<SessionHandle> ended;
    for (int i = 0; i < 10; ++i) {
        const SessionHandle session = Net().TestConnectToServer("127.0.0.1", Server().GetPort());
        // Ten connections opened and closed in turn must yield ten different handles; a reused one
        // could let the Disconnect calls below cut the new link.
        EXPECT_TRUE(ended.insert(session).second);
        Net().Disconnect(session);
        Pass();
    }
    Connect();
    for (const SessionHandle stale : ended)
        Net().Disconnect(stale);
    // The link still carries a ping and its answer.
    EXPECT_TRUE(RoundTrip());
    EXPECT_TRUE(IsLinked());
}

TEST_F(GateChoice, ASuppliedListReplacesTheGatesUnlessItIsEmpty)
{
    Connect();
    Net().SetDLSvrListStatus(CNetMgr::kSvrListWanted);
    EXPECT_TRUE(SettleUntil([&] { return Server().GetLinks().empty(); }));

    PracticeServer& other = AddServer();
    for (const auto& lines : {std::vector{LineOf(other)}, {}}) {
        ServerLines() = lines;
        Net().SetDLSvrListStatus(CNetMgr::kSvrListSupplied);
        // Without this pass the second round would find the old link still up, and the wait for a
        // link would end before the empty list was looked at.
        Pass();  // takes the list, and ends the link
        EXPECT_TRUE(SettleUntil(IsLinked));
        EXPECT_EQ(Net().GetPort(), other.GetPort());
    }
}

TEST_F(GateChoice, PingsAHostAndHangsUp)
{
    Connect();
    Net().SetPingTest(std::make_unique<CPingTest>(Server().GetPort()));
    Net().GetPingTest()->Connect(KeySettings::GetInstance()->m_pingHost1);
    // The clock moves before any pass can carry the connection, so the whole step lies between
    // Connect and the answer: exactly 25 ms.
    Engine::Clock::Advance(25);
    ASSERT_TRUE(SettleUntil([] { return Net().GetPingTest()->GetFirstDelay() != 0; }));
    EXPECT_EQ(Net().GetPingTest()->GetFirstDelay(), 25);
    EXPECT_EQ(Net().GetPingTest()->GetSecondDelay(), 0);
    EXPECT_TRUE(IsLinked());
}

namespace {

/// Greets every connection, and hangs up on the first request.
struct GreetingGate final : ISessionManager {
    GreetingGate()
    {
        transport.Init(this);
        transport.Listen("127.0.0.1", 0, 1000, 0, &parser);
    }
    // The four-byte length counts itself: 4 + 2 letters = 6.
    void OnEstablish(SessionHandle session, SessionHandle) override { transport.Send(session, "\6\0\0\0hi", 6); }
    void OnRecv(SessionHandle session, const char*, int) override { transport.DisConnect(session); }
    void OnError(SessionHandle, SessionHandle, int, int) override {}
    void OnTerminate(SessionHandle) override {}

    // Declared before the transport, which is given its address, so that it is destroyed after it.
    CPacketParser parser;
    CListenNetManager transport;
};

struct Payer final : IPayListener {
    void OnRecv(SessionHandle, const char* data, int length) override { heard.emplace_back(data, length); }
    void OnError(SessionHandle, int, int) override { heard.push_back("error"); }
    void OnTerminate(SessionHandle) override { heard.push_back("end"); }

    std::vector<std::string> heard;
};

}  // namespace

using PayGate = NetFixture;

TEST_F(PayGate, EachOwnerHearsItsOwnConnection)
{
    GreetingGate gate;
    const auto settleUntil = [&](const std::function<bool()>& done) {
        return SettleUntil([&] {
            gate.transport.Run(0);
            return done();
        });
    };
    GameSettingParse::GetInstance()->GetServerList()->m_CloudGateList =
        "127.0.0.1:" + std::to_string(gate.transport.GetListenPort());
    Payer first, second;
    Net().PayTestInitialize();
    EXPECT_FALSE(Net().CreatePaySocket(first));
    ASSERT_TRUE(settleUntil([] { return Net().GetPayNetStatus() == CNetMgr::kPayGateChosen; }));

    const SessionHandle session = Net().CreatePaySocket(first);
    Net().CreatePaySocket(second);
    Net().CreatePaySocket(*std::make_unique<Payer>());  // gone before its greeting
    ASSERT_TRUE(settleUntil([&] { return !first.heard.empty() && !second.heard.empty(); }));
    // Only the first connection sends, so only that one is hung up: its owner hears the error and
    // then the end, while the second keeps just its greeting.
    Net().SendPayOrRegData(session, "\5\0\0\0?", 5);
    ASSERT_TRUE(settleUntil([&] { return first.heard.size() >= 3; }));
    EXPECT_THAT(first.heard, testing::ElementsAre(Hex("06000000 6869"), "error", "end"));
    EXPECT_THAT(second.heard, testing::ElementsAre(Hex("06000000 6869")));
}

TEST_F(PayGate, ItsAbsenceDoesNotHoldUpTheLogin)
{
    GameSettingParse::GetInstance()->GetServerList()->m_CloudGateList = "";
    Net().PayTestInitialize();
    LogIn();
    // LogIn makes passes without moving the clock, so no time has gone by for the probing yet; the
    // 3001 ms below then end it although no gate is listed.
    EXPECT_EQ(Net().GetPayNetStatus(), CNetMgr::kPayProbing);
    Wait(3001, 1000);
    EXPECT_EQ(Net().GetPayNetStatus(), CNetMgr::kPayGateChosen);
}
