/*
 * Runs the client's login against a practice server that records the messages it receives, and
 * compares those with the state that the client keeps. A login needs a link and that connection's
 * random key; one asked for earlier stays pending until both are there. Waiting is done by
 * SettleUntil, while a ping's round trip shows that nothing was sent: its answer would come after
 * that of an earlier message. The server and the state live through a whole test, so received
 * messages and flags are cleared before a second connection is judged.
 */
#include "Foundation/Crypto/ZBase64.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "Platform/Engine/KeyValueStore.h"
#include "tests/Classes/Connection/NetFixture.h"
#include "tests/Support/TestBytes.h"

#include <gmock/gmock.h>

namespace {

class LoginFlow : public NetFixture {
protected:
    /// Lets the request to enter arrive, without the world that would follow.
    LoginFlow()
    {
        Server().OnLink<Proto::EnterGSReqEx>([](auto&, const auto&) {});
    }

    // Gives the role of the latest request to enter, or 0 while none has arrived, which lets the
    // tests wait for a value other than 0.
    uint64_t EnteredRole()
    {
        const auto* request = Server().LastReceived<Proto::EnterGSReqEx>();
        return request ? request->roleId : 0;
    }
};

}  // namespace

TEST_F(LoginFlow, NamesEachServerOnceAndFallsBackToTheFirst)
{
    // Holds padded fields, a line with too few of them, a second entry for A and an empty line.
    // Three entries survive, while the list of names shows A once.
    ServerLines() = {" A | 127.0.0.1 | 1 |", "short|line", "B|127.0.0.1|2", "A|127.0.0.1|3|9|more", ""};
    Flow().InitServerList();
    EXPECT_THAT(Flow().GetSeverList(), testing::ElementsAre("A", "B"));
    EXPECT_EQ(Flow().GetServerInfoList().size(), 3u);
    // Index 1 picks B; 5 and -1 lie outside the list and fall back to the first name, A.
    for (const auto& [index, name] : {std::pair{1, "B"}, {5, "A"}, {-1, "A"}}) {
        Flow().DoServerSelect(index);
        EXPECT_EQ(Status().m_serverName, name);
    }
}

TEST_F(LoginFlow, SendsOneProofForTheLowerCasedName)
{
    Connect();
    // A fixed key makes the proof predictable, and the key itself follows the comma in the text.
    Status().m_randomKey = "key";
    Flow().Login("TESTER", "Secret");
    // Repeats the call before any answer could have been handled; the server must still count one
    // login.
    Flow().Login("TESTER", "Secret");
    EXPECT_EQ(Status().m_proofText, "020578482588235F0D94BA3CC214A9D8,key");
    // The ping's answer leaves after both logins would have.
    ASSERT_TRUE(RoundTrip());
    ASSERT_EQ(Server().CountReceived<Proto::LoginReq>(), 1);
    EXPECT_EQ(Server().GetReceived().front(),
              Hex("01000000 0600 746573746572 00000000 10000000 020578482588235F0D94BA3CC214A9D8 0000"));
}

TEST_F(LoginFlow, RefusesWhatIsEmptyOrTooLong)
{
    // The pairs stand on both sides of a limit. With a name of 200 characters a password of 55 is
    // sent and one of 56 is not; with a platform tag, 16383 characters pass and 16384 do not.
    const struct {
        std::string platform, name, password;
        bool sent;
    } cases[] = {
        {"", "", "x", false},
        {"", "x", "", false},
        {"", std::string(200, 'a'), std::string(56, 'b'), false},
        {"", std::string(200, 'a'), std::string(55, 'b'), true},
        {"wx", "x", std::string(16384, 't'), false},
        {"wx", "x", std::string(16383, 't'), true},
    };
    Connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        if (!IsLinked())
            Connect();  // after a refusal
        Server().ClearReceived();
        Status().m_platformTag = c.platform;
        Flow().Login(c.name, c.password);
        EXPECT_EQ(Status().m_loginRequests, c.sent);
        // The answer to a login clears its count; the ping's answer leaves after a login that was held back.
        ASSERT_TRUE(c.sent ? SettleUntil([] { return Status().m_loginRequests == 0; }) : RoundTrip());
        // Adds up both kinds of login request, so the check holds with and without a platform tag;
        // `sent` counts as 0 or 1.
        EXPECT_EQ(Server().CountReceived<Proto::LoginReq>() + Server().CountReceived<Proto::LoginReq3rd>(), c.sent);
    }
}

