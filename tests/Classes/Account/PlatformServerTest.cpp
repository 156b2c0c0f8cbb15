// The channel logins and payments at the practice server's channel services, in the real client.
#include "Classes/Account/PlatformServer.h"
#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/HttpClientManager.h"
#include "Classes/Account/Payment.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Text/StringHelper.h"
#include "Foundation/Text/ZUrl.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/KeyValueStore.h"
#include "Platform/Engine/Log.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gmock/gmock.h>
#include <json/json.h>

#include <chrono>

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kSdkToken[] = "sample-channel-token";
constexpr char kUid[] = "channel-player";

std::string Said(int number)
{
    return MultiLanguageManager::GetInstance()->GetText(number);
}

PlatformServer& Web()
{
    return *PlatformServer::GetInstance();
}

GameStatus& Status()
{
    return *GameStatus::GetInstance();
}

// Read from the parsed server list when called, so the expected tokens and orders follow the list
// that the client has loaded.
std::string AgentId()
{
    return GameSettingParse::GetInstance()->GetServerList()->m_AgentID;
}

std::string AreaId()
{
    return GameSettingParse::GetInstance()->GetServerList()->m_AreaID;
}

class ChannelServices : public testing::Test {
protected:
    // The tag lives in a singleton that outlasts the fixture, so it is cleared to keep one test's
    // channel out of the next.
    ~ChannelServices() override { Status().m_channelTag.clear(); }

    Practice::WebServer& Service() { return m_client.Server().GetWeb(); }
    static bool Shows(std::string_view path) { return IsShown(FindWindow(path)); }

    /// Waits until the HTTP client has finished the request just started, with or without an answer; on the stepped
    /// clock for one that only a limit of the game's clock ends.
    void AwaitTransfer(bool endedByTheClock = false)
    {
        // Without this, the status line of an earlier request would end the wait at once. Call the
        // helper right after starting a request, because a status line logged before this point is
        // lost.
        m_log.clear();
        const auto finished = [&] { return m_log.find("HTTP Status Code::") != std::string::npos; };
        EXPECT_TRUE(endedByTheClock ? m_client.StepUntil(finished) : m_client.AwaitTransfer(finished));
        m_client.Step(4);
    }

    /// Waits for the reply of the request just sent.
    void Settle(const std::function<bool()>& done)
    {
        // A wait that runs out is recorded as a failure but does not stop the test, so callers
        // still check what they read afterwards.
        EXPECT_TRUE(m_client.AwaitTransfer(done));
        m_client.Step(4);
    }

    // The order of these three members matters. The client is built last and destroyed first, so
    // the listener hears its whole life, and the string outlives the listener that appends to it.
    std::string m_log;
    Engine::LogListener m_logListener{[this](Engine::LogLevel, std::string_view line) {
        m_log += line;
        m_log += '\n';
    }};
    TestClient m_client;
};

// One channel's login and what it must leave in the game status. The token is checked by its start
// and its end, since the middle may be issued by the service. The platform tag can differ from the
// channel, as "k9" becomes "k9ob".
struct LoginRoute {
    const char* channel;
    std::function<void()> start;
    std::string account, tokenStart, tokenEnd, platform;
};

// Call this from a test whose client is up, because the agent id is looked up while the table is
// built. For "pexil" the whole token is expected to be the SDK token, then "^10^app-px^", then the
// agent id.
std::vector<LoginRoute> LoginRoutes()
{
    return {
        {"uc", [] { Web().ucLogin(kSdkToken, "app-uc"); }, kUid, "uc-", "^app-uc^" + AgentId() + "^9", "uc"},
        {"pexil", [] { Web().pexilLogin(kSdkToken, "app-px"); }, kUid, kSdkToken + std::string("^10^app-px^"),
         AgentId(), "pexil"},
        {"k9", [] { Web().k9Login(kSdkToken, "app-k9"); }, kUid, kSdkToken + std::string("^app-k9^"), AgentId(),
         "k9ob"},
        {"zunt", [] { Web().zuntLogin(kSdkToken, "app-zt"); }, kUid, kSdkToken + std::string("^app-zt^"), AgentId(),
         "zunt"},
        {"quick2",
         [] {
             // This route names its user before asking for the channel code, and its account is
             // that user behind "qk0_", here "qk0_channel-player".
             Web().SetChannelUser(kUid, "app-qk");
             Web().quickGetChannelCode(kSdkToken, "app-qk");
         },
         "qk0_" + std::string(kUid), kSdkToken + std::string("^app-qk^"), "^8^0", "quick2"},
    };
}

}  // namespace

