/*
 * Checks the practice server's login, role and reconnect rules over real connections to 127.0.0.1.
 * Each Caller is one client: it sends a packet, lets server and transport take turns on the test's
 * own thread, and looks for the wanted answer among the bodies that came in. Several callers on
 * one server stand for different players, or for the same account used twice. A result of 0 means
 * that a request was granted.
 */
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Platform/Engine/Clock.h"
#include "tests/GameData/Support/TableFiles.h"
#include "tests/Support/TestFiles.h"
#include "tools/PracticeServer/LoginRules.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gmock/gmock.h>

namespace {

/// A connection that asks the server one thing at a time.
class Caller final : ISessionManager {
public:
    explicit Caller(PracticeServer& server) : m_server(server)
    {
        m_transport.Init(this);
        m_session = m_transport.Connect("127.0.0.1", server.GetPort(), 0x100000, 0, &m_parser);
        Settle();
        Send(HandshakeRequest().ToPacket());
    }

    template <class Answer>
    const Answer& Ask(const Proto::Message& request)
    {
        // Bodies from earlier exchanges are dropped first, so that an old answer cannot be taken
        // for the one to this request.
        m_bodies.clear();
        Send(FramePacket(Proto::EncodeMessage(request)));
        // Other messages may come in along with the answer, so the first one of the wanted type
        // counts. If there is none, the exception ends the test, which keeps a missing answer
        // apart from a refusal.
        for (const std::string& body : m_bodies) {
            if (const Answer* answer = Proto::MessageCast<Answer>(Proto::DecodeMessage(body, m_area)))
                return *answer;
        }
        throw std::runtime_error("no answer");
    }

    int LogIn(std::string_view account, std::string_view password)
    {
        auto request = MakeMessage<Proto::LoginReq3rd>();
        request.account = account;
        request.token.Assign(request.tokenLength, password);
        return Ask<Proto::LoginAck>(request).result;
    }

    /// The new role's GUID, or 0.
    uint64_t Create(std::string_view name, uint8_t job = 1)
    {
        auto request = MakeMessage<Proto::CreateRoleReq>();
        request.role.roleName = name;
        request.role.job = job;
        request.role.gender = 2;
        const auto& answer = Ask<Proto::CreateRoleAck>(request);
        return answer.result == 0 ? answer.role.roleGuid : 0;
    }

    bool Delete(uint64_t guid) { return AskAbout<Proto::DeleteRoleReq, Proto::DeleteRoleAck>(guid); }
    bool Recover(uint64_t guid) { return AskAbout<Proto::RecoverRoleReq, Proto::RecoverRoleAck>(guid); }

    bool Enter(uint64_t guid)
    {
        auto request = MakeMessage<Proto::EnterGSReqEx>();
        request.roleId = guid;
        return Ask<Proto::EnterGSAck>(request).result == 0;
    }

private:
    template <class Request, class Answer>
    bool AskAbout(uint64_t guid)
    {
        auto request = MakeMessage<Request>();
        request.roleGuid = guid;
        return Ask<Answer>(request).result == 0;
    }

    void Send(const std::string& packet)
    {
        m_transport.Send(m_session, packet.data(), static_cast<int>(packet.size()));
        Settle();
    }

    void Settle()
    {
        // Nothing else drives the server or the transport here: without these turns a sent packet
        // would get no answer by the time Ask looks for it.
        for (int pass = 0; pass < 3; ++pass) {
            m_server.Pump();
            m_transport.Run(0);
        }
    }

    void OnRecv(SessionHandle, const char* data, int length) override
    {
        // Keeps the body as a string of its own, since Ask decodes it after this call has
        // returned.
        m_bodies.emplace_back(PacketBody(data, length));
    }
    void OnEstablish(SessionHandle, SessionHandle) override {}
    void OnError(SessionHandle, SessionHandle, int, int) override {}
    void OnTerminate(SessionHandle) override {}

    PracticeServer& m_server;
    CPacketParser m_parser;
    CSelectNetManager m_transport;
    SessionHandle m_session;
    std::vector<std::string> m_bodies;
    Proto::RecordMemory m_area;
};

class PracticeLogin : public testing::Test {
protected:
    PracticeLogin()
    {
        // With the clock frozen, time limits run out only when a test calls Advance.
        Engine::Clock::Freeze();
        m_server.GetOptions().resourceDir = ContentDir();
        m_server.GetOptions().auditKeep = true;
        m_server.Start();
    }
    ~PracticeLogin() override { Engine::Clock::Unfreeze(); }

