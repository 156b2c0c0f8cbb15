// A channel build from end to end: the stand-in of the channel's Java class in a real virtual machine logs the player
// in and takes the orders, the practice server's channel services verify and sign, and the client goes on to the role
// list or hands the signed order to the SDK. Each test runs in a process of its own, which its machine needs.
#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/Payment.h"
#include "Classes/Account/PlatformServer.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Hud/PaymentWnd.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Roles/RoleAttr.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Platform/Engine/Log.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/StandInSdk.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using Matchers = std::vector<testing::Matcher<const std::string&>>;

constexpr char kCode[] = "sample-channel-token";  // the sign-in code of the practice services' player
constexpr char kUid[] = "channel-player";
constexpr char kRoleName[] = "Ann\"o\\n";

GameStatus& Status()
{
    return *GameStatus::GetInstance();
}

PlatformServer& Web()
{
    return *PlatformServer::GetInstance();
}

const GameServerList& Servers()
{
    return *GameSettingParse::GetInstance()->GetServerList();
}

std::string Md5(const std::string& text)
{
    return MD5::HexOf(text, true);
}

/// Tells what failed in the process of its own, where the test that started it shows it.
void PrintFailures()
{
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) {
        const testing::TestPartResult& part = result.GetTestPartResult(i);
        if (part.failed())
            std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "?", part.line_number(),
                         part.message());
    }
}

/// Runs `body` in a process of its own, with the stand-ins answering; fails when anything in it failed.
void InOwnProcess(const std::function<void()>& body)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [&] {
        if (!StandInSdk::Start(true))
            std::_Exit(2);
        body();
        PrintFailures();
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

/// The client of a Wi-Fi build, whose SDK knows the practice server's services.
struct WifiBuild {
    WifiBuild()
    {
        StandInSdk::Tell("useServices", {client.Server().GetWeb().GetBase()});
        StandInSdk::Tell("signIn", {kCode, "", ""});
        Prepare();
    }

    /// After a start: the build's channel, and nothing recorded yet.
    void Prepare()
    {
        Status().m_channelTag = "roviva";
        Status().m_loginAccount = "before";
        (void)StandInSdk::TakeCalls();
        log.clear();
    }

    /// Waits until a route has filled the login fields.
    bool SignedIn()
    {
        return client.AwaitTransfer([] { return Status().m_loginAccount != "before"; });
    }

    AccountSetting& Account() { return *GameSettingParse::GetInstance()->GetAccountSetting(); }

    /// Waits until the HTTP client has finished a request, with or without an answer.
    void AwaitTransfer()
    {
        EXPECT_TRUE(client.AwaitTransfer([&] { return log.find("HTTP Status Code::") != std::string::npos; }));
        client.Step(4);
    }

    std::string log;
    Engine::LogListener listener{[this](Engine::LogLevel, std::string_view line) {
        log += line;
        log += '\n';
    }};
    TestClient client;
};

}  // namespace

