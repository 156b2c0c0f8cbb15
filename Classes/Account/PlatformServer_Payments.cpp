// The channel payments: each has the order signed by the service and hands the signed order to the channel's SDK.
#include "Classes/Account/PlatformServer.h"

#include "Classes/Account/PlatformRoutes.h"
#include "Classes/Account/PlatformSDK.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Text/JsonObject.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameServerList.h"
#include "Platform/Engine/Log.h"

#include <json/json.h>

using namespace PlatformRoutes;

// Signs the order here, asks the service to sign it again, and lets the reply handler start the
// SDK's payment. The SDK gets the product, role and server texts from the reply, the price from
// `money`, and the ingots and VIP level from the role as it stands when the reply is handled.
void PlatformServer::tupakPay(const std::string& productId, const std::string& productName,
                              const std::string& productDesc, const std::string& money)
{
    // An admitted order brings the server record, the role values and the agent key used below. An
    // empty result ends the payment before anything is hashed or asked.
    const std::optional<Order> order = Admit(kTupakPay);
    if (!order)
        return;
    const GameServerList& servers = *order->servers;
    const RoleValues& role = *order->role;
    RDLog("appid = %s", m_appId);
    RDLog("openid = %s", m_openId);
    // Parts are joined by "^" and their order is fixed: account "u1", area "5", app "77" and agent
    // "3" give "u1^5^77^3^dedoro". The text goes into both the hash and the request, and the
    // reply's copy of it goes to the SDK.
    const std::string extension =
        m_openId + "^" + servers.m_AreaID + "^" + m_appId + "^" + servers.m_AgentID + "^dedoro";
    // Converted once, so that the hash and the "serverName" member are made from the same bytes.
    const std::string serverName = Utf8(GameStatus::GetInstance()->m_serverName);
    // Read once for the same reason: a second reading could fall in the next second and no longer
    // match the hash.
    const std::string unixTime = Tools::GetUnixTime();
    // The values are joined without names or separators, in the alphabetical order of their member
    // names: extension, money, productDesc, productID and so on to unixtime and userID, with the
    // agent key last. A new member must take its alphabetical place here, wherever it stands in
    // the JSON below.
    const std::string sign =
        Tools::GetMD5(extension + money + productDesc + productId + productName + role.id + role.level + role.name +
                      servers.m_AreaID + serverName + "md5" + unixTime + m_openId + order->agentKey);
    // The member order here differs from the hash order above. The agent key goes into the hash
    // but is not itself a member.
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
    // The order travels as one JSON text in "buspara". The handler holds its own copy of `money`,
    // so it does not depend on the caller's string still existing when the reply is handled.
    Ask(kTupakPay, Url(UnionApi() + "mumo/pay.php", {{"platform", "mumoqv"}, {"appid", m_appId}, {"buspara", json}}),
        [money](const Json::Value& reply) {
            // The signed order and the local role are both needed. If either is missing, the
            // handler ends without a message of its own.
            const auto signed_ = Busdata(reply);
            const std::optional<RoleValues> player = LocalRole();
            if (!signed_ || !player)
                return;
            const auto value = [&](const char* key) { return getJsonValue(*signed_, key); };
            // An order whose numbers do not read is none that the SDK could pay.
            const std::optional<int> cents = StringHelper::ParseNumber<int>(money);
            // The level is read from the reply, not from the local role, so the SDK gets the level
            // that came back with the signed order.
            const std::optional<int> level = StringHelper::ParseNumber<int>(value("roleLevel"));
            // Both numbers are checked before the SDK is called, so a text that does not parse
            // leads to the bad-reply message and no payment starts.
            if (!cents || !level)
                return Tell(kBadReply);
            RDLog("tupak order %s for %s", value("orderID"), money);
            PlatformSDK::GetInstance()->tupakPay(1, *cents, player->ingots, *level,
                                                 {value("productID"), value("productName"), value("productDesc"),
                                                  value("roleID"), value("roleName"), std::to_string(player->vipLevel),
                                                  value("serverID"), value("serverName"), value("orderID"), "",
                                                  value("extension")});
        });
}

