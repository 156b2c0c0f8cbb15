#include "Classes/Account/PlatformServer.h"

#include "Classes/Account/PlatformSDK.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/HttpClientManager.h"
#include "Classes/Account/Payment.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Login/AutoLoginWnd.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/JsonObject.h"
#include "Foundation/Text/StringHelper.h"
#include "Foundation/Text/ZUrl.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/KeyValueStore.h"
#include "Platform/Engine/Log.h"
#include "Platform/Http/Client.h"

#include <json/json.h>

#include <array>
#include <cstring>
#include <functional>
#include <optional>

namespace {

constexpr int kStateSuccess = 1;
constexpr int kStateWifiTokenExpired = 9003;

constexpr std::string_view kTidKey = "tid";

std::string Text(int number)
{
    return MultiLanguageManager::GetInstance()->GetText(number);
}

/// What the player is told: a text by number, the code's own words, or nothing.
struct Say {
    int number = 0;
    WordingKey words;
};

constexpr Say kBadReply{63};
constexpr Say kCannotPay{64};
constexpr Say kOrderPending{65};
constexpr Say kNoServerList{504};
constexpr Say kUnreadable{0, WordingKey("数据无法解析")};
constexpr Say kLoginFailed{0, WordingKey("登录失败")};
constexpr Say kPayFailed{0, WordingKey("支付失败")};
constexpr Say kOrderBusy{0, WordingKey("当前有订单正在处理，请稍候再试")};

void Tell(const Say& say)
{
    if (say.number != 0)
        Tools::ShowDefaultMessageBox(Text(say.number));
    else if (!say.words.Text().empty())
        Tools::ShowDefaultMessageBox(Wording(say.words));
}

/// Who shows the service's "msg" when the state is not 1.
enum class Refusal {
    Box,         // a new box of its own
    DefaultBox,  // the default message box
    ByRoute,     // the route reads every state itself
};

/// How a route treats the one pending order of the tupak, cadro and pexil channels.
enum class PendingOrder {
    Ignores,  // neither looks at it nor changes it
    Waits,    // is refused while an order is pending
    Holds,    // is refused while one is pending, and is the pending one until its reply or its failed transfer
    Ends,     // its reply, or its failed transfer, ends the pending one
};

/// What a route needs before its request is built.
enum class Needs {
    Nothing,
    ServerList,
    SignedOrder,          // the server list and the agent key, which signs the order
    SignedOrderOfPlayer,  // those and the local player
};

/// How a route reads the body of its reply.
enum class Body { AsSent, WithoutMark };

/// What an accepted reply needs before the route's own step.
enum class ReplyNeeds { Nothing, ServerList };

constexpr char kHttpData[] = "http data = %zu bytes";
constexpr char kTempData[] = "_TempData = %zu bytes";

}  // namespace

/// One request to a web service: how it is guarded, logged and sent, and how its reply is read before the route's
/// own step. URLs are logged without their query and bodies by their length, as both can hold tokens and signatures.
/// What the player is told is `Say{}`, nothing, unless the row names it; a policy, not a text, decides what is looked
/// at.
struct PlatformServer::RouteRow {
    Route route;
    std::string_view tag;          // names the transfer
    const char* urlLog = nullptr;  // the line of the URL
    // Before anything is built
    PendingOrder pending = PendingOrder::Ignores;
    Say busy;  // while an order is pending, for Waits and Holds
    Needs needs = Needs::Nothing;
    Say noServers;
    Say noAgentKey;
    Say noPlayer;
    // Reading the reply
    bool closesAutoLogin = false;
    const char* bodyLog = nullptr;
    Body body = Body::AsSent;
    Say unreadable = kBadReply;
    Refusal refusal = Refusal::Box;
    ReplyNeeds replyNeeds = ReplyNeeds::Nothing;
    Say noServersAtReply;
};