TEST(ChannelSdkDeathTest, TheWifiSdkSignsInAndTheServiceTradesItsCodeForTheLoginFields)
{
    InOwnProcess([] {
        WifiBuild build;
        build.Account().m_WifiAccessToken.clear();
        AutoLoginHandle::GetInstance()->DoServerSelect(2);
        EXPECT_EQ(StandInSdk::TakeCalls(), "wifiLogin\n");
        // The login window takes the token and the tag as soon as it has sent them.
        ASSERT_TRUE(build.SignedIn()) << build.log;

        // The access token stands in the login token as its digest, before the player and the service's app id.
        const std::string accessToken = build.Account().m_WifiAccessToken;
        EXPECT_THAT(accessToken, testing::StartsWith("wifi-"));
        EXPECT_EQ(Status().m_loginAccount, kUid);
        EXPECT_EQ(Status().m_loginToken, Md5(accessToken) + "^" + kUid + "^qv-wifi-app");
        EXPECT_EQ(Status().m_platformTag, "roviva");
        EXPECT_EQ(Status().m_channelNickname, "Channel Player");
        EXPECT_EQ(Status().m_serverName, AutoLoginHandle::GetInstance()->GetSeverList().front());
        EXPECT_EQ(Web().GetAppId(), "qv-wifi-app");
        ASSERT_TRUE(build.client.AwaitTransfer([] { return Status().m_loggedIn; })) << build.log;
        const auto* request = build.client.Server().LastReceived<Proto::LoginReq3rd>();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->account.Str(), kUid);
        EXPECT_TRUE(build.client.WaitUntil([] { return IsShown(FindWindow("SelectRole")); }));
        EXPECT_FALSE(IsShown(FindWindow("AutoLoginWnd")));
        // Neither the code nor the token reaches the log.
        EXPECT_THAT(build.log, Not(HasSubstr(kCode)));
        EXPECT_THAT(build.log, Not(HasSubstr(accessToken)));

        // The next start signs in with the stored token, without the SDK.
        build.client.Restart();
        build.Prepare();
        AutoLoginHandle::GetInstance()->DoServerSelect(0);
        ASSERT_TRUE(build.SignedIn()) << build.log;
        EXPECT_EQ(StandInSdk::TakeCalls(), "");
        const std::string renewed = build.Account().m_WifiAccessToken;
        EXPECT_NE(renewed, accessToken);
        EXPECT_EQ(Status().m_loginToken, Md5(renewed) + "^" + kUid + "^qv-wifi-app");
        ASSERT_TRUE(build.client.AwaitTransfer([] { return Status().m_loggedIn; })) << build.log;

        // A token that the service no longer takes is forgotten, and the SDK signs in anew.
        build.client.Restart();
        build.Prepare();
        build.client.Server().GetWeb().ExpireWifiTokens();
        AutoLoginHandle::GetInstance()->DoServerSelect(0);
        ASSERT_TRUE(build.client.AwaitTransfer([] { return Status().m_loggedIn; })) << build.log;
        EXPECT_EQ(StandInSdk::TakeCalls(), "wifiLogin\n");
        EXPECT_FALSE(FindText("The access token is no longer valid."));
        EXPECT_NE(build.Account().m_WifiAccessToken, renewed);
        EXPECT_FALSE(build.Account().m_WifiAccessToken.empty());
    });
}

TEST(ChannelSdkDeathTest, EveryOtherChannelSdkLoginReachesTheRoleListWithTheFieldsOfItsRoute)
{
    InOwnProcess([] {
        TestClient client;
        StandInSdk::Tell("signIn", {kCode, kUid, "app-7"});
        const std::string agent = Servers().m_AgentID;
        const std::string token = kCode;
        const struct {
            const char* channel;
            const char* sdkCall;
            std::string tokenStart, tokenEnd;
            const char* platform;
        } cases[] = {
            // Verified by the services, which issue their own token for UC.
            {"uc", "ucLogin", "uc-", "^app-7^" + agent + "^9", "uc"},
            {"pexil", "login", token + "^10^app-7^", agent, "pexil"},
            {"k9", "login", token + "^app-7^", agent, "k9ob"},
            {"zunt", "login", token + "^app-7^", agent, "zunt"},
            // The SDK's token goes to the game server as it stands.
            {"tupak", "login", token + "^app-7^", agent, "dedoro"},
            {"cadro", "login", token + "^app-7^", agent, "cadro"},
            {"vostrel", "login", token + "^app-7^", agent, "vostrel"},
            {"huawei", "login", token + "^11^app-7^", agent, "huawei"},
            {"mirquas", "login", token + "^app-7^", agent, "mirquas"},
            {"6464pod", "login", token + "^app-7^", agent, "6464pod"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.channel);
            Status().m_channelTag = c.channel;
            Status().m_loginAccount = "before";
            (void)StandInSdk::TakeCalls();
            AutoLoginHandle::GetInstance()->DoServerSelect(1);
            EXPECT_EQ(StandInSdk::TakeCalls(), c.sdkCall + std::string("\n"));
            // The login window takes the token and the tag as soon as it has sent them.
            ASSERT_TRUE(client.AwaitTransfer([] { return Status().m_loginAccount != "before"; }));
            EXPECT_EQ(Status().m_loginAccount, kUid);
            EXPECT_THAT(Status().m_loginToken, testing::StartsWith(c.tokenStart));
            EXPECT_THAT(Status().m_loginToken, testing::EndsWith(c.tokenEnd));
            EXPECT_EQ(Status().m_platformTag, c.platform);
            EXPECT_EQ(Status().m_serverName, AutoLoginHandle::GetInstance()->GetSeverList().front());
            EXPECT_EQ(Web().GetOpenId(), kUid);
            ASSERT_TRUE(client.AwaitTransfer([] { return Status().m_loggedIn; }));
            EXPECT_TRUE(client.WaitUntil([] { return IsShown(FindWindow("SelectRole")); }));
            client.Restart();
        }
    });
}

