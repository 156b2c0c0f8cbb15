#include "Foundation/Core/SystemUtil.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/MailMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/NoticeMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Platform/Engine/Log.h"
#include "tests/Classes/Connection/NetFixture.h"
#include "tests/Support/TestBytes.h"
#include "tests/Support/TestFiles.h"
#include "tools/PracticeServer/Store/ForwardingDisk.h"

#include <algorithm>
#include <atomic>
#include <gmock/gmock.h>
#include <random>
#include <string>
#include <vector>

using GameSession = NetFixture;

TEST_F(GameSession, LinksOnlyOnAnAcceptingReplyOfSixteenBytes)
{
    EXPECT_EQ(HandshakeRequest{.value = 77}.ToPacket(), Hex("0c000000 01000000 4d000000"));
    EXPECT_FALSE(HandshakeReply::FromBody(std::string(16, '\0')));
    Net().NetInit("127.0.0.1", Server().GetPort(), 77);
    EXPECT_EQ(Net().ConnectToServer("127.0.0.1", Server().GetPort()), 0) << "while idle";
    Net().SetNetStatus(CNetMgr::kNetConnected);
    EXPECT_EQ(Net().ConnectToServer("127.0.0.1", Server().GetPort()), 1);
    EXPECT_EQ(Net().ConnectToServer("127.0.0.1", Server().GetPort()), 0) << "a second session";

    Server().GetOptions().gate.result = 5;
    // The reply is heard when the client says that it refuses the link, or when it links.
    ASSERT_TRUE(
        SettleUntil([this] { return IsLinked() || m_log.find("refused the connection") != std::string::npos; }));
    ASSERT_EQ(Net().GetLinkState(), CNetMgr::LinkState::HandshakeSent);
    EXPECT_THAT(m_log, testing::HasSubstr("its handshake reply holds result 5."));

    Net().Disconnect();
    Server().GetOptions().gate.result = 0;
    Connect();
    EXPECT_EQ(Server().GetLinks().at(0)->handshakeValue, 77);
    EXPECT_EQ(Status().m_randomKey, Server().GetLinks().at(0)->randomKey);
}

TEST_F(GameSession, SendsPlainWrappedAndCheckedMessages)
{
    EXPECT_EQ(Net().SendPkg(MakeMessage<Proto::HeartBeatReq>()), 0) << "without a session";
    Connect();
    EXPECT_EQ(Net().SendPkg(MakeMessage<Proto::ErrorAck>()), 0) << "the global module only receives";
    EXPECT_EQ(Net().SendDummyPkg(MakeMessage<Proto::HeartBeatReq>()), 0) << "only game messages are wrapped";
    Net().SendDummyPkg(MakeMessage<Proto::ClientKeepAlive>());
    const auto form = MakeMessage<Proto::SubmitForm>();
    Net().SendSubmitForm(form);
    Status().m_formCheck[31] = 1;
    Net().SendSubmitForm(form);
    // The server's ping comes after all of them, and its answer too: a message sent where none may be sent shows.
    ASSERT_TRUE(RoundTrip());

    EXPECT_THAT(Server().GetReceived(),
                testing::ElementsAre(Hex("03000101 0000000000000000 04000000 0300cc00"),
                                     testing::StartsWith(Hex("03001f00")), testing::StartsWith(Hex("03003b01")),
                                     EncodedHeader<Proto::HeartBeatAck>()));
}

TEST_F(GameSession, KeepAliveAndGoodbyeFitTheStage)
{
    for (const bool inGame : {false, true}) {
        Connect();
        Server().ClearReceived();
        Status().m_inGame = Status().m_enteredGameServer = inGame;
        Net().SendKeepAlive();
        Net().SendKeepDBAlive();
        Net().Disconnect();
        // The server hears the connection close after all that came over it.
        ASSERT_TRUE(SettleUntil([this] { return Server().GetLinks().empty(); }));
        const auto expected = inGame ? std::vector{Hex("0300cc00"), Hex("03000200 01")}
                                     : std::vector{Hex("01001300"), Hex("01000200 00")};
        EXPECT_EQ(Server().GetReceived(), expected);
        EXPECT_THAT(Server().GetLinks(), testing::IsEmpty());
    }
}