namespace {

using enum PlatformServer::Route;

// clang-format off
constexpr std::array<PlatformServer::RouteRow, PlatformServer::kRouteCount> kRoutes = {{
    // Logins
    {.route = kUcLogin, .tag = "uclogin", .urlLog = "uc login = %s",
     .bodyLog = kHttpData, .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kNoServerList},
    {.route = kQuickChannelCode, .tag = "quickchannelcode", .urlLog = "url = %s",
     .bodyLog = kHttpData, .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kNoServerList},
    {.route = kPexilLogin, .tag = "pexillogin", .urlLog = "url = %s",
     .bodyLog = kHttpData, .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kNoServerList},
    {.route = kK9Login, .tag = "k9login", .urlLog = "url = %s",
     .bodyLog = kHttpData, .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kNoServerList},
    {.route = kZuntLogin, .tag = "zuntlogin", .urlLog = "url = %s",
     .bodyLog = kHttpData, .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kNoServerList},
    {.route = kWifiLogin, .tag = "wifilogin", .urlLog = "_url = %s",
     .closesAutoLogin = true, .bodyLog = kHttpData, .body = Body::WithoutMark, .refusal = Refusal::ByRoute},
    // Payments
    {.route = kTupakPay, .tag = "tupakpay", .urlLog = "tupak pay url = %s",
     .pending = PendingOrder::Holds, .busy = kOrderPending,
     .needs = Needs::SignedOrderOfPlayer, .noServers = kCannotPay, .noAgentKey = kCannotPay, .noPlayer = kCannotPay,
     .body = Body::WithoutMark, .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kNoServerList},
    {.route = kCadroPay, .tag = "cadropay", .urlLog = "cadro pay url = %s",
     .pending = PendingOrder::Holds, .busy = kOrderBusy,
     .needs = Needs::SignedOrder, .noServers = kPayFailed, .noAgentKey = kPayFailed,
     .bodyLog = kTempData, .body = Body::WithoutMark, .unreadable = kUnreadable,
     .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kLoginFailed},
    {.route = kK9Pay, .tag = "k9pay", .urlLog = "k9 pay url = %s",
     .pending = PendingOrder::Ends,
     .needs = Needs::SignedOrderOfPlayer, .noServers = kCannotPay, .noAgentKey = kCannotPay, .noPlayer = kCannotPay,
     .body = Body::WithoutMark},
    {.route = kHuaweiPay, .tag = "huaweipay",
     .pending = PendingOrder::Ends,
     .needs = Needs::SignedOrder, .noServers = kPayFailed, .noAgentKey = kPayFailed,
     .bodyLog = kTempData, .body = Body::WithoutMark, .unreadable = kUnreadable,
     .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kLoginFailed},
    {.route = kUcPay, .tag = "ucpay", .urlLog = "uc pay url = %s",
     .needs = Needs::SignedOrder, .noServers = kNoServerList, .noAgentKey = kNoServerList,
     .bodyLog = kHttpData, .refusal = Refusal::DefaultBox,
     .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kNoServerList},
    {.route = kPexilPay, .tag = "pexilpay", .urlLog = "url = %s",
     .pending = PendingOrder::Waits, .busy = kOrderPending,
     .needs = Needs::SignedOrderOfPlayer, .noServers = kNoServerList, .noAgentKey = kNoServerList,
     .noPlayer = kCannotPay},
    {.route = kWifiPay, .tag = "wifipay", .urlLog = "wifi pay = %s",
     .needs = Needs::ServerList,
     .bodyLog = kHttpData, .body = Body::WithoutMark, .replyNeeds = ReplyNeeds::ServerList},
    // The account relay that asks over HTTP
    {.route = kCheckBindPhone, .tag = "checkbindphone", .urlLog = "_url = %s",
     .pending = PendingOrder::Ends,
     .body = Body::WithoutMark, .unreadable = kUnreadable, .refusal = Refusal::ByRoute},
}};
// clang-format on

static_assert(
    [] {
        for (size_t i = 0; i < kRoutes.size(); ++i)
            if (kRoutes[i].route != static_cast<int>(i))
                return false;
        return true;
    }(),
    "a route's row stands at its number");

/// A request's URL: the path, then each pair with its value percent-encoded, so that no value can change what the
/// URL says. The pairs follow a "?", or an "&" when the path holds its "?" already.
std::string Url(std::string path, std::initializer_list<std::pair<std::string_view, std::string_view>> query)
{
    char separator = path.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [key, value] : query) {
        path += separator;
        path += key;
        path += '=';
        path += ZUrlEncode(value);
        separator = '&';
    }
    return path;
}

const GameServerList* Servers()
{
    return GameSettingParse::GetInstance()->GetServerList();
}

/// Of the server list, which the route's row has made sure of.
const std::string& AgentId()
{
    return Servers()->m_AgentID;
}

const std::string& AreaId()
{
    return Servers()->m_AreaID;
}

const std::string& AccountService()
{
    return KeySettings::GetInstance()->m_accountServiceUrl;
}

const std::string& PayService()
{
    return KeySettings::GetInstance()->m_payServiceUrl;
}

const std::string& UnionApi()
{
    return KeySettings::GetInstance()->m_unionApiUrl;
}