// The mark is the three bytes EF BB BF at the very start. "abc" is also three bytes long and must
// survive, so a cut made by length alone would fail here, and an empty body must be accepted.
TEST(ChannelReplies, OnlyAByteOrderMarkIsDropped)
{
    const struct {
        std::string body, kept;
    } cases[] = {
        {"\xEF\xBB\xBF{\"state\":1}", "{\"state\":1}"},
        {" \n{\"state\":1}", " \n{\"state\":1}"},  // a blank before the object stays
        {"abc", "abc"},
        {"abcdef", "abcdef"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlatformServer::deleteBomString(c.body), c.kept) << c.body;
}

// The function gets a finished URL, so "?", "&" and "=" must keep their role as separators. In the
// example only the blank and the "#" change, to %20 and %23; a bare "#" would start a fragment and
// cut off the rest of the query.
TEST(ChannelReplies, UrlsEscapeOnlyWhatTheTransportRefuses)
{
    // Braces, quotes, "^" and UTF-8 stay as they are; what the transport refuses is escaped.
    EXPECT_EQ(PlatformServer::ForTransport("http://h/p?a={\"x\":\"^\xE4\xBD\xA0\"}&b=1 2#3"),
              "http://h/p?a={\"x\":\"^\xE4\xBD\xA0\"}&b=1%202%233");
}

TEST(ChannelReplies, MembersReadAsTextOrEmpty)
{
    Json::Value root;
    root["state"] = 1;
    root["msg"] = "no";
    root["list"][0] = 1;
    // The length 6 is given because a plain literal would end at the zero byte. A member with such
    // a byte must read as empty, not as the shortened "t".
    root["access_token"] = std::string("t\0rest", 6);  // a settings file would keep only "t"
    EXPECT_EQ(PlatformServer::getJsonValue(root, "access_token"), "");
    // Numbers turn into text, so a state of 1 can be compared as "1". Arrays, absent members and a
    // root that is no object all give an empty string instead of an exception.
    EXPECT_EQ(PlatformServer::getJsonValue(root, "state"), "1");
    EXPECT_EQ(PlatformServer::getJsonValue(root, "msg"), "no");
    EXPECT_EQ(PlatformServer::getJsonValue(root, "list"), "");
    EXPECT_EQ(PlatformServer::getJsonValue(root, "none"), "");
    EXPECT_EQ(PlatformServer::getJsonValue(Json::Value("text"), "msg"), "");
}

// Each round follows a login in two stages: first the channel service's reply fills the game
// status, then the game server receives the login request and the role window opens.
TEST_F(ChannelServices, EveryLoginRouteVerifiesTheTokenAndReachesTheRoleList)
{
    for (const LoginRoute& route : LoginRoutes()) {
        SCOPED_TRACE(route.channel);
        Status().m_channelTag = route.channel;
        // An account that is no longer empty is the sign that the reply was taken, so a value left
        // from the previous route would end the wait too early.
        Status().m_loginAccount.clear();
        m_log.clear();
        route.start();
        // The login window takes the token and the tag as soon as it has sent them.
        ASSERT_TRUE(m_client.AwaitTransfer([&] { return !Status().m_loginAccount.empty(); }));
        EXPECT_EQ(Status().m_loginAccount, route.account);
        EXPECT_EQ(Status().m_platformTag, route.platform);
        EXPECT_THAT(Status().m_loginToken, testing::StartsWith(route.tokenStart));
        EXPECT_THAT(Status().m_loginToken, testing::EndsWith(route.tokenEnd));
        // The open id and nickname are checked for the routes whose reply names the user; "quick2"
        // set its user itself.
        if (std::string_view(route.channel) != "quick2") {
            EXPECT_EQ(Web().GetOpenId(), kUid);
            EXPECT_EQ(Status().m_channelNickname, "Channel Player");
        }
        // With no server picked by hand, the login must settle on the first entry of the automatic
        // list.
        EXPECT_EQ(Status().m_serverName, AutoLoginHandle::GetInstance()->GetSeverList().front());
        // Neither the SDK's token nor the one issued for it reaches the log.
        EXPECT_THAT(m_log, Not(HasSubstr(kSdkToken)));
        EXPECT_THAT(m_log, Not(HasSubstr("uc-")));

        ASSERT_TRUE(m_client.AwaitTransfer([] { return Status().m_loggedIn; })) << m_log;
        // What the server received is compared as well, since the status alone would not show that
        // the account was sent. The pointer is asserted because the next line reads through it.
        const auto* request = m_client.Server().LastReceived<Proto::LoginReq3rd>();
        ASSERT_TRUE(request);
        EXPECT_EQ(std::string(request->account.View()), route.account);
        EXPECT_TRUE(m_client.WaitUntil([] { return Shows("SelectRole"); }));
        EXPECT_TRUE(m_client.Server().GetAccounts().Find(route.account));
        // A fresh client for the next route, so that its role window and login flag cannot come
        // from this one.
        m_client.Restart();
    }
}

// Every login route is run against every kind of bad answer. In each pairing the account must stay
// untouched, no game login may be sent, and the player sees the expected text or, for a failed
// transfer, no box.
TEST_F(ChannelServices, ARefusedOrMisshapenOrUnansweredVerificationConnectsNowhere)
{
    using Mode = Practice::WebServer::ChannelMode;
    const struct {
        Mode mode;
        bool silent;
        std::string shown;
        bool backToServers = false;
    } cases[] = {
        {Mode::Refuse, false, "The channel refused."},
        {Mode::WrongShape, false, Said(63)},
        {Mode::JunkState, false, "The state is junk."},  // no success, whatever it begins with
        {Mode::Normal, true, ""},                        // a transfer that fails shows nothing
        // An answer that crawls in is given up at the deadline of a reply: the player is told and can log in again.
        {Mode::Drip, false, Wording("登录验证超时，请重新登录"), true},
    };
    for (const LoginRoute& route : LoginRoutes()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(route.channel) + " " + c.shown);
            Status().m_channelTag = route.channel;
            // A marker value: had the client accepted the reply, the account would no longer read
            // "before".
            Status().m_loginAccount = "before";
            Service().SetChannelMode(c.mode);
            KeySettings& keys = *KeySettings::GetInstance();
            // Both base URLs are saved and redirected, because the routes do not all have to use
            // the same one. They are put back right after the transfer so that the next case
            // reaches the practice service again.
            const std::string savedAccount = keys.m_accountServiceUrl, savedUnion = keys.m_unionApiUrl;
            if (c.silent)
                keys.m_accountServiceUrl = keys.m_unionApiUrl = "http://127.0.0.1:1/";
            // Compared with the count after the transfer, so requests from earlier rounds do not
            // matter.
            const int asked = m_client.Server().CountReceived<Proto::LoginReq3rd>();
            // Closed beforehand so that finding the window shown afterwards proves that the client
            // brought it back.
            if (c.backToServers)
                CloseWnd<ServerSelect>();
            route.start();
            // The dripping answer is ended by a deadline on the game's clock, so that case has to
            // step the clock instead of waiting for the network.
            AwaitTransfer(c.mode == Mode::Drip);
            keys.m_accountServiceUrl = savedAccount;
            keys.m_unionApiUrl = savedUnion;
            // May be null when no box was ever opened. The case without text accepts both a
            // missing box and a hidden one.
            const MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kDefaultName);
            if (c.shown.empty())
                EXPECT_FALSE(box && IsShown(box));
            else
                EXPECT_TRUE(FindText(c.shown));
            if (c.backToServers) {
                EXPECT_TRUE(Shows("ServerSelect"));
            }
            EXPECT_EQ(Status().m_loginAccount, "before");
            EXPECT_FALSE(Status().m_loggedIn);
            EXPECT_EQ(m_client.Server().CountReceived<Proto::LoginReq3rd>(), asked);
            // An open box would still show its text in the next round and could satisfy or break
            // that round's check.
            if (box)
                const_cast<MessageBoxCL*>(box)->CloseM();
            m_client.Step(2);
        }
    }
    Service().SetChannelMode(Mode::Normal);
}