TEST_F(GameSession, ResumesAfterSilenceAndAgainAfterADrop)
{
    const Practice::Role& role = Play();
    const std::string firstKey = Status().m_randomKey;
    Server().SilenceLinks();
    Wait(8300);
    // The watchdog closes the connection as it goes off.
    EXPECT_TRUE(IsLinked());
    EXPECT_EQ(Server().CountReceived<Proto::ReLoginReq>(), 0);
    Wait(1);
    ASSERT_TRUE(SettleUntil([this] { return Server().CountReceived<Proto::ReLoginReq>() == 1; }));
    EXPECT_EQ(Server().LastReceived<Proto::ReLoginReq>()->key.Str(), firstKey);

    Server().DropLinks();
    ASSERT_TRUE(SettleUntil([this] { return Server().CountReceived<Proto::ReLoginReq>() == 2; }));
    // The relogin is answered in the pump that took it, ahead of the ping.
    ASSERT_TRUE(RoundTrip());
    EXPECT_EQ(Server().CountReceived<Proto::ReLoginReq>(), 2);
    EXPECT_TRUE(IsLinked());
    EXPECT_FALSE(Net().IsReloginSent());
    EXPECT_EQ(role.account.link, Server().GetLinks().at(0)->session);
    EXPECT_THAT(m_log, testing::HasSubstr("发送重连包"));
    EXPECT_THAT(m_log, testing::Not(testing::AnyOf(testing::HasSubstr(firstKey), testing::HasSubstr("secret123"))));
}

TEST_F(GameSession, AnsweredKeepAlivesHoldTheWatchdogOff)
{
    Play();
    for (int beat = 0; beat < 5; ++beat) {
        Net().SendKeepAlive();
        ASSERT_TRUE(SettleUntil([&] { return Server().CountReceived<Proto::ClientKeepAlive>() == beat + 1; }));
        ASSERT_TRUE(SettleUntil([&] { return Net().GetLastReceiveTime() == SystemUtil::getTime(); }))
            << "the answer to the keep-alive";
        Wait(3000, 1000);
        // The watchdog closes the connection as it goes off.
        ASSERT_TRUE(IsLinked()) << "beat " << beat;
    }
    EXPECT_EQ(Server().CountReceived<Proto::ReLoginReq>(), 0);
}

TEST_F(GameSession, StaysDownWhenItMustNotReconnect)
{
    const std::pair<const char*, std::function<void()>> reasons[] = {
        {"not allowed", [] { Status().m_autoReconnect = false; }},
        {"quitting", [] { Status().m_quitting = true; }},
        {"prompt mode", [] { Net().SetReconnectPromptMode(1); }},
        {"kicked", [this] { Server().RunCommand("kick", std::vector<std::string>{"tester"}); }},
    };
    for (const auto& [name, prepare] : reasons) {
        SCOPED_TRACE(name);
        Status().m_quitting = Status().m_inGame = false;
        Net().SetReconnectPromptMode(0);
        Play();
        const size_t ends = Ends();
        prepare();
        Server().DropLinks();
        // The client goes on the end of its connection at once: to test the gates again, or not.
        ASSERT_TRUE(SettleUntil([&] { return Ends() > ends; }));
        EXPECT_NE(Net().GetNetStatus(), CNetMgr::kNetRetesting);
        Pass();
        EXPECT_THAT(Server().GetLinks(), testing::IsEmpty());
    }
}