std::string Utf8(const std::string& gbk)
{
    return StringHelper::convertGBKToUTF8(gbk);
}

/// The object of a reply, or null when it is none.
std::unique_ptr<Json::Value> ParseObject(const std::string& body)
{
    auto root = std::make_unique<Json::Value>();
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (!reader->parse(body.data(), body.data() + body.size(), root.get(), &errors) || !root->isObject())
        return nullptr;
    return root;
}

/// A member's object, or an empty one.
const Json::Value& Member(const Json::Value& value, const char* key)
{
    static const Json::Value kNone(Json::objectValue);
    const Json::Value* member = value.isObject() ? value.find(key, key + std::strlen(key)) : nullptr;
    return member && member->isObject() ? *member : kNone;
}

/// The reply's "state"; a member that is no number is no state at all, and so no success.
std::optional<int> State(const Json::Value& root)
{
    return StringHelper::ParseNumber<int>(PlatformServer::getJsonValue(root, "state"));
}

/// The service's own refusal, in a new box of its own.
void ShowRefusal(const Json::Value& root)
{
    MessageBoxCL::Show(Utf8(PlatformServer::getJsonValue(root, "msg")), MessageBoxCL::kPlain, MessageBoxCL::kOkOnly);
}

/// What an accepted reply's "busdata" text holds, parsed again; null when it is not an object.
std::unique_ptr<Json::Value> Busdata(const Json::Value& root)
{
    return ParseObject(PlatformServer::getJsonValue(root, "busdata"));
}

struct RoleValues {
    std::string id, name, level;  // the name in UTF-8
    std::string gameName;         // the name as the game holds it
    int32_t vipLevel = 0;
    int32_t ingots = 0;  // the low 32 bits
};

std::optional<RoleValues> LocalRole()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return std::nullopt;
    const SRoleProp& role = player->GetRoleProperty();
    return RoleValues{StringHelper::uint64ToString(role.roleId),
                      Utf8(player->GetPlayerName()),
                      std::to_string(role[RoleAttr::Level]),
                      player->GetPlayerName(),
                      static_cast<int32_t>(role[RoleAttr::VipLevel]),
                      static_cast<int32_t>(static_cast<uint32_t>(role[RoleExtAttr::Ingot]))};
}

std::nullopt_t Refuse(const Say& say)
{
    Tell(say);
    return std::nullopt;
}

}  // namespace

/// What an order is built from.
struct PlatformServer::Order {
    const GameServerList* servers = nullptr;
    std::optional<RoleValues> role;
    std::string agentKey;
};

std::optional<PlatformServer::Order> PlatformServer::Admit(Route route)
{
    const RouteRow& row = kRoutes[route];
    const bool watchesPending = row.pending == PendingOrder::Waits || row.pending == PendingOrder::Holds;
    if (watchesPending && m_orderPending)
        return Refuse(row.busy);
    Order order{Servers(), LocalRole(), {}};
    if (row.needs != Needs::Nothing && !order.servers)
        return Refuse(row.noServers);
    if (row.needs == Needs::SignedOrderOfPlayer && !order.role)
        return Refuse(row.noPlayer);
    if (row.needs == Needs::SignedOrder || row.needs == Needs::SignedOrderOfPlayer) {
        const std::string* agentKey = Payment::GetAgentKey();
        if (!agentKey || agentKey->empty())
            return Refuse(row.noAgentKey);
        order.agentKey = *agentKey;
    }
    if (row.pending == PendingOrder::Holds)
        m_orderPending = true;
    return order;
}

void PlatformServer::ReadReply(const RouteRow& row, const std::string& body,
                               const std::function<void(const Json::Value&)>& onAccepted)
{
    if (row.pending == PendingOrder::Holds || row.pending == PendingOrder::Ends)
        m_orderPending = false;
    if (row.closesAutoLogin)
        CloseWnd<AutoLoginWnd>();
    if (row.bodyLog)
        RDLog(row.bodyLog, body.size());
    const auto root = ParseObject(row.body == Body::WithoutMark ? deleteBomString(body) : body);
    if (!root)
        return Tell(row.unreadable);
    if (row.refusal != Refusal::ByRoute && State(*root) != kStateSuccess) {
        if (row.refusal == Refusal::DefaultBox)
            return Tools::ShowDefaultMessageBox(Utf8(getJsonValue(*root, "msg")));
        return ShowRefusal(*root);
    }
    if (row.replyNeeds == ReplyNeeds::ServerList && !Servers())
        return Tell(row.noServersAtReply);
    onAccepted(*root);
}

PlatformServer::PlatformServer() : m_register(std::make_unique<Register>(*this)) {}

