#include "Classes/Account/PlatformServer.h"

#include "Classes/Account/PlatformSDK.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/CURLWrapper.h"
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
#include "Foundation/Text/StringHelper.h"
#include "Foundation/Text/ZUrl.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/KeyValueStore.h"
#include "Platform/Engine/Log.h"

#include <json/json.h>

#include <cstring>
#include <functional>
#include <optional>

namespace {

constexpr int kTextBadReply = 63;
constexpr int kTextCannotPay = 64;
constexpr int kTextOrderPending = 65;
constexpr int kTextNoServerList = 504;
constexpr int kStateSuccess = 1;
constexpr int kStateWifiTokenExpired = 9003;

constexpr std::string_view kTidKey = "tid";
constexpr char kUnreadable[] = "数据无法解析";
constexpr char kLoginFailed[] = "登录失败";
constexpr char kPayFailed[] = "支付失败";
constexpr char kOrderBusy[] = "当前有订单正在处理，请稍候再试";

std::string Text(int number)
{
    return MultiLanguageManager::GetInstance()->GetText(number);
}

void ShowText(int number)
{
    Tools::ShowDefaultMessageBox(Text(number));
}

const GameServerList* Servers()
{
    return GameSettingParse::GetInstance()->GetServerList();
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

int State(const Json::Value& root)
{
    return StringHelper::stringToInt(PlatformServer::getJsonValue(root, "state"));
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
    int32_t vipLevel = 0;
    int32_t ingots = 0;  // the low 32 bits
};

std::optional<RoleValues> LocalRole()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return std::nullopt;
    const SRoleProp& role = player->GetRoleProperty();
    return RoleValues{StringHelper::uint64ToString(role.roleId), Utf8(player->GetPlayerName()),
                      std::to_string(role[RoleAttr::Level]), static_cast<int32_t>(role[RoleAttr::VipLevel]),
                      static_cast<int32_t>(static_cast<uint32_t>(role[RoleExtAttr::Ingot]))};
}

}  // namespace

PlatformServer::PlatformServer() : m_register(std::make_unique<Register>(*this)) {}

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
    const std::string url =
        KeySettings::GetInstance()->m_accountServiceUrl + "regapi.do?act=checkbindphone&username=" + start->m_LoginName;
    RDLog("_url = %s", CURLWrapper::WithoutQuery(url));
    Get(url, "checkbindphone", [this](const std::string& body) {
        m_orderPending = false;
        const auto root = ParseObject(deleteBomString(body));
        if (!root)
            return Tools::ShowDefaultMessageBox(kUnreadable);
        const bool bound = State(*root) == kStateSuccess;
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
    // A member that is no text, number or flag reads empty rather than throwing.
    return member->isConvertibleTo(Json::stringValue) ? member->asString() : std::string();
}

std::string PlatformServer::deleteBomString(const std::string& body)
{
    // Only the UTF-8 byte-order mark goes: a reply that begins with a blank or a newline is kept whole.
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (body.starts_with(kMark))
        return body.substr(kMark.size());
    return body;
}

std::string PlatformServer::JsonEscape(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            escaped += {'\\', c};
        else if (byte < 0x20)
            escaped += Format("\\u%04x", byte);
        else
            escaped += c;
    }
    return escaped;
}