TEST_F(GameSession, ARefusedReloginHangsUp)
{
    Play().account.loggedIn = false;
    Server().DropLinks();
    // The refusal hangs up: the server hears that after the relogin.
    ASSERT_TRUE(SettleUntil([this] { return Server().CountReceived<Proto::ReLoginReq>() == 1; }));
    ASSERT_TRUE(SettleUntil([this] { return Server().GetLinks().empty(); }));
    EXPECT_EQ(Net().GetNetStatus(), CNetMgr::NETSTATE_INI);
    // The session is over: no silence after it tries to resume it again, which would tell the player a second time
    // while the first notice waits for an answer.
    Wait(20'000, 1000);
    // A try would test the gates at once.
    EXPECT_EQ(Net().GetNetStatus(), CNetMgr::NETSTATE_INI);
    EXPECT_EQ(Server().CountReceived<Proto::ReLoginReq>(), 1);
    EXPECT_THAT(Server().GetLinks(), testing::IsEmpty());
}

TEST_F(GameSession, AMessageThatNoModuleTakesIsLoggedOnceForItsModuleAndId)
{
    std::vector<std::string> warnings;
    const Engine::LogListener listener([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Warning && line.find("Dropped a message") != std::string_view::npos)
            warnings.emplace_back(line);
    });
    Connect();
    const auto move = Proto::IdOf<Proto::MoveAck>::kHeader;
    const struct {
        std::string body;
        std::string logged;
    } cases[] = {
        {Hex("0900 0500 010203"), "module 9, id 5, 7 bytes"},  // no such module
        {Hex("0300 ffff"), "module 3, id 65535, 4 bytes"},     // no such message
        {Hex("0300") + std::string(1, char(move.msgId)) + std::string(1, char(move.msgId >> 8)),
         "module 3, id " + std::to_string(move.msgId) + ", 4 bytes"},  // its fields are missing
        {Hex("03"), "module 0, id 0, 1 bytes"},                        // shorter than a header
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        warnings.clear();
        for (int copy = 0; copy < 2; ++copy)
            Server().SendBytesToAll(FramePacket(c.body));
        ASSERT_TRUE(RoundTrip());
        ASSERT_EQ(warnings.size(), 1u) << "once for both copies";
        EXPECT_NE(warnings[0].find(c.logged), std::string::npos) << warnings[0];
    }
    EXPECT_TRUE(IsLinked());
}

TEST_F(GameSession, ManyKindsOfUnknownMessagesTakeAFewHundredLinesAndNoMoreMemory)
{
    std::vector<std::string> warnings;
    const Engine::LogListener listener([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Warning && line.find("Dropped ") != std::string_view::npos)
            warnings.emplace_back(line);
    });
    Connect();
    constexpr int kKinds = 4 * CNetMgr::kMaxReportedKinds;
    std::string frames;
    for (int id = 0; id < kKinds; ++id)
        frames += FramePacket(Hex("0900") + std::string{char(id), char(id >> 8)});
    Server().SendBytesToAll(frames);
    ASSERT_TRUE(RoundTrip());

    ASSERT_GT(warnings.size(), CNetMgr::kMaxReportedKinds);
    EXPECT_EQ(std::ranges::count_if(
                  warnings, [](const std::string& line) { return line.find("Dropped a message") != line.npos; }),
              CNetMgr::kMaxReportedKinds);
    // 1, 2, 4 ... 512 more, of 900.
    EXPECT_EQ(warnings.size(), CNetMgr::kMaxReportedKinds + 10);
    EXPECT_NE(warnings.back().find("Dropped 512 more messages"), std::string::npos) << warnings.back();
    EXPECT_EQ(Net().GetReportedKinds(), CNetMgr::kMaxReportedKinds);
    EXPECT_TRUE(IsLinked());
}

TEST_F(GameSession, OutlivesRandomBytes)
{
    std::mt19937 random(8);
    for (int round = 0; round < 20; ++round) {
        Connect();
        std::string noise(random() % 500 + 4, '\0');
        std::ranges::generate(noise, std::ref(random));
        Server().SendBytesToAll(FramePacket("") + FramePacket(noise));
        ASSERT_TRUE(RoundTrip()) << "round " << round;
        EXPECT_TRUE(IsLinked());
        // Bytes that need not frame a packet: the client may keep the link or end it, and must live on.
        // The client hears the end of the connection after the noise.
        const size_t ends = Ends();
        Server().SendBytesToAll(noise);
        Server().DropLinks();
        ASSERT_TRUE(SettleUntil([&] { return Ends() > ends; }));
    }
}