void PlatformServer::SetChannelUser(std::string openId, std::string appId)
{
    m_openId = std::move(openId);
    m_appId = std::move(appId);
}

PlatformServer::~PlatformServer() = default;

// The account relays

void PlatformServer::getTid()
{
    if (!Engine::KeyValueStore::Get(kTidKey).empty())
        return;
    m_pendingRequest = kGetTid;
    m_register->getTid();
}

void PlatformServer::regOldPlayer()
{
    if (Engine::KeyValueStore::Get(kTidKey).empty())
        return;
    m_pendingRequest = kRegOldPlayer;
    m_register->regOldPlayer();
}

void PlatformServer::bindParentsPackage(const std::string& accountId)
{
    m_pendingRequest = kBindParentsPackage;
    m_register->bindParentsPackage(accountId);
}

void PlatformServer::OnTerminate(SessionHandle session)
{
    m_register->OnTerminate(session);
    if (m_register->m_replyReceived && m_register->m_state == PayRegisterNet::kStateSuccess &&
        m_pendingRequest == kGetTid)
        Engine::KeyValueStore::Set(kTidKey, m_register->m_data);
    if (m_register->m_replyReceived)
        m_register->init();
}

void PlatformServer::checkBindPhone()
{
    const GameStartSetting* start = GameSettingParse::GetInstance()->GetGameStartSetting();
    if (!start)
        return;
    Ask(kCheckBindPhone,
        Url(AccountService() + "regapi.do", {{"act", "checkbindphone"}, {"username", start->m_LoginName}}),
        [](const Json::Value& reply) {
            const bool bound = State(reply) == kStateSuccess;
            RDLog(bound ? "already bind" : "not bind");
            GameStatus::GetInstance()->m_phoneBound = bound;
        });
}

// Reply helpers

std::string PlatformServer::getJsonValue(const Json::Value& value, const std::string& key)
{
    if (!value.isObject())
        return {};
    const Json::Value* member = value.find(key.data(), key.data() + key.size());
    if (!member || member->isNull())
        return {};
    // A member that is no text, number or flag reads empty rather than throwing; so does a text with a zero byte, of
    // which the settings files that keep tokens would hold only the part before it.
    if (!member->isConvertibleTo(Json::stringValue))
        return {};
    std::string text = member->asString();
    return text.find('\0') == std::string::npos ? text : std::string();
}

std::string PlatformServer::deleteBomString(const std::string& body)
{
    // Only the UTF-8 byte-order mark goes: a reply that begins with a blank or a newline is kept whole.
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (body.starts_with(kMark))
        return body.substr(kMark.size());
    return body;
}

std::string PlatformServer::ForTransport(std::string_view url)
{
    std::string sent;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || c == '#')
            sent += Format("%%%02X", byte);
        else
            sent += c;
    }
    return sent;
}

std::string PlatformServer::Masked(std::string_view secret)
{
    return secret.empty() ? std::string() : Format("*** (%zu)", secret.size());
}

void PlatformServer::Ask(Route route, const std::string& url, std::function<void(const Json::Value&)> onAccepted)
{
    const RouteRow& row = kRoutes[route];
    if (row.urlLog)
        RDLog(row.urlLog, Http::WithoutQuery(url));
    std::function<void()> onFailure;
    if (row.pending == PendingOrder::Holds || row.pending == PendingOrder::Ends)
        onFailure = [this] { m_orderPending = false; };
    Get(
        url, std::string(row.tag),
        [this, &row, onAccepted = std::move(onAccepted)](const std::string& body) { ReadReply(row, body, onAccepted); },
        std::move(onFailure));
}

void PlatformServer::Get(const std::string& url, const std::string& tag,
                         std::function<void(const std::string&)> onReply, std::function<void()> onFailure)
{
    HttpClientManager::getInstance()->request(
        ForTransport(url), tag,
        [onReply = std::move(onReply)](const std::string&, const std::string&, const std::string& body) {
            onReply(body);
        },
        std::move(onFailure));
}

// Channel logins

void PlatformServer::FinishLogin(const std::string& openId, const std::string& nickname, const std::string& account,
                                 const std::string& token, const std::string& platform)
{
    GameStatus& status = *GameStatus::GetInstance();
    m_openId = openId;
    status.m_channelNickname = nickname;
    status.m_loginAccount = account;
    status.m_loginToken = token;
    status.m_platformTag = platform;
    const std::vector<std::string>& servers = AutoLoginHandle::GetInstance()->GetSeverList();
    if (servers.empty())
        return;
    status.m_serverName = servers.front();
    CNetMgr::GetInstance()->TestInitialize(status.m_serverName, CNetMgr::kTestRunning);
}

