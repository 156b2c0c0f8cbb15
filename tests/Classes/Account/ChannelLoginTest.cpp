// The login of a channel build: the SDK's answer becomes the login fields, directly or after the account service's
// token conversion, and the gate test follows. The answers are handed to the bridge as the Java side's would be.
#include "Classes/Account/PlatformSDK.h"
#include "Foundation/Crypto/MD5.h"
#include "GameData/Settings/GameServerList.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "tests/Classes/Connection/NetFixture.h"

#include <gmock/gmock.h>

namespace {

class ChannelLogin : public NetFixture {
protected:
    ChannelLogin()
    {
        GameServerList& servers = *GameSettingParse::GetInstance()->GetServerList();
        servers.m_AgentID = "9";
        servers.m_CloudGateList = "127.0.0.1:" + std::to_string(Server().GetPayPort());
        Net().PayTestInitialize();
        EXPECT_TRUE(SettleUntil([] { return Net().GetPayNetStatus() == CNetMgr::kPayGateChosen; }));
    }

    /// Selects a server other than the first in a build of the channel.
    void Select(const std::string& channel)
    {
        Status().m_channelTag = channel;
        Net().Disconnect();
        // The gate test weighs the server's load: the link just closed is none of it.
        EXPECT_TRUE(SettleUntil([this] { return Server().GetLinks().empty(); }));
        Status().m_loginAccount = Status().m_loginToken = Status().m_platformTag = Status().m_serverName = "";
        Server().ClearReceived();
        Flow().DoServerSelect(3);
    }

    /// The channel login that the game server received, as "account token platform"; empty without one.
    std::string Received()
    {
        const auto* login = Server().LastReceived<Proto::LoginReq3rd>();
        return login ? login->account.Str() + " " + std::string(login->token.Chars(login->tokenLength)) + " " +
                           login->platformInfo.Str()
                     : std::string();
    }

    /// The game server has received a channel login, and the client has its answer: the next login may go out.
    bool Answered3rd() { return !Received().empty() && Status().m_loginRequests == 0; }

    static PlatformSDK& Sdk() { return *PlatformSDK::GetInstance(); }
    static std::string Md5(const std::string& text) { return MD5::HexOf(text, true); }
};

}  // namespace

