// The route table of PlatformServer and the reading of its replies, with the account relays; the logins and the
// payments stand in files of their own.
#include "Classes/Account/PlatformServer.h"

#include "Classes/Account/HttpClientManager.h"
#include "Classes/Account/Payment.h"
#include "Classes/Account/PlatformRoutes.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Login/AutoLoginWnd.h"
#include "Classes/Windows/Login/LoginRoad.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Text/Format.h"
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

using namespace PlatformRoutes;

namespace {

constexpr std::string_view kTidKey = "tid";

constexpr Say kCannotPay{64};
constexpr Say kOrderPending{65};
constexpr Say kNoServerList{504};
constexpr Say kUnreadable{0, WordingKey("数据无法解析")};
constexpr Say kLoginFailed{0, WordingKey("登录失败")};
constexpr Say kPayFailed{0, WordingKey("支付失败")};
constexpr Say kOrderBusy{0, WordingKey("当前有订单正在处理，请稍候再试")};
constexpr Say kLoginGaveUp{0, WordingKey("登录验证超时，请重新登录")};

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
    // Its reply, or its failed transfer, ends the pending one. The flag is one for all routes, but a build serves
    // one channel and the payment window picks the route by it: where a k9 or Huawei reply comes, no tupak or cadro
    // order is ever sent, and the phone check runs only in the build of the game's own accounts, which sends none
    // either. So these rows never end another channel's order; they only leave the flag clear for their own build.
    Ends,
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
    // A channel login's check: one that takes too long is told, and the login begins again at the server selection.
    bool login = false;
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
    {.route = kUcLogin, .tag = "uclogin", .urlLog = "uc login = %s", .login = true,
     .bodyLog = kHttpData, .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kNoServerList},
    {.route = kQuickChannelCode, .tag = "quickchannelcode", .urlLog = "url = %s", .login = true,
     .bodyLog = kHttpData, .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kNoServerList},
    {.route = kPexilLogin, .tag = "pexillogin", .urlLog = "url = %s", .login = true,
     .bodyLog = kHttpData, .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kNoServerList},
    {.route = kK9Login, .tag = "k9login", .urlLog = "url = %s", .login = true,
     .bodyLog = kHttpData, .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kNoServerList},
    {.route = kZuntLogin, .tag = "zuntlogin", .urlLog = "url = %s", .login = true,
     .bodyLog = kHttpData, .replyNeeds = ReplyNeeds::ServerList, .noServersAtReply = kNoServerList},
    {.route = kWifiLogin, .tag = "wifilogin", .urlLog = "_url = %s", .login = true,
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

std::nullopt_t Refuse(const Say& say)
{
    Tell(say);
    return std::nullopt;
}

}  // namespace

namespace PlatformRoutes {

void Tell(const Say& say)
{
    if (say.number != 0)
        Tools::ShowDefaultMessageBox(Text(say.number));
    else if (!say.words.Text().empty())
        Tools::ShowDefaultMessageBox(Wording(say.words));
}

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
    return StringHelper::convertGBKToUTF8(gbk, true);
}

const Json::Value& Member(const Json::Value& value, const char* key)
{
    static const Json::Value kNone(Json::objectValue);
    const Json::Value* member = value.isObject() ? value.find(key, key + std::strlen(key)) : nullptr;
    return member && member->isObject() ? *member : kNone;
}

std::optional<int> State(const Json::Value& root)
{
    return StringHelper::ParseNumber<int>(PlatformServer::getJsonValue(root, "state"));
}

void ShowRefusal(const Json::Value& root)
{
    MessageBoxCL::Show(Utf8(PlatformServer::getJsonValue(root, "msg")), MessageBoxCL::kPlain, MessageBoxCL::kOkOnly);
}

std::unique_ptr<Json::Value> Busdata(const Json::Value& root)
{
    return ParseObject(PlatformServer::getJsonValue(root, "busdata"));
}

std::optional<RoleValues> LocalRole()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return std::nullopt;
    const SRoleProp& role = player->GetRoleProperty();
    // The name is GBK, whatever its bytes look like: a GBK name can read as UTF-8 too.
    return RoleValues{StringHelper::uint64ToString(role.roleId),
                      StringHelper::convertGBKToUTF8(player->GetPlayerName(), true),
                      std::to_string(role[RoleAttr::Level]),
                      player->GetPlayerName(),
                      static_cast<int32_t>(role[RoleAttr::VipLevel]),
                      static_cast<int32_t>(static_cast<uint32_t>(role[RoleExtAttr::Ingot]))};
}

}  // namespace PlatformRoutes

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
    Get(
        url, std::string(row.tag),
        [this, &row, onAccepted = std::move(onAccepted)](const std::string& body) { ReadReply(row, body, onAccepted); },
        [this, &row](const Http::Response& response) { OnFailed(row, response); });
}

void PlatformServer::OnFailed(const RouteRow& row, const Http::Response& response)
{
    if (row.pending == PendingOrder::Holds || row.pending == PendingOrder::Ends)
        m_orderPending = false;
    // Any other failure shows nothing, and the player is where the login began; a check that took too long has kept
    // the player waiting, so it says so.
    if (!row.login || !response.timedOut)
        return;
    if (row.closesAutoLogin)
        CloseWnd<AutoLoginWnd>();
    LoginRoad::BackToServerSelect();
    Tell(kLoginGaveUp);
}

void PlatformServer::Get(const std::string& url, const std::string& tag,
                         std::function<void(const std::string&)> onReply,
                         std::function<void(const Http::Response&)> onFailure)
{
    HttpClientManager::getInstance()->request(
        ForTransport(url), tag,
        [onReply = std::move(onReply)](const std::string&, const std::string&, const std::string& body) {
            onReply(body);
        },
        std::move(onFailure));
}