void PlatformServer::FinishLogin(const Json::Value& user, const char* idKey, const char* nicknameKey,
                                 const std::string& token, const std::string& platform)
{
    const std::string openId = getJsonValue(user, idKey);
    RDLog("open id = %s", openId);
    RDLog("token   = %s", Masked(token));
    FinishLogin(openId, getJsonValue(user, nicknameKey), openId, token, platform);
}

void PlatformServer::ucLogin(const std::string& token, const std::string& appId)
{
    m_appId = appId;
    Ask(kUcLogin, Url(AccountService() + "mha.do", {{"act", "uc"}, {"token", token}, {"gameid", appId}}),
        [this, appId](const Json::Value& reply) {
            const Json::Value& data = Member(reply, "data");
            // Without the account there is nobody to log in.
            if (getJsonValue(data, "accountId").empty())
                return Tell(kBadReply);
            const std::string issued = getJsonValue(reply, "token");
            FinishLogin(data, "accountId", "nickName", issued + "^" + appId + "^" + AgentId() + "^9", "uc");
        });
}

void PlatformServer::quickGetChannelCode(const std::string& token, const std::string& appId)
{
    m_appId = appId;
    m_token = token;
    const int channelType = PlatformSDK::GetInstance()->quickGetChannelType();
    const std::string type = std::to_string(channelType);
    Ask(kQuickChannelCode,
        Url(AccountService() + "regapi.do", {{"act", "getchannelcode"}, {"appproviderid", "6"}, {"channelcode", type}}),
        [this, type](const Json::Value& reply) {
            if (!reply.isMember("data"))
                return;
            FinishLogin(m_openId, GameStatus::GetInstance()->m_channelNickname,
                        getJsonValue(reply, "data") + "_" + m_openId,
                        m_token + "^" + m_appId + "^" + AgentId() + "^8^" + type, "quick2");
        });
}

void PlatformServer::pexilLogin(const std::string& token, const std::string& appId)
{
    m_appId = appId;
    m_token = token;
    const std::string buspara =
        JsonObject({{"sid", token}, {"sdk_version", PlatformSDK::GetInstance()->getSDKVersion()}});
    Ask(kPexilLogin,
        Url(AccountService() + "regapi.do",
            {{"act", "getauthlogin"}, {"classid", "10"}, {"appid", appId}, {"buspara", buspara}}),
        [this, appId](const Json::Value& reply) {
            if (const auto inner = Busdata(reply))
                FinishLogin(Member(*inner, "data"), "openid", "nickname", m_token + "^10^" + appId + "^" + AgentId(),
                            "pexil");
        });
}

void PlatformServer::UnionLogin(Route route, const std::string& path, const std::string& token,
                                const std::string& appId, const UnionUser& user)
{
    m_appId = appId;
    m_token = token;
    Ask(route,
        Url(UnionApi() + path,
            {{"platform", user.platform}, {"appid", appId}, {"buspara", JsonObject({{"token", token}})}}),
        [this, user](const Json::Value& reply) {
            if (user.required && !reply.isMember(user.member))
                return;
            FinishLogin(Member(reply, user.member), user.id, user.nickname, m_token + "^" + m_appId + "^" + AgentId(),
                        user.platform);
        });
}

void PlatformServer::k9Login(const std::string& token, const std::string& appId)
{
    UnionLogin(kK9Login, "k9ob/k9obgetuserinfo.php", token, appId, {"busdata", false, "guid", "username", "k9ob"});
}

void PlatformServer::zuntLogin(const std::string& token, const std::string& appId)
{
    UnionLogin(kZuntLogin, "zunt/zuntgetuserinfo.php", token, appId, {"userInfo", true, "uid", "username", "zunt"});
}

void PlatformServer::wifiLogin(const std::string& text, bool isCode)
{
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    // The service reads UTF-8: each value is converted before it is written, so that a GBK trail byte that is a
    // backslash cannot pair with the JSON's own escapes.
    const std::string buspara = JsonObject({{isCode ? "code" : "access_token", Utf8(text)}});
    Ask(kWifiLogin,
        Url(Utf8(sdk.getLoginUrl()), {{"platform", "wifiqv"}, {"appid", Utf8(sdk.getAppID())}, {"buspara", buspara}}),
        [this](const Json::Value& reply) { OnWifiLogin(reply); });
    // It stays while the verification runs, and also when the transfer fails.
    ShowWnd<AutoLoginWnd>();
}