TEST_F(ChannelServices, ATokenWithQuotesAndBackslashesReachesTheServiceWhole)
{
    // The pexil login's JSON goes into the query as it stands, so its members must be escaped to keep their bytes.
    const std::string token = "odd\"to\\ken\t";
    // The service is given the raw bytes, including the quote, the backslash and the tab. It can
    // name "odd-player" only if the client's escaping is undone to exactly these bytes.
    Service().AddChannelUser(token, {"odd-player", "Odd"});
    Status().m_channelTag = "pexil";
    Status().m_loginAccount.clear();
    Web().pexilLogin(token, "app-px");
    ASSERT_TRUE(m_client.AwaitTransfer([&] { return !Status().m_loginAccount.empty(); })) << m_log;
    EXPECT_EQ(Status().m_loginAccount, "odd-player");
    // The stored login token must hold the token in its raw form again, without the escapes that
    // were needed for the query.
    EXPECT_THAT(Status().m_loginToken, testing::StartsWith(token + "^10^app-px^"));
}

namespace {

/// Tokens as SDKs issue them, and worse: each would change what a query says if it stood in it as it is.
const std::string kOddTokens[] = {"ab+cd/ef==", "a&b=c%41", "a#b", "a b", "t\xC3\xB6k\xE4\xBD\xA0"};

}  // namespace