TEST(ChannelSdkDeathTest, AWifiSignInThatIsRefusedMisshapenOrUnansweredConnectsNowhere)
{
    InOwnProcess([] {
        using Mode = Practice::WebServer::ChannelMode;
        WifiBuild build;
        const struct {
            Mode mode;
            bool silent;
            std::string shown;
        } cases[] = {
            {Mode::Refuse, false, "The channel refused."},
            {Mode::WrongShape, false, MultiLanguageManager::GetInstance()->GetText(63)},
            // A service that does not answer shows nothing, and the waiting window stays.
            {Mode::Normal, true, ""},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.shown);
            build.Prepare();
            build.Account().m_WifiAccessToken.clear();
            build.client.Server().GetWeb().SetChannelMode(c.mode);
            if (c.silent)
                StandInSdk::Tell("useServices", {"http://127.0.0.1:1/"});
            AutoLoginHandle::GetInstance()->DoServerSelect(0);
            build.AwaitTransfer();
            if (c.shown.empty()) {
                const MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kDefaultName);
                EXPECT_FALSE(box && IsShown(box));
                EXPECT_TRUE(IsShown(FindWindow("AutoLoginWnd")));
            } else {
                EXPECT_TRUE(FindText(c.shown));
                EXPECT_FALSE(IsShown(FindWindow("AutoLoginWnd")));
            }
            EXPECT_EQ(Status().m_loginAccount, "before");
            EXPECT_EQ(build.Account().m_WifiAccessToken, "");
            EXPECT_FALSE(Status().m_loggedIn);
            EXPECT_EQ(build.client.Server().CountReceived<Proto::LoginReq3rd>(), 0);
            if (MessageBoxCL* box = MessageBoxCL::Find(MessageBoxCL::kDefaultName))
                box->CloseM();
            build.client.Step(2);
        }
    });
}

TEST(ChannelSdkDeathTest, TheWifiServiceGetsAnOddCodeAndAGbkGoodsNameWhole)
{
    InOwnProcess([] {
        WifiBuild build;
        Practice::WebServer& service = build.client.Server().GetWeb();
        // A sign-in code with the query's own characters finds its user only when it arrives whole.
        const std::string code = "ab+cd/ef== a&b=c%41#";
        service.AddChannelUser(code, {"odd-player", "Odd"});
        StandInSdk::Tell("signIn", {code, "", ""});
        build.Account().m_WifiAccessToken.clear();
        AutoLoginHandle::GetInstance()->DoServerSelect(0);
        ASSERT_TRUE(build.SignedIn()) << build.log;
        EXPECT_EQ(Status().m_loginAccount, "odd-player");

        // The second byte of this GBK character is a backslash, which must not escape the member's closing quote.
        const std::string goods = "\xDB\x5C";
        const size_t before = service.GetSignedOrders().size();
        Web().wifiPay(goods, "6.00", "order-odd");
        ASSERT_TRUE(build.client.AwaitTransfer([&] { return service.GetSignedOrders().size() > before; })) << build.log;
        auto order = service.GetSignedOrders().back().values;
        EXPECT_EQ(order["goodsName"], StringHelper::convertGBKToUTF8(goods));
        EXPECT_EQ(order["merchantOrderNo"], "order-odd");
        EXPECT_EQ(service.GetRefusedSignatures(), 0);
    });
}

namespace {

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar = line.find('|'); bar != std::string::npos; bar = line.find('|', start)) {
        fields.push_back(line.substr(start, bar - start));
        start = bar + 1;
    }
    fields.push_back(line.substr(start, line.find('\n', start) - start));
    return fields;
}

/// How a channel's order reaches its SDK: the fields of the stand-in's line, from the order that the practice
/// service accepted (empty for the channels that pay without it), its signature key and the local role.
struct PayRow {
    const char* channel;
    std::function<Matchers(std::map<std::string, std::string>& order, const std::string& key)> expected;
};

}  // namespace