TEST_F(LoginFlow, OnlyAnAcceptedPasswordIsSaved)
{
    GameSettingParse& settings = *GameSettingParse::GetInstance();
    settings.GetAccountSetting()->m_LastLoginAccoutType = AccountSetting::kPasswordLogin;
    Connect();
    // The refused login goes first, while nothing is saved, so an empty password afterwards shows
    // that the refusal stored nothing.
    Flow().Login("Tester", "wrong");
    ASSERT_TRUE(SettleUntil([] { return Status().m_loginRequests == 0; })) << "the refusal";
    EXPECT_FALSE(Status().m_loggedIn);
    EXPECT_EQ(Flow().GetPwd(), "");

    Flow().Login("Tester", "secret123");
    ASSERT_TRUE(SettleUntil([] { return Status().m_loggedIn; }));
    EXPECT_EQ(Flow().GetPwd(), "secret123");
    EXPECT_EQ(Status().m_savedLoginName, "Tester");
    // Base64 by itself hides nothing, so the stored value is decoded before it is searched for the
    // plain password.
    EXPECT_THAT(ZBase64::Decode(Engine::KeyValueStore::Get("password")), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(LoginFlow, ReadsOldAndDamagedSavedPasswords)
{
    // Plain texts come back as they were stored, even one of two characters. The three byte
    // strings that begin with four zero bytes give an empty password, not a failure.
    const std::pair<std::string, std::string> cases[] = {
        {"secret123", "secret123"},
        {"ab", "ab"},
        {Hex("00000000 ff030000 0102030405060708"), ""},
        {Hex("00000000 ffffff7f 0102030405060708"), ""},
        {Hex("00000000"), ""},
    };
    for (const auto& [stored, password] : cases) {
        Engine::KeyValueStore::Set("password", ZBase64::Encode(stored));
        EXPECT_EQ(Flow().GetPwd(), password);
    }
}

TEST_F(LoginFlow, APendingLoginGoesOutWithTheRandomKey)
{
    Flow().SetUserNameAndPwd("alice", "alice123");
    // Set before there is a link, so connecting alone must send the login; the test never calls
    // Login.
    Flow().SetLoginPending(true);
    Connect();
    EXPECT_TRUE(SettleUntil([] { return Status().m_loggedIn; }));
    EXPECT_FALSE(Flow().IsLoginPending());
}

TEST_F(LoginFlow, ALoginOnASlowLinkWaitsForThisConnectionsKey)
{
    LogIn();  // the first connection leaves its key behind
    Net().Disconnect();
    // Cleared by hand, or the wait for the second login would end at once on the first one's
    // result.
    Status().m_loggedIn = false;
    Server().GetOptions().byteIntervalMs = 20;
    Server().ClearReceived();
    Flow().DoServerSelect(0);
    // A byte leaves the server for each 20 ms of the game's time, which passes as the client reads them.
    const auto trickle = [](const std::function<bool()>& done) {
        // SettleUntil asks its condition again and again, and each time the clock moves on by the
        // 20 ms that one byte takes. `done` is captured by copy because the returned function
        // outlives the argument.
        return [done] {
            Engine::Clock::Advance(20);
            return done();
        };
    };
    ASSERT_TRUE(SettleUntil(trickle(IsLinked)));
    // The link is up but its key is still on the way, and the first connection's key must not be
    // left in its place.
    EXPECT_EQ(Status().m_randomKey, "");

    Flow().Login("Tester", "secret123");
    Flow().Login("Tester", "secret123");
    EXPECT_TRUE(Flow().IsLoginPending());
    // While the clock stands, the key cannot come, nor can a ping: a login sent at once would have reached the server
    // in these passes, on a link that nothing else uses.
    for (int pass = 0; pass < 20; ++pass)
        Pass();
    EXPECT_EQ(Server().CountReceived<Proto::LoginReq>(), 0);
    EXPECT_TRUE(Flow().IsLoginPending());
    ASSERT_TRUE(SettleUntil(trickle([] { return Status().m_loggedIn; })));
    EXPECT_EQ(Server().CountReceived<Proto::LoginReq>(), 1);
    EXPECT_FALSE(Flow().IsLoginPending());
}

TEST_F(LoginFlow, AJumpLogsInWithTheNewKeyAndEntersTheSameRoleOnce)
{
    const uint64_t guid = Play().Guid();
    Server().ClearReceived();
    Flow().SetSelectRoleGUID(guid);
    Flow().DoJumpServer(5, "", 0);
    ASSERT_TRUE(SettleUntil([this] { return Server().CountReceived<Proto::LoginReq>() > 0; }));
    ASSERT_TRUE(Answered());
    // The jump's first argument, 5, arrives as the handshake value of the new link.
    EXPECT_EQ(Server().GetLinks().at(0)->handshakeValue, 5);
    EXPECT_EQ(Server().CountReceived<Proto::LoginReq>(), 1);
    EXPECT_FALSE(Flow().DOJumpServerState());

    // Choosing another role must not matter here: the role set before the jump is the one that
    // enters.
    Flow().HandleSelelctRole(guid + 1);
    ASSERT_TRUE(SettleUntil([this] { return EnteredRole() != 0; }));
    EXPECT_EQ(EnteredRole(), guid);
}

TEST_F(LoginFlow, AReloginInsistsWhileTheAccountIsStillInTheGame)
{
    const uint64_t guid = Play().Guid();
    Server().SilenceLinks();
    Server().ClearReceived();
    bool refused = false;
    Server().OnLink<Proto::GetRoleListReq>([&](Practice::Link& link, const auto&) {
        // The exchange returns the old value, so the first request is answered with an account
        // still in the game and later ones with the role list. The client therefore has to log in
        // twice.
        if (std::exchange(refused, true)) {
            auto list = MakeMessage<Proto::GetRoleListAck>();
            list.roles.Append(list.roleCount, link.account->roles.front().GetBrief());
            Server().Send(link, list);
        } else {
            auto answer = MakeMessage<Proto::LoginAck>();
            answer.result = Proto::LoginAck::kAccountInGame;
            Server().Send(link, answer);
        }
    });
    Status().m_inGame = false;
    Flow().SetSelectRoleGUID(guid);
    Flow().SetDoReLogin(AutoLoginHandle::kReloginRole);
    Flow().DoReLogin();
    ASSERT_TRUE(SettleUntil([this] { return EnteredRole() != 0; }));
    EXPECT_EQ(Server().CountReceived<Proto::LoginReq>(), 2);
    EXPECT_EQ(EnteredRole(), guid);
    EXPECT_EQ(Flow().GetDoAutoRelogin(), AutoLoginHandle::kNoRelogin);
}