// Characters such as "+", "&", "%" and "#" have a meaning inside a query. Sent bare, "a&b=c%41"
// would split into two pairs and its "%41" would be read as "A", so the lookup would fail.
TEST_F(ChannelServices, ATokenWithTheQuerysOwnCharactersReachesEveryServiceWhole)
{
    // The token is passed as the second argument too, so both values that the caller supplies go
    // through the escaping.
    const struct {
        const char* channel;
        std::function<void(const std::string& token)> start;
    } routes[] = {
        {"uc", [](const std::string& token) { Web().ucLogin(token, token); }},
        {"pexil", [](const std::string& token) { Web().pexilLogin(token, token); }},
        {"k9", [](const std::string& token) { Web().k9Login(token, token); }},
        {"zunt", [](const std::string& token) { Web().zuntLogin(token, token); }},
    };
    for (size_t i = 0; i < std::size(kOddTokens); ++i) {
        const std::string& token = kOddTokens[i];
        // Users are numbered "odd-0", "odd-1" and so on, so a reply that belongs to another token
        // shows up as the wrong account.
        const std::string uid = "odd-" + std::to_string(i);
        Service().AddChannelUser(token, {uid, "Odd"});
        for (const auto& route : routes) {
            SCOPED_TRACE(std::string(route.channel) + " " + token);
            Status().m_channelTag = route.channel;
            // The client is not restarted between these routes, so the account must be emptied for
            // the wait below to mean anything.
            Status().m_loginAccount.clear();
            route.start(token);
            // The service finds its user only by the token's every byte.
            ASSERT_TRUE(m_client.AwaitTransfer([&] { return !Status().m_loginAccount.empty(); })) << m_log;
            EXPECT_EQ(Status().m_loginAccount, uid);
            EXPECT_FALSE(Shows("MessageBox"));
        }
        // The phone check names the account in its query too.
        SCOPED_TRACE(token);
        GameSettingParse::GetInstance()->GetGameStartSetting()->m_LoginName = token;
        Service().SetPhoneBound(token, true);
        // Starts as false, so a true flag can only come from the reply for this very name.
        Status().m_phoneBound = false;
        Web().checkBindPhone();
        AwaitTransfer();
        EXPECT_TRUE(Status().m_phoneBound);
    }
}

// State 1 alone is not enough for a login. Without an account the reply is handled like one of the
// wrong shape: the same message appears, the old account stays and the game server hears nothing.
TEST_F(ChannelServices, AUcReplyWithoutTheAccountIsABadReply)
{
    // The service's user has no id: the reply says state 1 and names nobody.
    Service().AddChannelUser("nobody-token", {"", "Nobody"});
    Status().m_channelTag = "uc";
    Status().m_loginAccount = "before";
    Web().ucLogin("nobody-token", "app-uc");
    AwaitTransfer();
    EXPECT_TRUE(FindText(Said(63)));
    EXPECT_EQ(Status().m_loginAccount, "before");
    EXPECT_EQ(m_client.Server().CountReceived<Proto::LoginReq3rd>(), 0);
}

namespace {

/// A channel player in the world, with the agent key that the game server sent.
class ChannelPayments : public ChannelServices {
protected:
    // The default role name is Ann"o\n with a real quote, a real backslash and the letter n, not a
    // line break. It makes the orders that carry the role name prove their escaping.
    explicit ChannelPayments(std::string name = "Ann\"o\\n")
    {
        m_client.EnterWorld({.name = std::move(name)});
        // Orders are signed with this key, and it arrives some time after the world is entered. A
        // payment started earlier would be turned down without a request.
        EXPECT_TRUE(m_client.AwaitTransfer([] { return Payment::GetAgentKey() != nullptr; })) << "no agent key";
        // The open id and the app id set here come back in the orders, for instance as
        // "channel-player^" and "^app-1^" in the callback fields.
        Web().SetChannelUser(kUid, "app-1");
    }