void PlatformServer::OnWifiLogin(const Json::Value& reply)
{
    m_appId = getJsonValue(reply, "appid");
    AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    const std::optional<int> state = State(reply);
    if (state == kStateWifiTokenExpired) {
        // The stored token is no longer valid: forget it and sign in through the SDK again.
        if (account) {
            account->m_WifiAccessToken.clear();
            GameSettingParse::GetInstance()->SaveAccountSetting();
        }
        return AutoLoginHandle::GetInstance()->DoServerSelect(0);
    }
    if (state != kStateSuccess)
        return ShowRefusal(reply);
    const Json::Value& busdata = Member(reply, "busdata");
    m_token = getJsonValue(busdata, "access_token");
    const std::string openId = getJsonValue(busdata, "oid");
    FinishLogin(busdata, "oid", "nickname", Tools::GetMD5(m_token) + "^" + openId + "^" + m_appId, "roviva");
    if (account) {
        account->m_WifiAccessToken = m_token;
        GameSettingParse::GetInstance()->SaveAccountSetting();
    }
}

// Channel payments

void PlatformServer::tupakPay(const std::string& productId, const std::string& productName,
                              const std::string& productDesc, const std::string& money)
{
    const std::optional<Order> order = Admit(kTupakPay);
    if (!order)
        return;
    const GameServerList& servers = *order->servers;
    const RoleValues& role = *order->role;
    RDLog("appid = %s", m_appId);
    RDLog("openid = %s", m_openId);
    const std::string extension =
        m_openId + "^" + servers.m_AreaID + "^" + m_appId + "^" + servers.m_AgentID + "^dedoro";
    const std::string serverName = Utf8(GameStatus::GetInstance()->m_serverName);
    const std::string unixTime = Tools::GetUnixTime();
    const std::string sign =
        Tools::GetMD5(extension + money + productDesc + productId + productName + role.id + role.level + role.name +
                      servers.m_AreaID + serverName + "md5" + unixTime + m_openId + order->agentKey);
    const std::string json = JsonObject({{"userID", m_openId},
                                         {"productID", productId},
                                         {"productName", productName},
                                         {"productDesc", productDesc},
                                         {"money", money},
                                         {"roleID", role.id},
                                         {"roleName", role.name},
                                         {"roleLevel", role.level},
                                         {"serverID", servers.m_AreaID},
                                         {"serverName", serverName},
                                         {"extension", extension},
                                         {"signType", "md5"},
                                         {"unixtime", unixTime},
                                         {"sign", sign}});
    Ask(kTupakPay, Url(UnionApi() + "mumo/pay.php", {{"platform", "mumoqv"}, {"appid", m_appId}, {"buspara", json}}),
        [money](const Json::Value& reply) {
            const auto signed_ = Busdata(reply);
            const std::optional<RoleValues> role = LocalRole();
            if (!signed_ || !role)
                return;
            const auto value = [&](const char* key) { return getJsonValue(*signed_, key); };
            // An order whose numbers do not read is none that the SDK could pay.
            const std::optional<int> cents = StringHelper::ParseNumber<int>(money);
            const std::optional<int> level = StringHelper::ParseNumber<int>(value("roleLevel"));
            if (!cents || !level)
                return Tell(kBadReply);
            RDLog("tupak order %s for %s", value("orderID"), money);
            PlatformSDK::GetInstance()->tupakPay(1, *cents, role->ingots, *level,
                                                 {value("productID"), value("productName"), value("productDesc"),
                                                  value("roleID"), value("roleName"), std::to_string(role->vipLevel),
                                                  value("serverID"), value("serverName"), value("orderID"), "",
                                                  value("extension")});
        });
}

void PlatformServer::cadroPay(const std::string& amount, const std::string& productName)
{
    const std::optional<Order> order = Admit(kCadroPay);
    if (!order)
        return;
    m_amount = amount;
    m_productName = productName;
    const std::string callback = m_openId + "^" + order->servers->m_AreaID;
    const std::string unixTime = Tools::GetUnixTime();
    const std::string sign = Tools::GetMD5(callback + unixTime + order->agentKey);
    Ask(kCadroPay,
        Url(UnionApi() + "cadro/cadropay.php",
            {{"platform", "cadro"},
             {"appid", m_appId},
             {"buspara", JsonObject({{"callback", callback}, {"unixtime", unixTime}, {"sign", sign}})}}),
        [this](const Json::Value& reply) {
            if (!reply.isMember("busdata"))
                return;
            const std::optional<int> amount = StringHelper::ParseNumber<int>(m_amount);
            if (!amount)
                return Tell(kBadReply);
            RDLog("cadro order of %s", m_amount);
            PlatformSDK::GetInstance()->cadroPay(*amount, getJsonValue(reply, "busdata"), "", Utf8(m_productName),
                                                 AreaId());
        });
}