namespace {

/// The client in the game with a practice server whose world's file is on a disk that the test can make full: every
/// write then fails, as on a full disk.
class GameSessionOnAFullDisk : public NetFixture {
protected:
    GameSessionOnAFullDisk()
    {
        m_servers.clear();
        Practice::Options options;
        options.world = m_folder.Path("world.sqlite");
        ListGates({&AddServer(options)});
    }
    // The servers go before the disk that their files were opened on.
    ~GameSessionOnAFullDisk() override { m_servers.clear(); }

    class Disk : public Practice::Store::ForwardingDisk {
    public:
        Disk() : ForwardingDisk("full-disk", true) {}
        std::atomic<bool> full = false;

    protected:
        int Write(File& file, const void* from, int size, sqlite3_int64 at) override
        {
            return full ? SQLITE_FULL : file.Write(from, size, at);
        }
    };

    TempDir m_folder;
    Disk m_disk;
};

}  // namespace

TEST_F(GameSessionOnAFullDisk, StaysConnectedThroughAMinuteOfFullDiskAndGetsTheHeldAnswersOnceThereIsRoom)
{
    const Practice::Role& ann = Play();
    m_disk.full = true;
    Server().RunCommand("mail", std::vector<std::string>{"Ann", "Hello", "0"});
    ASSERT_EQ(Server().GetUnkeptReason(), "the disk is full");
    // Its notice, as the mail's rules tell a player in the world, waits for the file.
    Server().Send(ann, MakeMessage<Proto::NewMailNtf>());
    const size_t held = Server().CountUnkeptMessages();
    ASSERT_EQ(held, 1u);
    // A minute on the clock that the client's give-up counts, with a keep-alive every three seconds as its timer sends.
    for (int beat = 0; beat < 20; ++beat) {
        Net().SendKeepAlive();
        ASSERT_TRUE(SettleUntil([&] { return Net().GetLastReceiveTime() == SystemUtil::getTime(); }))
            << "the keep-alive of beat " << beat << " is answered while the changes wait";
        Wait(3000, 1000);
        ASSERT_TRUE(IsLinked()) << "beat " << beat;
    }
    EXPECT_EQ(Server().GetUnkeptReason(), "the disk is full");
    EXPECT_EQ(Server().CountUnkeptMessages(), held) << "what changed is held still";
    EXPECT_EQ(Server().CountReceived<Proto::ReLoginReq>(), 0);

    m_disk.full = false;
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Server().GetUnkeptReason(), "");
    EXPECT_EQ(Server().CountUnkeptMessages(), 0u);
    EXPECT_TRUE(IsLinked());
    EXPECT_EQ(Server().CountReceived<Proto::ReLoginReq>(), 0);
}

TEST_F(GameSessionOnAFullDisk, ALinkLostMeanwhileIsMadeAgainAndItsReloginIsAnsweredOnceThereIsRoom)
{
    Play();
    m_disk.full = true;
    Server().RunCommand("mail", std::vector<std::string>{"Ann", "Hello", "0"});
    ASSERT_EQ(Server().GetUnkeptReason(), "the disk is full");
    // The handshake tells nothing of the world: the client links again, and its relogin waits with the rest.
    Server().DropLinks();
    ASSERT_TRUE(SettleUntil([this] { return Server().CountReceived<Proto::ReLoginReq>() == 1; }));
    EXPECT_TRUE(IsLinked());
    EXPECT_TRUE(Net().IsReloginSent());
    Wait(60'000, 1000);
    EXPECT_TRUE(IsLinked());
    EXPECT_TRUE(Net().IsReloginSent()) << "its answer is held while it cannot be kept";
    EXPECT_EQ(Server().CountReceived<Proto::ReLoginReq>(), 1) << "the client waited for the answer";

    m_disk.full = false;
    ASSERT_TRUE(Answered());
    EXPECT_FALSE(Net().IsReloginSent());
    EXPECT_EQ(Server().GetAccounts().Find("tester")->link, Server().GetLinks().at(0)->session);
}