    /// The order that the service signed for the route, after it arrived.
    std::map<std::string, std::string> SignedOrder(const std::string& route, const std::function<void()>& pay)
    {
        // Taken before the payment starts, because the service keeps earlier orders in the same
        // list.
        const size_t before = Service().GetSignedOrders().size();
        pay();
        // The service has the order before the client has its answer, which frees the next order.
        Settle([&] { return Service().GetSignedOrders().size() > before && !Web().IsOrderPending(); });
        const auto orders = Service().GetSignedOrders();
        if (orders.size() <= before || orders.back().route != route)
            return {};
        return orders.back().values;
    }
};

}  // namespace

// The table lists a part of each order, and other values are not compared. The fields joined by
// "^" differ by route: "cadro" sends the open id and the area, while "tupak" adds the app id, the
// agent id and "dedoro".
TEST_F(ChannelPayments, EverySignedRouteCarriesItsValuesAndAValidSignature)
{
    const std::string area = AreaId(), agent = AgentId();
    const struct {
        const char* route;
        std::function<void()> pay;
        std::map<std::string, std::string> values;
    } cases[] = {
        {"tupak",
         [] { Web().tupakPay("p1", "Gems", "Some gems", "600"); },
         {{"userID", kUid},
          {"productID", "p1"},
          {"money", "600"},
          {"roleName", "Ann\"o\\n"},
          {"signType", "md5"},
          {"extension", std::string(kUid) + "^" + area + "^app-1^" + agent + "^dedoro"}}},
        {"cadro", [] { Web().cadroPay("6", "Gems"); }, {{"callback", std::string(kUid) + "^" + area}}},
        {"k9",
         [] { Web().k9Pay("k9-1", "6.00", "Gems", "-1"); },
         {{"game_guid", kUid},
          {"game_orderid", "k9-1"},
          {"game_price", "6.00"},
          {"game_role_name", "Ann\"o\\n"},
          {"extends_info_data", std::string(kUid) + "^" + area + "^app-1^" + agent + "^k9ob"}}},
        {"huawei",
         [] { Web().huaweiPay("Gems & more", "Some gems", "qv-huawei1", "6.00"); },
         {{"productName", "Gems & more"},
          {"requestId", "qv-huawei1"},
          {"serviceCatalog", "X6"},
          {"urlver", "2"},
          {"extReserved", std::string(kUid) + "^" + area + "^11^app-1^" + agent + "^huawei"}}},
        {"uc",
         [] { Web().ucPay("6"); },
         {{"gameId", "app-1"},
          {"accountId", kUid},
          {"signType", "MD5"},
          {"callbackInfo", std::string(kUid) + "^" + area + "^9^" + agent + "^uc"}}},
        {"pexil",
         [] { Web().pexilPay("Gems", "600", "order-7"); },
         {{"order_id", "order-7"},
          {"title", "Gems"},
          {"role_name", "Ann\"o\\n"},
          {"callback", std::string(kUid) + "^" + area + "^10^app-1^" + agent + "^pexil"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        const auto order = SignedOrder(c.route, c.pay);
        ASSERT_FALSE(order.empty()) << m_log;
        for (const auto& [key, value] : c.values)
            EXPECT_EQ(order.at(key), value) << key;
        // Has to be false before the next round, since a pending order would block the next
        // payment.
        EXPECT_FALSE(Web().IsOrderPending());
        EXPECT_FALSE(Shows("MessageBox"));
    }
    // The service checks the signatures itself, so this zero is what proves that the client signed
    // the same bytes that arrived.
    EXPECT_EQ(Service().GetRefusedSignatures(), 0);
}

// Signing and escaping must work on the same value: the signature covers the raw open id, while
// the query carries it escaped. If the escaped form were signed, the service would count a refused
// signature.
TEST_F(ChannelPayments, AnOpenIdWithTheQuerysOwnCharactersIsSignedAsItStands)
{
    const struct {
        const char* route;
        std::function<void()> pay;
        const char* member;  // where the order names the player first
    } cases[] = {
        {"tupak", [] { Web().tupakPay("p1", "Gems", "Some gems", "600"); }, "userID"},
        {"cadro", [] { Web().cadroPay("6", "Gems"); }, "callback"},
        {"k9", [] { Web().k9Pay("k9-1", "6.00", "Gems", "-1"); }, "game_guid"},
        {"huawei", [] { Web().huaweiPay("Gems", "Some gems", "qv-huawei1", "6.00"); }, "extReserved"},
        {"uc", [] { Web().ucPay("6"); }, "accountId"},
        {"pexil", [] { Web().pexilPay("Gems", "600", "order-7"); }, "callback"},
    };
    // A zero byte too: the signature covers every byte that the order carries.
    std::vector<std::string> openIds(std::begin(kOddTokens), std::end(kOddTokens));
    // Nine bytes with the zero in fifth place. The explicit length keeps the four bytes behind it,
    // which a plain literal would lose.
    openIds.push_back(std::string("zero\0byte", 9));
    for (const std::string& openId : openIds) {
        Web().SetChannelUser(openId, openId);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.route) + " " + openId);
            const auto order = SignedOrder(c.route, c.pay);
            ASSERT_FALSE(order.empty()) << m_log;
            // Only the start is compared, because fields such as "callback" go on with "^" and
            // further values after the open id.
            EXPECT_THAT(order.at(c.member), testing::StartsWith(openId));
        }
    }
    EXPECT_EQ(Service().GetRefusedSignatures(), 0);
}