    // Declared before the server, so the tables are made before it and destroyed after it.
    StarterTables m_tables;
    PracticeServer m_server;
};

}  // namespace

TEST_F(PracticeLogin, RolesBelongToTheirAccountAndCanComeBack)
{
    Caller tester(m_server), alice(m_server);
    EXPECT_EQ(tester.LogIn("tester", "alice123"), Proto::LoginAck::kWrongPassword);
    // The failed login leaves the connection without an account, so it cannot make a role.
    EXPECT_FALSE(tester.Create("Ann"));
    ASSERT_EQ(tester.LogIn("tester", "secret123"), 0);
    ASSERT_EQ(alice.LogIn("alice", "alice123"), 0);

    const uint64_t ann = tester.Create("Ann");
    ASSERT_TRUE(ann);
    // Names are unique across accounts: Ann belongs to tester, so alice cannot have the name.
    EXPECT_FALSE(alice.Create("Ann"));
    EXPECT_FALSE(alice.Create("Bea", 4));
    // A name holds letters, digits and Chinese only, as the role window's hint says.
    EXPECT_FALSE(alice.Create("ab!@#"));
    EXPECT_FALSE(alice.Create("Bea Two"));
    EXPECT_TRUE(alice.Create(Gbk("云长风") + "2"));
    EXPECT_FALSE(alice.Delete(ann));
    EXPECT_FALSE(alice.Enter(ann));

    // A role that was not deleted cannot be recovered. Once deleted, it cannot be entered but
    // stays in the list as recoverable until Recover brings it back.
    EXPECT_FALSE(tester.Recover(ann));
    EXPECT_TRUE(tester.Delete(ann));
    EXPECT_FALSE(tester.Enter(ann));
    EXPECT_TRUE(tester.Ask<Proto::GetRoleListAck>(MakeMessage<Proto::GetRoleListReq>()).roles[0].IsRecoverable());
    EXPECT_TRUE(tester.Recover(ann));
    EXPECT_TRUE(tester.Enter(ann));
    EXPECT_EQ(tester.Ask<Proto::GetRoleListAck>(MakeMessage<Proto::GetRoleListReq>()).param1, ann);
}

TEST_F(PracticeLogin, ASecondLoginTakesTheAccountOver)
{
    Caller first(m_server), second(m_server);
    first.LogIn("tester", "secret123");
    ASSERT_TRUE(first.Enter(first.Create("Ann")));
    // The second login is refused, yet it puts the first player out of the game. That is why the
    // player list is empty next and the same login then succeeds.
    EXPECT_EQ(second.LogIn("tester", "secret123"), Proto::LoginAck::kAccountInGame);
    EXPECT_THAT(m_server.GetPlayers(), testing::IsEmpty());
    EXPECT_EQ(second.LogIn("tester", "secret123"), 0);
    // The old connection still gets an answer, or Ask would throw, but it no longer acts for the
    // account.
    EXPECT_FALSE(first.Create("Bea"));
}

TEST_F(PracticeLogin, ALostRoleWaitsAWhileAndOnlyForItsOwnKey)
{
    Caller lost(m_server);
    lost.LogIn("tester", "secret123");
    ASSERT_TRUE(lost.Enter(lost.Create("Ann")));
    m_server.DropLinks();

    Caller stranger(m_server);
    auto request = MakeMessage<Proto::ReLoginReq>();
    request.userId = m_server.GetAccounts().Find("tester")->userId;
    // The user id is the right one, but the request carries no key from a login. The refusal must
    // also leave the waiting player in the game.
    EXPECT_NE(stranger.Ask<Proto::ReLoginAck>(request).result, 0);
    EXPECT_EQ(m_server.GetPlayers().size(), 1u);
    // One millisecond past the grace period; the server acts on it at the next Pump.
    Engine::Clock::Advance(Practice::LoginRules::kReloginGraceMs + 1);
    m_server.Pump();
    EXPECT_THAT(m_server.GetPlayers(), testing::IsEmpty());
}