void PlatformServer::k9Pay(const std::string& orderId, const std::string& price, const std::string& subject,
                           const std::string& notifyId)
{
    const std::optional<Order> order = Admit(kK9Pay);
    if (!order)
        return;
    const std::string& area = order->servers->m_AreaID;
    const RoleValues& role = *order->role;
    const std::string extends = m_openId + "^" + area + "^" + m_appId + "^" + order->servers->m_AgentID + "^k9ob";
    const std::string unixTime = Tools::GetUnixTime();
    const std::string sign = Tools::GetMD5(extends + area + m_openId + role.level + orderId + price + role.id +
                                           role.name + notifyId + subject + unixTime + order->agentKey);
    const std::string json = JsonObject({{"extends_info_data", extends},
                                         {"game_area", area},
                                         {"game_guid", m_openId},
                                         {"game_level", role.level},
                                         {"game_orderid", orderId},
                                         {"game_price", price},
                                         {"game_role_id", role.id},
                                         {"game_role_name", role.name},
                                         {"notify_id", notifyId},
                                         {"subject", subject},
                                         {"unixtime", unixTime},
                                         {"sign", sign}});
    Ask(kK9Pay, Url(UnionApi() + "k9ob/k9obpay.php", {{"platform", "k9ob"}, {"appid", m_appId}, {"buspara", json}}),
        [this](const Json::Value& reply) {
            const Json::Value& signed_ = Member(reply, "busdata");
            const auto value = [&](const char* key) { return getJsonValue(signed_, key); };
            RDLog("k9 order %s", value("game_orderid"));
            PlatformSDK::GetInstance()->k9Pay({value("game_role_id"), value("game_role_name"), value("game_level"),
                                               m_openId, value("game_area"), value("game_orderid"), value("game_price"),
                                               value("subject"), value("extends_info_data"), value("game_sign")});
        });
}

void PlatformServer::huaweiPay(const std::string& productName, const std::string& productDesc,
                               const std::string& requestId, const std::string& amount)
{
    const std::optional<Order> order = Admit(kHuaweiPay);
    if (!order)
        return;
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    const std::string merchantId = sdk.huaweiGetMerchantID();
    const std::string merchantName = Utf8(sdk.huaweiGetMerchantName());
    const std::string currency = sdk.huaweiGetCurrency();
    const std::string country = sdk.huaweiGetCountry();
    const std::string extReserved =
        m_openId + "^" + order->servers->m_AreaID + "^11^" + m_appId + "^" + order->servers->m_AgentID + "^huawei";
    const std::string unixTime = Tools::GetUnixTime();
    const std::string sign =
        Tools::GetMD5(productName + productDesc + m_appId + requestId + amount + merchantId + "X6" + merchantName +
                      "1" + currency + country + "2" + extReserved + unixTime + order->agentKey);
    // This service's query begins with an empty pair: "?&productName=".
    const std::string url = Url(UnionApi() + "huawei/huaweipay.php?", {{"productName", productName},
                                                                       {"productDesc", productDesc},
                                                                       {"applicationID", m_appId},
                                                                       {"requestId", requestId},
                                                                       {"amount", amount},
                                                                       {"merchantId", merchantId},
                                                                       {"serviceCatalog", "X6"},
                                                                       {"merchantName", merchantName},
                                                                       {"sdkChannel", "1"},
                                                                       {"extReserved", extReserved},
                                                                       {"unixtime", unixTime},
                                                                       {"currency", currency},
                                                                       {"country", country},
                                                                       {"urlver", "2"},
                                                                       {"sign", sign}});
    Ask(kHuaweiPay, url, [](const Json::Value& reply) {
        const auto value = [&](const char* key) { return getJsonValue(reply, key); };
        RDLog("huawei order %s", value("requestId"));
        PlatformSDK::GetInstance()->huaweiPay({value("productName"), value("productDesc"), value("requestId"),
                                               value("amount"), value("extReserved"), value("sign"),
                                               value("merchantName")});
    });
}