namespace {

/// A name whose GBK bytes, C2 A1 D5 A3, read as UTF-8 too.
class GbkNamedPayments : public ChannelPayments {
protected:
    // Chosen because both encodings look valid: C2 A1 and D5 A3 are two GBK characters and also
    // two UTF-8 sequences. Code that guessed the encoding from the bytes could take the wrong one
    // unnoticed.
    GbkNamedPayments() : ChannelPayments("隆眨") {}
};

}  // namespace

// The same role pays through two services: "pexil" must receive the four GBK bytes, and "tupak"
// the UTF-8 text. Changing the encoding for one route must leave the other as it is.
TEST_F(GbkNamedPayments, ARoleNameIsSentInTheEncodingThatEachServiceTakes)
{
    const std::string gbk = "\xC2\xA1\xD5\xA3";
    const auto pexil = SignedOrder("pexil", [] { Web().pexilPay("Gems", "600", "order-7"); });
    ASSERT_TRUE(pexil.contains("role_name")) << m_log;
    EXPECT_EQ(pexil.at("role_name"), gbk);
    const auto tupak = SignedOrder("tupak", [] { Web().tupakPay("p1", "Gems", "Some gems", "600"); });
    ASSERT_TRUE(tupak.contains("roleName")) << m_log;
    EXPECT_EQ(tupak.at("roleName"), "隆眨");
    EXPECT_EQ(Service().GetRefusedSignatures(), 0);
}

TEST_F(ChannelPayments, ASignedOrderCarriesTheTimeOfTheGameClock)
{
    constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;
    // Moves the game clock 86,400 seconds ahead, so an order stamped with the system's time would
    // be far off and fail.
    Engine::Clock::Advance(kDayMs);  // a day ahead of the system's time
    // Computed before paying, in whole seconds: the division drops the rest, so 1999 ms would
    // count as 1.
    const std::string sent = std::to_string(Engine::Clock::Milliseconds() / 1000);
    const auto values = SignedOrder("cadro", [] { Web().cadroPay("6", "Gems"); });
    ASSERT_TRUE(values.contains("unixtime"));
    EXPECT_EQ(values.at("unixtime"), sent);
}

TEST_F(ChannelPayments, TheOddRequestFormsStay)
{
    // The returned order is not needed here; the call is made so that the request has reached the
    // service before its target is searched.
    SignedOrder("huawei", [] { Web().huaweiPay("Gems", "Some gems", "qv-huawei1", "6.00"); });
    // Huawei's query begins with an empty pair.
    EXPECT_THAT(Service().GetTargets(), testing::Contains(HasSubstr("huaweipay.php?&productName=Gems&")));
}