// Sends the service a signed callback text and passes the "busdata" it returns to the SDK. Amount
// and product name are not part of the request; they wait in members for the reply handler.
void PlatformServer::cadroPay(const std::string& amount, const std::string& productName)
{
    const std::optional<Order> order = Admit(kCadroPay);
    if (!order)
        return;
    // Set only once the order is admitted, so a refused call leaves the earlier values alone. The
    // handler below reads these members and not copies, so they must still belong to this order
    // when it runs.
    m_amount = amount;
    m_productName = productName;
    // Shorter than the other channels' texts: account "u1" in area "5" gives "u1^5".
    const std::string callback = m_openId + "^" + order->servers->m_AreaID;
    const std::string unixTime = Tools::GetUnixTime();
    // The hash order is callback, time, key, which is also the order of the members in "buspara".
    const std::string sign = Tools::GetMD5(callback + unixTime + order->agentKey);
    Ask(kCadroPay,
        Url(UnionApi() + "cadro/cadropay.php",
            {{"platform", "cadro"},
             {"appid", m_appId},
             {"buspara", JsonObject({{"callback", callback}, {"unixtime", unixTime}, {"sign", sign}})}}),
        [this](const Json::Value& reply) {
            // "busdata" is handed on as one value here and not taken apart, so its presence is the
            // only thing checked.
            if (!reply.isMember("busdata"))
                return;
            // The SDK takes the amount as a whole number: "30" becomes 30, and a text that does
            // not parse ends in the bad-reply message.
            const std::optional<int> paid = StringHelper::ParseNumber<int>(m_amount);
            if (!paid)
                return Tell(kBadReply);
            RDLog("cadro order of %s", m_amount);
            // The name is converted at this point because the member keeps it as the caller passed
            // it. The area is asked for anew through AreaId().
            PlatformSDK::GetInstance()->cadroPay(*paid, getJsonValue(reply, "busdata"), "", Utf8(m_productName),
                                                 AreaId());
        });
}

// The caller supplies the order number, price and notify id. They go out signed, and the SDK is
// then given the order number and price as the reply repeats them.
void PlatformServer::k9Pay(const std::string& orderId, const std::string& price, const std::string& subject,
                           const std::string& notifyId)
{
    const std::optional<Order> order = Admit(kK9Pay);
    if (!order)
        return;
    const std::string& area = order->servers->m_AreaID;
    const RoleValues& role = *order->role;
    // Account "u1", area "5", app "77" and agent "3" give "u1^5^77^3^k9ob".
    const std::string extends = m_openId + "^" + area + "^" + m_appId + "^" + order->servers->m_AgentID + "^k9ob";
    const std::string unixTime = Tools::GetUnixTime();
    // Again the alphabetical order of the member names, from extends_info_data to unixtime, then
    // the key. The JSON below happens to list its members in the same order, which makes the two
    // easy to compare.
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
            // Both this reference and the lookup below point into `reply`, so they may be used
            // only while the handler runs.
            const Json::Value& signed_ = Member(reply, "busdata");
            const auto value = [&](const char* key) { return getJsonValue(signed_, key); };
            RDLog("k9 order %s", value("game_orderid"));
            // The account id comes from this object and the other values from the signed order.
            // The signature is named "game_sign" in the reply, although the request calls its own
            // "sign".
            PlatformSDK::GetInstance()->k9Pay({value("game_role_id"), value("game_role_name"), value("game_level"),
                                               m_openId, value("game_area"), value("game_orderid"), value("game_price"),
                                               value("subject"), value("extends_info_data"), value("game_sign")});
        });
}

// Takes the merchant's details from the SDK, signs them together with the order, and starts the
// payment from the reply.
void PlatformServer::huaweiPay(const std::string& productName, const std::string& productDesc,
                               const std::string& requestId, const std::string& amount)
{
    const std::optional<Order> order = Admit(kHuaweiPay);
    if (!order)
        return;
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    // The four merchant values are each read once and used in both the hash and the query, so the
    // two cannot differ.
    const std::string merchantId = sdk.huaweiGetMerchantID();
    const std::string merchantName = Utf8(sdk.huaweiGetMerchantName());
    const std::string currency = sdk.huaweiGetCurrency();
    const std::string country = sdk.huaweiGetCountry();
    // Here a fixed "11" stands between area and app: "u1^5^11^77^3^huawei".
    const std::string extReserved =
        m_openId + "^" + order->servers->m_AreaID + "^11^" + m_appId + "^" + order->servers->m_AgentID + "^huawei";
    const std::string unixTime = Tools::GetUnixTime();
    // This order is the service's own and not alphabetical. It also differs from the query below,
    // where extReserved and unixtime come before currency and country. The literals "X6", "1" and
    // "2" repeat serviceCatalog, sdkChannel and urlver, so a change to one of those must be made
    // in both places.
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
    // The handler captures nothing: what it passes on is read from the top level of the reply,
    // which has no "busdata" wrapper here.
    Ask(kHuaweiPay, url, [](const Json::Value& reply) {
        const auto value = [&](const char* key) { return getJsonValue(reply, key); };
        RDLog("huawei order %s", value("requestId"));
        PlatformSDK::GetInstance()->huaweiPay({value("productName"), value("productDesc"), value("requestId"),
                                               value("amount"), value("extReserved"), value("sign"),
                                               value("merchantName")});
    });
}