TEST(ChannelSdkDeathTest, EveryPayingChannelHandsItsSdkTheOrderAsSigned)
{
    InOwnProcess([] {
        TestClient client;
        Practice::WebServer& service = client.Server().GetWeb();
        StandInSdk::Tell("useServices", {service.GetBase()});
        const uint64_t guid = client.EnterWorld({.name = kRoleName});
        ASSERT_TRUE(client.AwaitTransfer([] { return Payment::GetAgentKey() != nullptr; }));
        Web().SetChannelUser(kUid, "app-1");
        Status().m_loginAccount = kUid;
        const SRoleProp& role = GameSence::GetInstance()->GetSelfRole()->GetRoleProperty();
        const std::string id = std::to_string(guid), level = std::to_string(role[RoleAttr::Level]);
        const std::string vip = std::to_string(role[RoleAttr::VipLevel]);
        const std::string ingots = std::to_string(static_cast<int32_t>(role[RoleExtAttr::Ingot]));
        const std::string area = Servers().m_AreaID, agent = Servers().m_AgentID;
        const std::string server = Status().m_serverName;
        const std::string tail = std::string(kUid) + "^" + area + "^app-1^" + agent + "^";
        const auto number = [](const char* prefix) { return MatchesRegex(std::string(prefix) + "[0-9]+"); };
        // 6 units of the practice shop: 600 ingots, or 600 cents.
        const std::string goods = "600ingots";
        const auto quick = [&](const std::string& channel) -> Matchers {
            return {"qucikPay",
                    id,
                    kRoleName,
                    level,
                    area,
                    server,
                    StringHelper::uint64ToString(role[RoleExtAttr::Ingot]),
                    vip,
                    "",
                    number(""),
                    "ingots",
                    "",
                    "600",
                    "6.0",
                    std::string(kUid) + "^" + area + "^8^" + agent + "^" + channel};
        };
        const auto ostrel = [&](const std::string& channel) -> Matchers {
            return {"ostrelPay", id, "6", area, goods, "", tail + channel};
        };

        const PayRow rows[] = {
            {"roviva",
             [&](auto& v, const std::string& key) -> Matchers {
                 return {"wifiPay",
                         goods,
                         "6.00",
                         kUid,
                         service.GetBase() + "wifi/notify.php",
                         v["merchantOrderNo"],
                         "practice-merchant",
                         Md5("practice-merchant" + v["merchantOrderNo"] + "6.00" + kUid + key),
                         "Tarnix",
                         R"({"PartnerId":")" + agent + R"(","Account":")" + kUid + R"(","GameServerId":")" + area +
                             R"("})"};
             }},
            {"uc",
             [&](auto& v, const std::string& key) -> Matchers {
                 const std::string signedText =
                     v["gameId"] + v["callbackInfo"] + v["amount"] + v["accountId"] + v["signType"] + v["unixtime"];
                 return {"ucPay",
                         std::string(kUid) + "^" + area + "^9^" + agent + "^uc",
                         "6",
                         KeySettings::GetInstance()->m_ucPayNotifyUrl,
                         "",
                         kUid,
                         Md5(signedText + "order" + key)};
             }},
            // The role name goes escaped into the JSON of tupak and k9, and comes back as it is.
            {"tupak",
             [&](auto& v, const std::string&) -> Matchers {
                 return {"tupakPay", "1",       "600", ingots, level,  v["productID"],   goods, v["productDesc"],
                         id,         kRoleName, vip,   area,   server, number("order-"), "",    tail + "dedoro"};
             }},
            {"cadro",
             [&](auto&, const std::string&) -> Matchers {
                 return {"cadroPay",
                         "6",
                         testing::AllOf(testing::StartsWith("order-"),
                                        testing::EndsWith(":" + std::string(kUid) + "^" + area)),
                         "",
                         goods,
                         area};
             }},
            {"pexil",
             [&](auto& v, const std::string& key) -> Matchers {
                 const std::string signedText = v["sdk_version"] + v["order_id"] + v["area_id"] + v["role_name"] +
                                                v["title"] + v["amount"] + v["callback"] + v["unixtime"];
                 return {"pexilPay",
                         v["order_id"],
                         area,
                         kRoleName,
                         goods,
                         "600",
                         Md5(signedText + "order" + key),
                         std::string(kUid) + "^" + area + "^10^app-1^" + agent + "^pexil"};
             }},
            {"huawei",
             [&](auto& v, const std::string& key) -> Matchers {
                 const std::string signedText = v["productName"] + v["productDesc"] + v["applicationID"] +
                                                v["requestId"] + v["amount"] + v["merchantId"] + v["serviceCatalog"] +
                                                v["merchantName"] + v["sdkChannel"] + v["currency"] + v["country"] +
                                                v["urlver"] + v["extReserved"] + v["unixtime"];
                 return {"huaweiPay",
                         goods,
                         goods,
                         number("qv-huawei"),
                         "6.00",
                         std::string(kUid) + "^" + area + "^11^app-1^" + agent + "^huawei",
                         Md5(signedText + "order" + key),
                         "Practice Shop"};
             }},
            {"k9",
             [&](auto& v, const std::string& key) -> Matchers {
                 const std::string signedText = v["extends_info_data"] + v["game_area"] + v["game_guid"] +
                                                v["game_level"] + v["game_orderid"] + v["game_price"] +
                                                v["game_role_id"] + v["game_role_name"] + v["notify_id"] +
                                                v["subject"] + v["unixtime"];
                 return {"k9Pay",
                         id,
                         kRoleName,
                         level,
                         kUid,
                         area,
                         number("k9-"),
                         "6.00",
                         goods,
                         tail + "k9ob",
                         Md5(signedText + key)};
             }},
            // The channels whose SDK takes the order from the window.
            {"yijie",
             [&](auto&, const std::string&) -> Matchers {
                 return {"yijiePay", goods, "600", "1", std::string(kUid) + "^" + area + "^5^" + agent + "^yijie"};
             }},
            {"quick", [&](auto&, const std::string&) { return quick("quick"); }},
            {"quick2", [&](auto&, const std::string&) { return quick("quick2"); }},
            {"vostrel",
             [&](auto&, const std::string&) -> Matchers {
                 return {"pay", "6", tail + "vostrel"};
             }},
            {"zunt",
             [&](auto&, const std::string&) -> Matchers {
                 return {"zuntPay", "6.0", goods, area, id, number("zunt-"), tail + "zunt"};
             }},
            {"mirquas", [&](auto&, const std::string&) -> Matchers { return ostrel("mirquas"); }},
            {"6464pod", [&](auto&, const std::string&) -> Matchers { return ostrel("6464pod"); }},
        };
        PaymentWnd* window = ShowWnd<PaymentWnd>();
        ASSERT_TRUE(window);
        for (const PayRow& row : rows) {
            SCOPED_TRACE(row.channel);
            Status().m_channelTag = row.channel;
            const size_t ordersBefore = service.GetSignedOrders().size();
            (void)StandInSdk::TakeCalls();
            window->startPay(area, 6, 1);
            std::string calls;
            const bool called = client.AwaitTransfer([&] {
                calls += StandInSdk::TakeCalls();
                return !calls.empty();
            });
            EXPECT_TRUE(called) << "the SDK was not asked to pay";
            const auto orders = service.GetSignedOrders();
            std::map<std::string, std::string> order;
            if (orders.size() > ordersBefore)
                order = orders.back().values;
            EXPECT_EQ(std::ranges::count(calls, '\n'), 1) << calls;
            EXPECT_THAT(Fields(calls), testing::ElementsAreArray(row.expected(order, *Payment::GetAgentKey())));
            client.Step(2);
        }
        // The goods name that the window gives in GBK reaches the Wi-Fi SDK in UTF-8.
        (void)StandInSdk::TakeCalls();
        Web().wifiPay("\xBD\xF0\xB1\xD2", "6.00", "wifi-gbk");
        std::string calls;
        EXPECT_TRUE(client.AwaitTransfer([&] {
            calls += StandInSdk::TakeCalls();
            return !calls.empty();
        }));
        EXPECT_THAT(calls, testing::StartsWith("wifiPay|\xE9\x87\x91\xE5\xB8\x81|6.00|"));
        EXPECT_EQ(service.GetSignedOrders().back().values.at("goodsName"), "\xE9\x87\x91\xE5\xB8\x81");
        // A goods name with a quote, a backslash and a control character still makes a valid order.
        (void)StandInSdk::TakeCalls();
        const size_t ordersBefore = service.GetSignedOrders().size();
        Web().wifiPay("6 \"gold\" \\ bars\n", "6.00", "wifi-quoted");
        EXPECT_TRUE(client.AwaitTransfer([&] { return service.GetSignedOrders().size() > ordersBefore; }));
        if (service.GetSignedOrders().size() > ordersBefore) {
            EXPECT_EQ(service.GetSignedOrders().back().values.at("goodsName"), "6 \"gold\" \\ bars\n");
        }

        EXPECT_EQ(service.GetRefusedSignatures(), 0);
        // The tupak and k9 orders arrived whole, the role name among their values as it stands.
        for (const auto& order : service.GetSignedOrders()) {
            const char* key = order.route == "tupak" ? "roleName" : order.route == "k9" ? "game_role_name" : nullptr;
            if (key) {
                EXPECT_EQ(order.values.at(key), kRoleName);
            }
        }
        Status().m_channelTag.clear();
    });
}