// The signature is taken from the service's own copy of the order and then searched for in the
// client's log, so the test needs no knowledge of how it is computed.
TEST_F(ChannelPayments, TheLogShowsNoSignedOrderNorWhatTheServiceAnswered)
{
    const std::function<void()> pays[] = {
        [] { Web().tupakPay("p1", "Gems", "Some gems", "600"); },
        [] { Web().cadroPay("6", "Gems"); },
        [] { Web().k9Pay("k9-1", "6.00", "Gems", "-1"); },
        [] { Web().huaweiPay("Gems", "Some gems", "qv-huawei1", "6.00"); },
        [] { Web().ucPay("6"); },
        [] { Web().pexilPay("Gems", "600", "order-7"); },
    };
    for (const auto& pay : pays) {
        m_log.clear();
        const size_t before = Service().GetSignedOrders().size();
        pay();
        // Waits for the status line instead of the service's order, so that the log already covers
        // the client's handling of the reply when it is searched.
        EXPECT_TRUE(m_client.AwaitTransfer([&] { return m_log.find("HTTP Status Code::") != std::string::npos; }));
        m_client.Step(4);
        const auto orders = Service().GetSignedOrders();
        // Stops the test here if nothing arrived, because back() on an empty list is undefined and
        // an older order would give the wrong signature to look for.
        ASSERT_GT(orders.size(), before);
        const std::string sign = orders.back().values.at("sign");
        SCOPED_TRACE(orders.back().route);
        EXPECT_THAT(m_log, Not(HasSubstr(sign)));
        EXPECT_THAT(m_log, Not(HasSubstr("sign=")));
        EXPECT_THAT(m_log, Not(HasSubstr("buspara")));
        EXPECT_THAT(m_log, Not(HasSubstr("\"state\"")));  // no reply body
        EXPECT_THAT(m_log, Not(HasSubstr(*Payment::GetAgentKey())));
    }
}

TEST_F(ChannelPayments, APendingOrderBlocksTheNextUntilItsRequestEnds)
{
    // The first tupak order is out: a second one and a pexil one are refused.
    Web().tupakPay("p1", "Gems", "Some gems", "600");
    // Checked without a step in between: the order has to count as pending as soon as the call
    // returns, or a quick second tap would send another.
    EXPECT_TRUE(Web().IsOrderPending());
    Web().tupakPay("p1", "Gems", "Some gems", "600");
    m_client.Step(2);
    EXPECT_TRUE(FindText(Said(65)));
    Settle([&] { return !Web().IsOrderPending(); });
    EXPECT_FALSE(Web().IsOrderPending());

    // A transfer that fails clears it too.
    KeySettings& keys = *KeySettings::GetInstance();
    const std::string base = keys.m_unionApiUrl;
    keys.m_unionApiUrl = "http://127.0.0.1:1/";
    Web().cadroPay("6", "Gems");
    EXPECT_TRUE(Web().IsOrderPending());
    // No reply will come in this case, so the failure path alone must release the flag. If it did
    // not, every later order would be refused as if one were still out.
    Settle([&] { return !Web().IsOrderPending(); });
    EXPECT_FALSE(Web().IsOrderPending());
    keys.m_unionApiUrl = base;
}

TEST_F(ChannelPayments, WithoutAnAgentKeyNothingIsSent)
{
    Payment::ForgetAgentKey();
    const size_t before = Service().GetSignedOrders().size();
    Web().tupakPay("p1", "Gems", "Some gems", "600");
    // The missing key must be noticed before the order is marked as pending; otherwise this
    // attempt would block later payments.
    EXPECT_FALSE(Web().IsOrderPending());
    m_client.Step(2);
    EXPECT_TRUE(FindText(Said(64)));
    Web().ucPay("6");
    // Nothing is expected to arrive, so there is no event to wait for. A fixed wait gives a
    // request sent by mistake the time to reach the service.
    m_client.Wait(2000);
    EXPECT_EQ(Service().GetSignedOrders().size(), before);
    EXPECT_EQ(Service().GetRefusedSignatures(), 0);
}