// Has the pay service sign the amount for this account, then gives the SDK the signed values from
// the reply's "data" member.
void PlatformServer::ucPay(const std::string& amount)
{
    const std::optional<Order> order = Admit(kUcPay);
    if (!order)
        return;
    // The fixed "9" follows the area and no app id is included: "u1^5^9^3^uc".
    const std::string callbackInfo =
        m_openId + "^" + order->servers->m_AreaID + "^9^" + order->servers->m_AgentID + "^uc";
    const std::string unixTime = Tools::GetUnixTime();
    // Follows the order of the query below without "act", which is not hashed: gameId,
    // callbackInfo, amount, accountId, signType, unixtime, then the key. The literal must keep the
    // capitals of the "signType" member, since MD5 tells "MD5" from "md5".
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
            // This service wraps its answer in "data", not "busdata".
            const Json::Value& data = Member(reply, "data");
            const auto value = [&](const char* key) { return getJsonValue(data, key); };
            RDLog("uc order for %s", value("accountId"));
            // The notify address comes from the key settings; the other filled values come from
            // the reply.
            PlatformSDK::GetInstance()->ucPay({value("callbackInfo"), value("amount"),
                                               KeySettings::GetInstance()->m_ucPayNotifyUrl, "", value("accountId"),
                                               value("sign")});
        });
}

// Signs the order with the role's name in the game's own encoding. The reply handler reads the
// role again and gives the SDK that role's `name` instead.
void PlatformServer::pexilPay(const std::string& title, const std::string& amount, const std::string& orderId)
{
    const std::optional<Order> order = Admit(kPexilPay);
    if (!order)
        return;
    // Kept for the reply handler, which reads the member and converts it to UTF-8. cadroPay uses
    // the same member, so it holds the name of whichever order was admitted last.
    m_productName = title;
    const std::string& area = order->servers->m_AreaID;
    // The version is part of the hash as well as the query, so it is read once for both.
    const std::string sdkVersion = PlatformSDK::GetInstance()->getSDKVersion();
    // This service takes the name in GBK, which is how the game holds it; read as UTF-8, a GBK name whose bytes also
    // form UTF-8 would not convert, and the order would name nobody.
    const std::string& roleName = order->role->gameName;
    // The fixed "10" follows the area: "u1^5^10^77^3^pexil".
    const std::string callback = m_openId + "^" + area + "^10^" + m_appId + "^" + order->servers->m_AgentID + "^pexil";
    const std::string unixTime = Tools::GetUnixTime();
    // Follows the query's order without "act", then adds the key. The role name is hashed in the
    // same bytes that are sent; converting only one of the two would break the match.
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
            // The role may have gone by the time the reply is handled. Without one there is no
            // name to give the SDK, and the payment ends here.
            const std::optional<RoleValues> role = LocalRole();
            if (!role)
                return;
            const auto value = [&](const char* key) { return getJsonValue(reply, key); };
            RDLog("pexil order %s of %s", value("order_id"), m_productName);
            PlatformSDK::GetInstance()->pexilPay({value("order_id"), value("area_id"), role->name, Utf8(m_productName),
                                                  value("amount"), value("sign"), value("callback")});
        });
}

// Unlike the other payments here, this request carries no time and no hash of its own. The reply
// supplies the signature, merchant number and notify address for the SDK.
void PlatformServer::wifiPay(const std::string& goodsName, const std::string& orderAmount,
                             const std::string& merchantOrderNo)
{
    // Stored before the admission check, so the number is replaced even when the order is then
    // refused. The reply handler takes the order number from here.
    m_orderNo = merchantOrderNo;
    const std::optional<Order> order = Admit(kWifiPay);
    if (!order)
        return;
    // The SDK also supplies the pay address and the app id for this request; m_appId is not used.
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    // The game's context is a JSON text of its own inside a member, so its quotes stand escaped there.
    const std::string ext = JsonObject(
        {{"PartnerId", order->servers->m_AgentID}, {"Account", m_openId}, {"GameServerId", order->servers->m_AreaID}});
    // "ext" goes in as a finished string value, not as a nested object, so the receiver has to
    // parse it a second time. "clientIP" is sent empty.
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
            // The signed values sit in "busdata". `ext` was captured when the request was built,
            // so the SDK gets exactly the text that was sent.
            const Json::Value& signed_ = Member(reply, "busdata");
            const auto value = [&](const char* key) { return getJsonValue(signed_, key); };
            // The goods name went into the request as the window gave it; the SDK takes UTF-8.
            PlatformSDK::GetInstance()->wifiPay({Utf8(goodsName), orderAmount, m_openId, value("notifyUrl"), m_orderNo,
                                                 value("merchantNo"), value("signMsg"), ext});
        });
}