void PlatformServer::ucPay(const std::string& amount)
{
    const std::optional<Order> order = Admit(kUcPay);
    if (!order)
        return;
    const std::string callbackInfo =
        m_openId + "^" + order->servers->m_AreaID + "^9^" + order->servers->m_AgentID + "^uc";
    const std::string unixTime = Tools::GetUnixTime();
    const std::string sign =
        Tools::GetMD5(m_appId + callbackInfo + amount + m_openId + "MD5" + unixTime + order->agentKey);
    Ask(kUcPay,
        Url(PayService() + "ucpaynotify.do", {{"act", "sign"},
                                              {"gameId", m_appId},
                                              {"callbackInfo", callbackInfo},
                                              {"amount", amount},
                                              {"accountId", m_openId},
                                              {"signType", "MD5"},
                                              {"unixtime", unixTime},
                                              {"sign", sign}}),
        [](const Json::Value& reply) {
            const Json::Value& data = Member(reply, "data");
            const auto value = [&](const char* key) { return getJsonValue(data, key); };
            RDLog("uc order for %s", value("accountId"));
            PlatformSDK::GetInstance()->ucPay({value("callbackInfo"), value("amount"),
                                               KeySettings::GetInstance()->m_ucPayNotifyUrl, "", value("accountId"),
                                               value("sign")});
        });
}

void PlatformServer::pexilPay(const std::string& title, const std::string& amount, const std::string& orderId)
{
    const std::optional<Order> order = Admit(kPexilPay);
    if (!order)
        return;
    m_productName = title;
    const std::string& area = order->servers->m_AreaID;
    const std::string sdkVersion = PlatformSDK::GetInstance()->getSDKVersion();
    const std::string roleName = StringHelper::convertUTF8ToGBK(order->role->gameName);
    const std::string callback = m_openId + "^" + area + "^10^" + m_appId + "^" + order->servers->m_AgentID + "^pexil";
    const std::string unixTime = Tools::GetUnixTime();
    const std::string sign =
        Tools::GetMD5(sdkVersion + orderId + area + roleName + title + amount + callback + unixTime + order->agentKey);
    Ask(kPexilPay,
        Url(PayService() + "pexilpaynotify.do", {{"act", "sign"},
                                                 {"sdk_version", sdkVersion},
                                                 {"order_id", orderId},
                                                 {"area_id", area},
                                                 {"role_name", roleName},
                                                 {"title", title},
                                                 {"amount", amount},
                                                 {"callback", callback},
                                                 {"unixtime", unixTime},
                                                 {"sign", sign}}),
        [this](const Json::Value& reply) {
            const std::optional<RoleValues> role = LocalRole();
            if (!role)
                return;
            const auto value = [&](const char* key) { return getJsonValue(reply, key); };
            RDLog("pexil order %s of %s", value("order_id"), m_productName);
            PlatformSDK::GetInstance()->pexilPay({value("order_id"), value("area_id"), role->name, Utf8(m_productName),
                                                  value("amount"), value("sign"), value("callback")});
        });
}

void PlatformServer::wifiPay(const std::string& goodsName, const std::string& orderAmount,
                             const std::string& merchantOrderNo)
{
    m_orderNo = merchantOrderNo;
    const std::optional<Order> order = Admit(kWifiPay);
    if (!order)
        return;
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    // The game's context is a JSON text of its own inside a member, so its quotes stand escaped there.
    const std::string ext = JsonObject(
        {{"PartnerId", order->servers->m_AgentID}, {"Account", m_openId}, {"GameServerId", order->servers->m_AreaID}});
    const std::string buspara = JsonObject({{"openId", m_openId},
                                            {"merchantOrderNo", merchantOrderNo},
                                            {"orderAmount", orderAmount},
                                            {"clientIP", ""},
                                            {"goodsName", Utf8(goodsName)},
                                            {"appName", Utf8(sdk.getAppName())},
                                            {"ext", ext}});
    // Each member is UTF-8 before it is written, as the Wi-Fi login's.
    Ask(kWifiPay,
        Url(Utf8(sdk.getPayUrl()), {{"platform", "wifiqv"}, {"appid", Utf8(sdk.getAppID())}, {"buspara", buspara}}),
        [this, goodsName, orderAmount, ext](const Json::Value& reply) {
            RDLog("wifi order %s of %s for %s", m_orderNo, goodsName, orderAmount);
            const Json::Value& signed_ = Member(reply, "busdata");
            const auto value = [&](const char* key) { return getJsonValue(signed_, key); };
            // The goods name went into the request as the window gave it; the SDK takes UTF-8.
            PlatformSDK::GetInstance()->wifiPay({Utf8(goodsName), orderAmount, m_openId, value("notifyUrl"), m_orderNo,
                                                 value("merchantNo"), value("signMsg"), ext});
        });
}