std::string PlatformServer::MakeJson(const std::vector<std::pair<std::string, std::string>>& members, bool escape)
{
    std::string json = "{";
    for (const auto& [key, value] : members) {
        if (json.size() > 1)
            json += ',';
        json += '"' + key + "\":\"" + (escape ? JsonEscape(value) : value) + '"';
    }
    return json + "}";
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

void PlatformServer::ucLogin(const std::string& token, const std::string& appId)
{
    m_appId = appId;
    const std::string url =
        KeySettings::GetInstance()->m_accountServiceUrl + "mha.do?act=uc&token=" + token + "&gameid=" + appId;
    RDLog("uc login = %s", CURLWrapper::WithoutQuery(url));
    Get(url, "uclogin", [this, appId](const std::string& body) {
        RDLog("http data = %zu bytes", body.size());
        const auto root = ParseObject(body);
        if (!root)
            return ShowText(kTextBadReply);
        if (State(*root) != kStateSuccess)
            return ShowRefusal(*root);
        const Json::Value& data = Member(*root, "data");
        const std::string openId = getJsonValue(data, "accountId");
        // Without the account there is nobody to log in.
        if (openId.empty())
            return ShowText(kTextBadReply);
        const GameServerList* servers = Servers();
        if (!servers)
            return ShowText(kTextNoServerList);
        const std::string token = getJsonValue(*root, "token") + "^" + appId + "^" + servers->m_AgentID + "^9";
        FinishLogin(openId, getJsonValue(data, "nickName"), openId, token, "uc");
    });
}

void PlatformServer::quickGetChannelCode(const std::string& token, const std::string& appId)
{
    m_appId = appId;
    m_token = token;
    const int channelType = PlatformSDK::GetInstance()->quickGetChannelType();
    const std::string url = KeySettings::GetInstance()->m_accountServiceUrl +
                            "regapi.do?act=getchannelcode&appproviderid=6&channelcode=" + std::to_string(channelType);
    RDLog("url = %s", url);
    Get(url, "quickchannelcode", [this, channelType](const std::string& body) {
        RDLog("http data = %zu bytes", body.size());
        const auto root = ParseObject(body);
        if (!root)
            return ShowText(kTextBadReply);
        if (State(*root) != kStateSuccess)
            return ShowRefusal(*root);
        if (!root->isMember("data"))
            return;
        const GameServerList* servers = Servers();
        if (!servers)
            return ShowText(kTextNoServerList);
        const std::string loginToken =
            m_token + "^" + m_appId + "^" + servers->m_AgentID + "^8^" + std::to_string(channelType);
        FinishLogin(m_openId, GameStatus::GetInstance()->m_channelNickname,
                    getJsonValue(*root, "data") + "_" + m_openId, loginToken, "quick2");
    });
}

void PlatformServer::pexilLogin(const std::string& token, const std::string& appId)
{
    m_appId = appId;
    m_token = token;
    const std::string sdkVersion = PlatformSDK::GetInstance()->getSDKVersion();
    const std::string url = KeySettings::GetInstance()->m_accountServiceUrl +
                            "regapi.do?act=getauthlogin&classid=10&appid=" + appId +
                            "&buspara=" + MakeJson({{"sid", token}, {"sdk_version", sdkVersion}});
    RDLog("url = %s", CURLWrapper::WithoutQuery(url));
    Get(url, "pexillogin", [this, appId](const std::string& body) {
        RDLog("http data = %zu bytes", body.size());
        const auto root = ParseObject(body);
        if (!root)
            return ShowText(kTextBadReply);
        if (State(*root) != kStateSuccess)
            return ShowRefusal(*root);
        const auto inner = Busdata(*root);
        if (!inner)
            return;
        const GameServerList* servers = Servers();
        if (!servers)
            return ShowText(kTextNoServerList);
        const Json::Value& data = Member(*inner, "data");
        const std::string openId = getJsonValue(data, "openid");
        FinishLogin(openId, getJsonValue(data, "nickname"), openId, m_token + "^10^" + appId + "^" + servers->m_AgentID,
                    "pexil");
    });
}

void PlatformServer::k9Login(const std::string& token, const std::string& appId)
{
    m_appId = appId;
    m_token = token;
    const std::string url = KeySettings::GetInstance()->m_unionApiUrl +
                            "k9ob/k9obgetuserinfo.php?platform=k9ob&appid=" + appId +
                            "&buspara=" + ZUrlEncode(MakeJson({{"token", token}}));
    RDLog("url = %s", CURLWrapper::WithoutQuery(url));
    Get(url, "k9login", [this](const std::string& body) {
        RDLog("http data = %zu bytes", body.size());
        const auto root = ParseObject(body);
        if (!root)
            return ShowText(kTextBadReply);
        if (State(*root) != kStateSuccess)
            return ShowRefusal(*root);
        const GameServerList* servers = Servers();
        if (!servers)
            return ShowText(kTextNoServerList);
        const Json::Value& busdata = Member(*root, "busdata");
        const std::string openId = getJsonValue(busdata, "guid");
        RDLog("open id = %s", openId);
        RDLog("token   = %s", Masked(m_token));
        FinishLogin(openId, getJsonValue(busdata, "username"), openId,
                    m_token + "^" + m_appId + "^" + servers->m_AgentID, "k9ob");
    });
}

void PlatformServer::zuntLogin(const std::string& token, const std::string& appId)
{
    m_appId = appId;
    m_token = token;
    const std::string url = KeySettings::GetInstance()->m_unionApiUrl +
                            "zunt/zuntgetuserinfo.php?platform=zunt&appid=" + appId +
                            "&buspara=" + ZUrlEncode(MakeJson({{"token", token}}));
    RDLog("url = %s", CURLWrapper::WithoutQuery(url));
    Get(url, "zuntlogin", [this](const std::string& body) {
        RDLog("http data = %zu bytes", body.size());
        const auto root = ParseObject(body);
        if (!root)
            return ShowText(kTextBadReply);
        if (State(*root) != kStateSuccess)
            return ShowRefusal(*root);
        if (!root->isMember("userInfo"))
            return;
        const GameServerList* servers = Servers();
        if (!servers)
            return ShowText(kTextNoServerList);
        const Json::Value& user = Member(*root, "userInfo");
        const std::string openId = getJsonValue(user, "uid");
        RDLog("openid = %s", openId);
        RDLog("token  = %s", Masked(m_token));
        FinishLogin(openId, getJsonValue(user, "username"), openId, m_token + "^" + m_appId + "^" + servers->m_AgentID,
                    "zunt");
    });
}

void PlatformServer::wifiLogin(const std::string& text, bool isCode)
{
    const std::string loginUrl = PlatformSDK::GetInstance()->getLoginUrl();
    const std::string appId = PlatformSDK::GetInstance()->getAppID();
    const std::string url = StringHelper::convertGBKToUTF8(loginUrl + "?platform=wifiqv&appid=" + appId + "&buspara=" +
                                                           MakeJson({{isCode ? "code" : "access_token", text}}));
    RDLog("_url = %s", CURLWrapper::WithoutQuery(url));
    Get(url, "wifilogin", [this](const std::string& body) { OnWifiLogin(body); });
    // It stays while the verification runs, and also when the transfer fails.
    ShowWnd<AutoLoginWnd>();
}

void PlatformServer::OnWifiLogin(const std::string& body)
{
    CloseWnd<AutoLoginWnd>();
    RDLog("http data = %zu bytes", body.size());
    const auto root = ParseObject(deleteBomString(body));
    if (!root)
        return ShowText(kTextBadReply);
    m_appId = getJsonValue(*root, "appid");
    AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    const int state = State(*root);
    if (state == kStateWifiTokenExpired) {
        // The stored token is no longer valid: forget it and sign in through the SDK again.
        if (account) {
            account->m_WifiAccessToken.clear();
            GameSettingParse::GetInstance()->SaveAccountSetting();
        }
        return AutoLoginHandle::GetInstance()->DoServerSelect(0);
    }
    if (state != kStateSuccess)
        return ShowRefusal(*root);
    const Json::Value& busdata = Member(*root, "busdata");
    const std::string openId = getJsonValue(busdata, "oid");
    m_token = getJsonValue(busdata, "access_token");
    RDLog("open id = %s", openId);
    RDLog("token   = %s", Masked(m_token));
    FinishLogin(openId, getJsonValue(busdata, "nickname"), openId,
                Tools::GetMD5(m_token) + "^" + openId + "^" + m_appId, "roviva");
    if (account) {
        account->m_WifiAccessToken = m_token;
        GameSettingParse::GetInstance()->SaveAccountSetting();
    }
}

// Channel payments

void PlatformServer::tupakPay(const std::string& productId, const std::string& productName,
                              const std::string& productDesc, const std::string& money)
{
    if (m_orderPending)
        return ShowText(kTextOrderPending);
    const GameServerList* servers = Servers();
    const std::optional<RoleValues> role = LocalRole();
    if (!servers || !role)
        return ShowText(kTextCannotPay);
    const std::string* agentKey = Payment::GetAgentKey();
    if (!agentKey || agentKey->empty())
        return ShowText(kTextCannotPay);
    m_orderPending = true;
    RDLog("appid = %s", m_appId);
    RDLog("openid = %s", m_openId);
    const std::string extension =
        m_openId + "^" + servers->m_AreaID + "^" + m_appId + "^" + servers->m_AgentID + "^dedoro";
    const std::string serverName = Utf8(GameStatus::GetInstance()->m_serverName);
    const std::string unixTime = Tools::GetUnixTime();
    const std::string sign =
        Tools::GetMD5(extension + money + productDesc + productId + productName + role->id + role->level + role->name +
                      servers->m_AreaID + serverName + "md5" + unixTime + m_openId + *agentKey);
    const std::string json = MakeJson({{"userID", m_openId},
                                       {"productID", productId},
                                       {"productName", productName},
                                       {"productDesc", productDesc},
                                       {"money", money},
                                       {"roleID", role->id},
                                       {"roleName", role->name},
                                       {"roleLevel", role->level},
                                       {"serverID", servers->m_AreaID},
                                       {"serverName", serverName},
                                       {"extension", extension},
                                       {"signType", "md5"},
                                       {"unixtime", unixTime},
                                       {"sign", sign}},
                                      true);
    const std::string url = KeySettings::GetInstance()->m_unionApiUrl +
                            "mumo/pay.php?platform=mumoqv&appid=" + m_appId + "&buspara=" + ZUrlEncode(json);
    RDLog("tupak pay url = %s", url);
    Get(
        url, "tupakpay",
        [this, money](const std::string& body) {
            m_orderPending = false;
            const auto root = ParseObject(deleteBomString(body));
            if (!root)
                return ShowText(kTextBadReply);
            if (State(*root) != kStateSuccess)
                return ShowRefusal(*root);
            if (!Servers())
                return ShowText(kTextNoServerList);
            const auto order = Busdata(*root);
            const std::optional<RoleValues> role = LocalRole();
            if (!order || !role)
                return;
            const auto value = [&](const char* key) { return getJsonValue(*order, key); };
            RDLog("tupak order %s for %s", value("orderID"), money);
            PlatformSDK::GetInstance()->tupakPay(
                1, StringHelper::stringToInt(money), role->ingots, StringHelper::stringToInt(value("roleLevel")),
                {value("productID"), value("productName"), value("productDesc"), value("roleID"), value("roleName"),
                 std::to_string(role->vipLevel), value("serverID"), value("serverName"), value("orderID"), "",
                 value("extension")});
        },
        [this] { m_orderPending = false; });
}

void PlatformServer::cadroPay(const std::string& amount, const std::string& productName)
{
    if (m_orderPending)
        return Tools::ShowDefaultMessageBox(kOrderBusy);
    m_amount = amount;
    m_productName = productName;
    const GameServerList* servers = Servers();
    if (!servers)
        return Tools::ShowDefaultMessageBox(kPayFailed);
    const std::string* agentKey = Payment::GetAgentKey();
    if (!agentKey || agentKey->empty())
        return Tools::ShowDefaultMessageBox(kPayFailed);
    m_orderPending = true;
    const std::string callback = m_openId + "^" + servers->m_AreaID;
    const std::string unixTime = Tools::GetUnixTime();
    const std::string sign = Tools::GetMD5(callback + unixTime + *agentKey);
    const std::string url = KeySettings::GetInstance()->m_unionApiUrl +
                            "cadro/cadropay.php?platform=cadro&appid=" + m_appId +
                            "&buspara=" + MakeJson({{"callback", callback}, {"unixtime", unixTime}, {"sign", sign}});
    RDLog("cadro pay url = %s", url);
    Get(
        url, "cadropay",
        [this](const std::string& body) {
            m_orderPending = false;
            RDLog("_TempData = %s", body);
            const auto root = ParseObject(deleteBomString(body));
            if (!root)
                return Tools::ShowDefaultMessageBox(kUnreadable);
            if (State(*root) != kStateSuccess)
                return ShowRefusal(*root);
            const GameServerList* servers = Servers();
            if (!servers)
                return Tools::ShowDefaultMessageBox(kLoginFailed);
            if (!root->isMember("busdata"))
                return;
            RDLog("cadro order of %s", m_amount);
            PlatformSDK::GetInstance()->cadroPay(StringHelper::stringToInt(m_amount), getJsonValue(*root, "busdata"),
                                                 "", Utf8(m_productName), servers->m_AreaID);
        },
        [this] { m_orderPending = false; });
}

void PlatformServer::k9Pay(const std::string& orderId, const std::string& price, const std::string& subject,
                           const std::string& notifyId)
{
    const GameServerList* servers = Servers();
    const std::optional<RoleValues> role = LocalRole();
    if (!servers || !role)
        return ShowText(kTextCannotPay);
    const std::string* agentKey = Payment::GetAgentKey();
    if (!agentKey || agentKey->empty())
        return ShowText(kTextCannotPay);
    const std::string extends = m_openId + "^" + servers->m_AreaID + "^" + m_appId + "^" + servers->m_AgentID + "^k9ob";
    const std::string unixTime = Tools::GetUnixTime();
    const std::string sign = Tools::GetMD5(extends + servers->m_AreaID + m_openId + role->level + orderId + price +
                                           role->id + role->name + notifyId + subject + unixTime + *agentKey);
    const std::string json = MakeJson({{"extends_info_data", extends},
                                       {"game_area", servers->m_AreaID},
                                       {"game_guid", m_openId},
                                       {"game_level", role->level},
                                       {"game_orderid", orderId},
                                       {"game_price", price},
                                       {"game_role_id", role->id},
                                       {"game_role_name", role->name},
                                       {"notify_id", notifyId},
                                       {"subject", subject},
                                       {"unixtime", unixTime},
                                       {"sign", sign}},
                                      true);
    const std::string url = KeySettings::GetInstance()->m_unionApiUrl +
                            "k9ob/k9obpay.php?platform=k9ob&appid=" + m_appId + "&buspara=" + ZUrlEncode(json);
    RDLog("k9 pay url = %s", url);
    Get(url, "k9pay", [this](const std::string& body) {
        const auto root = ParseObject(deleteBomString(body));
        if (!root)
            return ShowText(kTextBadReply);
        if (State(*root) != kStateSuccess)
            return ShowRefusal(*root);
        const Json::Value& order = Member(*root, "busdata");
        RDLog("k9 order %s", getJsonValue(order, "game_orderid"));
        const auto value = [&](const char* key) { return getJsonValue(order, key); };
        PlatformSDK::GetInstance()->k9Pay({value("game_role_id"), value("game_role_name"), value("game_level"),
                                           m_openId, value("game_area"), value("game_orderid"), value("game_price"),
                                           value("subject"), value("extends_info_data"), value("game_sign")});
    });
}

void PlatformServer::huaweiPay(const std::string& productName, const std::string& productDesc,
                               const std::string& requestId, const std::string& amount)
{
    const GameServerList* servers = Servers();
    if (!servers)
        return Tools::ShowDefaultMessageBox(kPayFailed);
    const std::string* agentKey = Payment::GetAgentKey();
    if (!agentKey || agentKey->empty())
        return Tools::ShowDefaultMessageBox(kPayFailed);
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    const std::string merchantId = sdk.huaweiGetMerchantID();
    const std::string merchantName = Utf8(sdk.huaweiGetMerchantName());
    const std::string currency = sdk.huaweiGetCurrency();
    const std::string country = sdk.huaweiGetCountry();
    const std::string extReserved =
        m_openId + "^" + servers->m_AreaID + "^11^" + m_appId + "^" + servers->m_AgentID + "^huawei";
    const std::string unixTime = Tools::GetUnixTime();
    const std::string sign =
        Tools::GetMD5(productName + productDesc + m_appId + requestId + amount + merchantId + "X6" + merchantName +
                      "1" + currency + country + "2" + extReserved + unixTime + *agentKey);
    const std::string url = KeySettings::GetInstance()->m_unionApiUrl +
                            "huawei/huaweipay.php?&productName=" + ZUrlEncode(productName) +
                            "&productDesc=" + ZUrlEncode(productDesc) + "&applicationID=" + m_appId +
                            "&requestId=" + requestId + "&amount=" + amount + "&merchantId=" + merchantId +
                            "&serviceCatalog=X6&merchantName=" + ZUrlEncode(merchantName) +
                            "&sdkChannel=1&extReserved=" + ZUrlEncode(extReserved) + "&unixtime=" + unixTime +
                            "&currency=" + currency + "&country=" + country + "&urlver=2&sign=" + sign;
    Get(url, "huaweipay", [this](const std::string& body) {
        m_orderPending = false;
        RDLog("_TempData = %s", body);
        const auto root = ParseObject(deleteBomString(body));
        if (!root)
            return Tools::ShowDefaultMessageBox(kUnreadable);
        if (State(*root) != kStateSuccess)
            return ShowRefusal(*root);
        if (!Servers())
            return Tools::ShowDefaultMessageBox(kLoginFailed);
        RDLog("huawei order %s", getJsonValue(*root, "requestId"));
        const auto value = [&](const char* key) { return getJsonValue(*root, key); };
        PlatformSDK::GetInstance()->huaweiPay({value("productName"), value("productDesc"), value("requestId"),
                                               value("amount"), value("extReserved"), value("sign"),
                                               value("merchantName")});
    });
}

void PlatformServer::ucPay(const std::string& amount)
{
    const GameServerList* servers = Servers();
    if (!servers)
        return ShowText(kTextNoServerList);
    const std::string* agentKey = Payment::GetAgentKey();
    if (!agentKey || agentKey->empty())
        return ShowText(kTextNoServerList);
    const std::string callbackInfo = m_openId + "^" + servers->m_AreaID + "^9^" + servers->m_AgentID + "^uc";
    const std::string unixTime = Tools::GetUnixTime();
    const std::string sign = Tools::GetMD5(m_appId + callbackInfo + amount + m_openId + "MD5" + unixTime + *agentKey);
    const std::string url = KeySettings::GetInstance()->m_payServiceUrl + "ucpaynotify.do?act=sign" +
                            "&gameId=" + m_appId + "&callbackInfo=" + callbackInfo + "&amount=" + amount +
                            "&accountId=" + m_openId + "&signType=MD5&unixtime=" + unixTime + "&sign=" + sign;
    RDLog("uc pay url = %s", url);
    Get(url, "ucpay", [](const std::string& body) {
        RDLog("http data = %s", body);
        const auto root = ParseObject(body);
        if (!root)
            return ShowText(kTextBadReply);
        if (State(*root) != kStateSuccess)
            return Tools::ShowDefaultMessageBox(Utf8(getJsonValue(*root, "msg")));
        if (!Servers())
            return ShowText(kTextNoServerList);
        const Json::Value& data = Member(*root, "data");
        RDLog("uc order for %s", getJsonValue(data, "accountId"));
        PlatformSDK::GetInstance()->ucPay({getJsonValue(data, "callbackInfo"), getJsonValue(data, "amount"),
                                           KeySettings::GetInstance()->m_ucPayNotifyUrl, "",
                                           getJsonValue(data, "accountId"), getJsonValue(data, "sign")});
    });
}

void PlatformServer::pexilPay(const std::string& title, const std::string& amount, const std::string& orderId)
{
    if (m_orderPending)
        return ShowText(kTextOrderPending);
    const GameServerList* servers = Servers();
    if (!servers)
        return ShowText(kTextNoServerList);
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return ShowText(kTextCannotPay);
    const std::string* agentKey = Payment::GetAgentKey();
    if (!agentKey || agentKey->empty())
        return ShowText(kTextNoServerList);
    m_productName = title;
    const std::string sdkVersion = PlatformSDK::GetInstance()->getSDKVersion();
    const std::string roleName = StringHelper::convertUTF8ToGBK(player->GetPlayerName());
    const std::string callback =
        m_openId + "^" + servers->m_AreaID + "^10^" + m_appId + "^" + servers->m_AgentID + "^pexil";
    const std::string unixTime = Tools::GetUnixTime();
    const std::string sign = Tools::GetMD5(sdkVersion + orderId + servers->m_AreaID + roleName + title + amount +
                                           callback + unixTime + *agentKey);
    const std::string url = KeySettings::GetInstance()->m_payServiceUrl + "pexilpaynotify.do?act=sign" +
                            "&sdk_version=" + sdkVersion + "&order_id=" + orderId + "&area_id=" + servers->m_AreaID +
                            "&role_name=" + ZUrlEncode(roleName) + "&title=" + ZUrlEncode(title) + "&amount=" + amount +
                            "&callback=" + callback + "&unixtime=" + unixTime + "&sign=" + sign;
    RDLog("url = %s", url);
    Get(url, "pexilpay", [this](const std::string& body) {
        const auto root = ParseObject(body);
        if (!root)
            return ShowText(kTextBadReply);
        if (State(*root) != kStateSuccess)
            return ShowRefusal(*root);
        const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
        if (!player)
            return;
        RDLog("pexil order %s of %s", getJsonValue(*root, "order_id"), m_productName);
        const auto value = [&](const char* key) { return getJsonValue(*root, key); };
        PlatformSDK::GetInstance()->pexilPay({value("order_id"), value("area_id"), Utf8(player->GetPlayerName()),
                                              Utf8(m_productName), value("amount"), value("sign"), value("callback")});
    });
}

void PlatformServer::wifiPay(const std::string& goodsName, const std::string& orderAmount,
                             const std::string& merchantOrderNo)
{
    m_orderNo = merchantOrderNo;
    const GameServerList* servers = Servers();
    if (!servers)
        return;
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    const std::string payUrl = sdk.getPayUrl();
    const std::string appId = sdk.getAppID();
    const std::string appName = sdk.getAppName();
    const std::string ext = "{\\\"PartnerId\\\":\\\"" + servers->m_AgentID + "\\\",\\\"Account\\\":\\\"" + m_openId +
                            "\\\",\\\"GameServerId\\\":\\\"" + servers->m_AreaID + "\\\"}";
    const std::string url = StringHelper::convertGBKToUTF8(payUrl + "?platform=wifiqv&appid=" + appId + "&buspara=" +
                                                           MakeJson({{"openId", m_openId},
                                                                     {"merchantOrderNo", merchantOrderNo},
                                                                     {"orderAmount", orderAmount},
                                                                     {"clientIP", ""},
                                                                     {"goodsName", goodsName},
                                                                     {"appName", Utf8(appName)},
                                                                     {"ext", ext}}));
    RDLog("wifi pay = %s", url);
    Get(url, "wifipay", [this, goodsName, orderAmount](const std::string& body) {
        RDLog("http data = %s", body);
        const auto root = ParseObject(deleteBomString(body));
        if (!root)
            return ShowText(kTextBadReply);
        if (State(*root) != kStateSuccess)
            return ShowRefusal(*root);
        const GameServerList* servers = Servers();
        if (!servers)
            return;
        const std::string ext =
            MakeJson({{"PartnerId", servers->m_AgentID}, {"Account", m_openId}, {"GameServerId", servers->m_AreaID}});
        RDLog("wifi order %s of %s for %s", m_orderNo, goodsName, orderAmount);
        const Json::Value& order = Member(*root, "busdata");
        const auto value = [&](const char* key) { return getJsonValue(order, key); };
        // The goods name went into the request as the window gave it; the SDK takes UTF-8.
        PlatformSDK::GetInstance()->wifiPay({Utf8(goodsName), orderAmount, m_openId, value("notifyUrl"), m_orderNo,
                                             value("merchantNo"), value("signMsg"), ext});
    });
}