TEST_F(ChannelLogin, PartnerChannelsTakeTheSdkTokenAsItStandsAndFindAGate)
{
    const struct {
        const char* channel;
        const char* token;
        const char* platform;
    } cases[] = {
        {"tupak", "tok^app3^9", "dedoro"},    {"cadro", "tok^app3^9", "cadro"},
        {"vostrel", "tok^app3^9", "vostrel"}, {"mirquas", "tok^app3^9", "mirquas"},
        {"6464pod", "tok^app3^9", "6464pod"}, {"huawei", "tok^11^app3^9", "huawei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        Select(c.channel);
        EXPECT_FALSE(IsLinked());
        Sdk().onLogin(true, "tok", "user7", "app3", "");
        EXPECT_EQ(Status().m_loginAccount, "user7");
        EXPECT_EQ(Status().m_loginToken, c.token);
        EXPECT_EQ(Status().m_platformTag, c.platform);
        EXPECT_EQ(Status().m_channelNickname, "");
        EXPECT_EQ(Status().m_serverName, "Practice");
        ASSERT_TRUE(SettleUntil([this] { return Answered3rd(); }));
        EXPECT_EQ(Received(), "user7 " + std::string(c.token) + " " + c.platform);
    }
    // The token stays out of the log.
    EXPECT_THAT(m_log, testing::HasSubstr("appid = app3, token = *** (3), userid = user7"));
}

TEST_F(ChannelLogin, ARefusedSdkLoginClearsTheFieldsAndFindsNoGate)
{
    Select("tupak");
    Status().m_loginAccount = "old";
    Sdk().onLogin(false, "", "", "", "Cancelled");
    // No link is left to send a ping over: a gate test begun here would have linked within these passes.
    for (int pass = 0; pass < 20; ++pass)
        Pass();
    EXPECT_EQ(Status().m_loginAccount, "");
    EXPECT_FALSE(IsLinked());
    EXPECT_EQ(Received(), "");
}

TEST_F(ChannelLogin, TheTokenConversionDecidesBetweenTheGateAndText72)
{
    const struct {
        std::string channel;
        const char* sess;
        std::string account, token;
        bool linked;
    } cases[] = {
        {"yijie", "sess-5", "sdk_uin", Md5("sess-5") + "^app^9^5", true},
        // An empty sess is not hashed; the service refuses it, and the fields go.
        {"yijie", "", "", "", false},
        {"quick", "tq", "0_uid", Md5("tq") + "^app^9^8", true},
        // Without a channel type from the SDK, the second Quick build is the first.
        {"quick2", "tq", "0_uid", Md5("tq") + "^app^9^8", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel + " " + c.sess);
        Select(c.channel);
        if (c.channel == "yijie")
            Sdk().yijieonLogin(true, "app", "sdk", "uin", c.sess, "");
        else
            Sdk().quickOnLogin(true, "uid", "Nick", c.sess, "app", "");
        EXPECT_EQ(Status().m_loginToken, c.linked ? c.token : "^app^9^5");
        // A refusal clears the token and finds no gate.
        ASSERT_TRUE(SettleUntil([&] { return c.linked ? Answered3rd() : Status().m_loginToken.empty(); }));
        EXPECT_EQ(Received(), c.linked ? c.account + " " + c.token + " " + c.channel.substr(0, 5) : "");
        if (!c.linked) {
            EXPECT_EQ(Status().m_loginToken, "");
        }
    }
    EXPECT_THAT(m_log, testing::HasSubstr("app = app, sdk = sdk, uin = uin, sess = *** (6)"));
    EXPECT_THAT(m_log, testing::HasSubstr("uid = uid, username = Nick, token = *** (2)"));
    EXPECT_THAT(m_log, testing::Not(testing::HasSubstr("sess-5")));
}

TEST_F(ChannelLogin, ZorbAsksTheSdkOnlyWhileItHoldsNoToken)
{
    Select("zorb");
    Sdk().zorOnLogin(true, "uid-z", "token-z");
    EXPECT_EQ(Status().m_channelNickname, "uid-z");
    ASSERT_TRUE(SettleUntil([this] { return Answered3rd(); }));
    EXPECT_EQ(Received(), "uid-z token-z zorb");

    const size_t asked = std::ranges::count(m_log, '\n');
    Status().m_channelTag = "zorb";
    Flow().DoServerSelect(0);
    EXPECT_EQ(std::ranges::count(m_log, '\n'), asked);
    EXPECT_THAT(m_log, testing::Not(testing::HasSubstr("token-z")));
}

TEST_F(ChannelLogin, AnUnknownTagLogsInWithTheGamesOwnAccounts)
{
    // The desktop's build has no channel; a misspelled one is none either. Neither asks the Java side anything.
    for (const char* channel : {"", "tupac"}) {
        SCOPED_TRACE(channel);
        m_log.clear();
        Select(channel);
        EXPECT_EQ(Status().m_serverName, "Practice");
        EXPECT_TRUE(SettleUntil(IsLinked));
        EXPECT_THAT(m_log, testing::Not(testing::HasSubstr(PlatformSDK::kClassPath)));
    }
}

TEST_F(ChannelLogin, AnAccountSwitchRebuildsTheFieldsOnlyWhereTheChannelSaysHow)
{
    Status().m_serverName = "Practice";
    Status().m_channelTag = "cadro";
    Flow().SwitchAccount("u2", "n2", "t2", "a2");
    EXPECT_EQ(Status().m_loginAccount, "");

    Status().m_channelTag = "tupak";
    Flow().SwitchAccount("u2", "n2", "t2", "a2");
    EXPECT_EQ(Status().m_loginAccount, "u2");
    EXPECT_EQ(Status().m_loginToken, "t2^a2^9");
    ASSERT_TRUE(SettleUntil([this] { return Answered3rd(); }));
    EXPECT_EQ(Received(), "u2 t2^a2^9 dedoro");
}