// Three requests run at once and report through their own callbacks. The last one asks for a path
// that does not exist and must take the failure callback instead of the success one.
TEST_F(ChannelServices, EachHttpRequestRunsItsOwnCallbackOnceAndOnlyOnSuccess)
{
    const std::string base = Service().GetBase();
    std::vector<std::string> seen;
    int failures = 0;
    // The tag is captured by value because the callbacks run after this lambda has returned. The
    // list and the counter are captured by reference, so they must live until the three requests
    // have ended.
    const auto ask = [&](const std::string& url, const std::string& tag) {
        HttpClientManager::getInstance()->request(
            url, tag,
            [&seen, tag](const std::string& gotTag, const std::string&, const std::string& body) {
                // Writes the captured tag, the tag handed back and the first three characters from
                // "qk", as in "first=first:qk1". A mix-up between requests would make the two tags
                // or the number disagree.
                seen.push_back(tag + "=" + gotTag + ":" + body.substr(body.find("qk"), 3));
            },
            [&failures](const Http::Response& response) {
                // A 404 is an answer, so it counts as a failure but not as a timeout.
                EXPECT_FALSE(response.timedOut);
                ++failures;
            });
    };
    m_log.clear();
    ask(base + "account/regapi.do?act=getchannelcode&channelcode=1&token=secret-one", "first");
    ask(base + "account/regapi.do?act=getchannelcode&channelcode=2&token=secret-two", "second");
    ask(base + "cdn/res/no/such/file?token=secret-three", "missing");  // 404
    ASSERT_TRUE(m_client.AwaitTransfer([&] { return seen.size() + failures == 3; }));
    // Some further steps after the third result, so that a callback run twice would add an entry
    // before the list is compared.
    m_client.Step(4);
    // The order is left open, since the replies of parallel requests may come in either way round.
    EXPECT_THAT(seen, testing::UnorderedElementsAre("first=first:qk1", "second=second:qk2"));
    EXPECT_EQ(failures, 1);
    // The log has the length of a reply and the URL without its query.
    EXPECT_THAT(m_log, HasSubstr("data = 33 bytes"));
    EXPECT_THAT(m_log, HasSubstr("cdn/res/no/such/file\n"));
    EXPECT_THAT(m_log, Not(HasSubstr("secret-")));
}

TEST_F(ChannelServices, ALoginOfTheGamesOwnAccountsFetchesTheTrackingIdOnce)
{
    // A stored id would suppress the request, so the test has to start without one.
    Engine::KeyValueStore::Remove("tid");
    m_client.LogIn();
    ASSERT_TRUE(m_client.AwaitTransfer([] { return !Engine::KeyValueStore::Get("tid").empty(); }));
    EXPECT_EQ(Engine::KeyValueStore::Get("tid"), "tid-" + std::to_string(Status().m_userId));

    // With a tracking id, the next login registers the old player, whose reply stores nothing.
    Engine::KeyValueStore::Set("tid", "kept");
    m_log.clear();
    // This call must send nothing while an id is stored. The one after it sends the request that
    // is counted below.
    Web().getTid();
    Web().regOldPlayer();
    EXPECT_EQ(Web().GetPendingRequest(), PlatformServer::kRegOldPlayer);
    // Again a fixed wait, because the old player's reply leaves no mark in the store that could be
    // waited for.
    m_client.Wait(2000);
    EXPECT_EQ(Engine::KeyValueStore::Get("tid"), "kept");
    // One request went out: the old player's, as the tracking id was there already.
    size_t connections = 0;
    // Counts how often "pay ip" stands in the log, searching on from one character behind the last
    // hit. Two hits would mean that the tracking id was asked for again.
    for (size_t at = m_log.find("pay ip"); at != std::string::npos; at = m_log.find("pay ip", at + 1))
        ++connections;
    EXPECT_EQ(connections, 1u);
}

TEST_F(ChannelServices, ThePhoneCheckSetsTheFlagWithoutABox)
{
    GameSettingParse::GetInstance()->GetGameStartSetting()->m_LoginName = "tester";
    for (const bool bound : {true, false}) {
        SCOPED_TRACE(bound);
        Service().SetPhoneBound("tester", bound);
        // Set to the opposite of the expected value, so the check passes only if the reply has
        // really written the flag, for false as well as for true.
        Status().m_phoneBound = !bound;
        Web().checkBindPhone();
        AwaitTransfer();
        EXPECT_EQ(Status().m_phoneBound, bound);
        EXPECT_FALSE(Shows("MessageBox"));
    }
}

// A refusal is still a completed request: the player reads the service's own message and the
// pending flag is released. The second payment depends on that, because it would otherwise be
// stopped by the first.
TEST_F(ChannelPayments, ARefusedOrderShowsTheServicesWordsAndFreesTheNext)
{
    Service().SetChannelMode(Practice::WebServer::ChannelMode::Refuse);
    for (const auto& pay : std::vector<std::function<void()>>{[] { Web().tupakPay("p1", "Gems", "Gems", "600"); },
                                                              [] { Web().ucPay("6"); }}) {
        pay();
        AwaitTransfer();
        EXPECT_TRUE(FindText("The channel refused."));
        EXPECT_FALSE(Web().IsOrderPending());
        // Closed so that the text found in the second round comes from the second refusal and not
        // from a box left open.
        if (MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kDefaultName))
            box->CloseM();
        m_client.Step(2);
    }
    Service().SetChannelMode(Practice::WebServer::ChannelMode::Normal);
}
