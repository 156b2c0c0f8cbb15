// The operator's services of the distribution channels, as the practice server offers them: the account service
// ("account/") verifies UC, Quick and pexil logins, the union API ("union/") verifies k9 and zunt logins and signs
// the tupak, cadro, k9 and Huawei orders, and the pay service ("pay/") signs the UC and pexil orders. Every signature
// is the upper-case MD5 of the route's values followed by the agent key. The Wi-Fi channel has a service of its own
// ("wifi/"), which trades its SDK's sign-in code for an access token and registers its orders.
#include "tools/PracticeServer/Web/WebServer.h"

#include "Foundation/Crypto/MD5.h"
#include "Foundation/Text/Format.h"

#include <httplib.h>
#include <json/json.h>
#include <optional>

namespace Practice {

namespace {

/// The user that the practice channel SDK logs in, unless a test adds others.
constexpr char kSampleSdkToken[] = "sample-channel-token";
constexpr char kSampleUid[] = "channel-player";
constexpr char kSampleNickname[] = "Channel Player";

// An empty indentation makes the writer put the whole value on one line, which also suits the
// replies that carry one JSON text inside another.
std::string Write(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

// Gives nothing for a text that does not parse and for one that parses to something other than an
// object: an absent parameter arrives as "" and fails, and "[1]" fails the second test. Callers
// look members up by name, which JsonCpp allows on an object but not on an array or a number.
std::optional<Json::Value> ReadObject(const std::string& text)
{
    Json::Value root;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject())
        return std::nullopt;
    return root;
}

// The state is the number 0, against the 1 of Success, and the message stands beside it. No HTTP
// status is set, so a refusal still travels as an ordinary reply.
std::string Refusal(const std::string& message)
{
    Json::Value root;
    root["state"] = 0;
    root["msg"] = message;
    return Write(root);
}

Json::Value Success()
{
    Json::Value root;
    root["state"] = 1;
    root["msg"] = "";
    return root;
}

// Hashes just what it is given: a caller that wants a keyed signature appends m_agentKey itself,
// while the Wi-Fi login takes the digest of a bare token.
std::string Sign(const std::string& text)
{
    return MD5::HexOf(text, true);
}

// A parameter given more than once keeps its last value, since each later one overwrites the
// earlier.
std::map<std::string, std::string> Params(const httplib::Request& request)
{
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : request.params)
        values[key] = value;
    return values;
}

// A member that is not a string is kept under its name with an empty value. An order with "money":
// 6 therefore adds nothing to the signed text, while "money": "6" adds the 6; a client that signed
// the number would be refused.
std::map<std::string, std::string> Members(const Json::Value& object)
{
    std::map<std::string, std::string> values;
    for (const std::string& key : object.getMemberNames())
        values[key] = object[key].isString() ? object[key].asString() : std::string();
    return values;
}

}  // namespace

// A token that is already known gets the new user in place of the old. Access tokens that the
// Wi-Fi login has issued hold copies of their user, so they keep the earlier one.
void WebServer::AddChannelUser(const std::string& sdkToken, ChannelUser user)
{
    std::lock_guard lock(m_mutex);
    m_channelUsers[sdkToken] = std::move(user);
}

void WebServer::SetChannelMode(ChannelMode mode)
{
    std::lock_guard lock(m_mutex);
    m_channelMode = mode;
}

// Until a key that is not empty is set, CheckSigned refuses every order that reaches it.
void WebServer::SetAgentKey(std::string agentKey)
{
    std::lock_guard lock(m_mutex);
    m_agentKey = std::move(agentKey);
}

void WebServer::SetPhoneBound(const std::string& accountName, bool bound)
{
    std::lock_guard lock(m_mutex);
    m_boundPhones[accountName] = bound;
}

// Forgets the access tokens, so that the next login with one of them gets state 9003. The digests
// in m_verifiedTokens stay, so a game login with a digest handed out before still passes, and
// sign-in codes go on working.
void WebServer::ExpireWifiTokens()
{
    std::lock_guard lock(m_mutex);
    m_wifiTokens.clear();
}

// Takes the part of the token before the first '^', or all of it when there is none, and tries two
// ways: a token that a login route recorded for exactly this account, then an SDK token whose user
// fits it. For the user "channel-player", the second way accepts the accounts "channel-player" and
// "qk7_channel-player".
bool WebServer::IsVerifiedChannelLogin(const std::string& account, const std::string& token) const
{
    const std::string first = token.substr(0, token.find('^'));
    std::lock_guard lock(m_mutex);
    const auto verified = m_verifiedTokens.find(first);
    if (verified != m_verifiedTokens.end() && verified->second == account)
        return true;
    // The SDK's token stands for its user, whose account is the user itself or, for a Quick channel, its channel
    // code, "_" and the user.
    const auto user = m_channelUsers.find(first);
    return user != m_channelUsers.end() && (account == user->second.uid || account.ends_with("_" + user->second.uid));
}

std::vector<WebServer::SignedOrder> WebServer::GetSignedOrders() const
{
    std::lock_guard lock(m_mutex);
    return m_signedOrders;
}

int WebServer::GetRefusedSignatures() const
{
    std::lock_guard lock(m_mutex);
    return m_refusedSignatures;
}

std::vector<std::string> WebServer::GetTargets() const
{
    std::lock_guard lock(m_mutex);
    return m_targets;
}

// Puts a faulty reply in place of `body` when the mode asks for one. Only the text changes:
// whatever the route has already recorded, such as a token or a signed order, stays recorded.
// Reads m_channelMode without locking, so the caller holds m_mutex.
std::string WebServer::ChannelReply(const std::string& body) const
{
    switch (m_channelMode) {
    case ChannelMode::Refuse:
        return Refusal("The channel refused.");
    case ChannelMode::WrongShape:
        // Valid JSON, but an array where a client looks for an object.
        return R"(["state",1])";
    case ChannelMode::JunkState:
        // A number read leniently from the front of this text would be 1, the state of success;
        // the text as a whole is no number.
        return R"({"state":"1 or so","msg":"The state is junk."})";
    default:
        return body;
    }
}

// Called with m_mutex held, as it reads the mode. In Drip mode the body goes out slowly but
// unaltered; in the others ChannelReply has the last word on it. The body is shared with the
// provider because that runs after the route's handler has returned.
void WebServer::Answer(httplib::Response& response, const std::string& body)
{
    if (m_channelMode != ChannelMode::Drip)
        return response.set_content(ChannelReply(body), "application/json");
    // Declares the whole length and sends a byte at a time: a link that is never silent and takes minutes to finish.
    auto bytes = std::make_shared<std::string>(body);
    response.set_content_provider(bytes->size(), "application/json",
                                  [this, bytes](size_t offset, size_t, httplib::DataSink& sink) {
                                      // By now the handler has given up its lock, so the provider
                                      // takes its own. The wait between two bytes lets go of the
                                      // mutex, and m_ending cuts it short: returning false ends
                                      // the reply, so the destructor need not wait for the
                                      // remaining bytes.
                                      std::unique_lock lock(m_mutex);
                                      if (m_stallEnded.wait_for(lock, kDripInterval, [this] { return m_ending; }))
                                          return false;
                                      // Unlocked before the write, so that a client slow to read
                                      // does not hold up the other routes.
                                      lock.unlock();
                                      return sink.write(bytes->data() + offset, 1);
                                  });
}

// Checks `sign` against the digest of `signedText` and the agent key, and records the outcome: a
// good order goes to m_signedOrders with its values, a bad one only raises the count. The caller
// holds m_mutex. With the key "K", callback "c1" and unixtime "100", a cadro order must carry the
// digest of "c1100K", in upper case, as the comparison is exact.
bool WebServer::CheckSigned(const std::string& route, const std::map<std::string, std::string>& values,
                            const std::string& signedText, const std::string& sign)
{
    if (m_agentKey.empty() || Sign(signedText + m_agentKey) != sign) {
        ++m_refusedSignatures;
        return false;
    }
    m_signedOrders.push_back({route, values});
    return true;
}

// Runs in the constructor, before there is a thread to serve requests, so the sample user goes in
// without a lock. The handlers take copies of the local lambdas, which are gone by the time a
// request arrives.
void WebServer::AddChannelLoginRoutes()
{
    m_channelUsers[kSampleSdkToken] = {kSampleUid, kSampleNickname};

    // Looks the SDK's token up, and gives the reply that `make` builds for its user, or a refusal.
    const auto verify = [this](const std::string& sdkToken, httplib::Response& response,
                               const std::function<std::string(const ChannelUser&)>& make) {
        // Held while `make` runs and until Answer is done: `make` changes m_verifiedTokens and the
        // token counter, and Answer reads the mode. Handlers must therefore call `verify` without
        // holding the mutex.
        std::lock_guard lock(m_mutex);
        const auto user = m_channelUsers.find(sdkToken);
        const std::string body = user == m_channelUsers.end() ? Refusal("The token is not valid.") : make(user->second);
        Answer(response, body);
    };

    m_http->Get("/account/mha.do", [this, verify](const httplib::Request& request, httplib::Response& response) {
        verify(request.get_param_value("token"), response, [&](const ChannelUser& user) {
            // The game server is given a token of the operator's own, not the channel's.
            const std::string token = Format("uc-%llu", static_cast<unsigned long long>(m_nextChannelToken++));
            // Links this login to the game server's check: IsVerifiedChannelLogin later finds the
            // token here and compares the account with the uid.
            m_verifiedTokens[token] = user.uid;
            Json::Value root = Success();
            root["token"] = token;
            root["data"]["accountId"] = user.uid;
            root["data"]["nickName"] = user.nickname;
            return Write(root);
        });
    });

    m_http->Get("/account/regapi.do", [this, verify](const httplib::Request& request, httplib::Response& response) {
        const std::string act = request.get_param_value("act");
        if (act == "getchannelcode") {
            Json::Value root = Success();
            // The channel code 7 becomes "qk7", the part that stands before "_" in a Quick
            // account.
            root["data"] = "qk" + request.get_param_value("channelcode");
            // Needed for Answer, which reads the channel mode.
            std::lock_guard lock(m_mutex);
            return Answer(response, Write(root));
        }
        if (act == "checkbindphone") {
            std::lock_guard lock(m_mutex);
            const auto bound = m_boundPhones.find(request.get_param_value("username"));
            const bool isBound = bound != m_boundPhones.end() && bound->second;
            // Goes out without Answer, so the channel mode does not alter it. An account that
            // SetPhoneBound was never told about counts as not bound.
            return response.set_content(isBound ? Write(Success()) : Refusal("No phone is bound."), "application/json");
        }
        if (act != "getauthlogin")
            return response.set_content(Refusal("Unknown request."), "application/json");
        // A missing or unreadable buspara leaves `sid` empty, and the lookup in `verify` then
        // decides as for any other token.
        const std::optional<Json::Value> buspara = ReadObject(request.get_param_value("buspara"));
        const std::string sid = buspara ? (*buspara)["sid"].asString() : std::string();
        verify(sid, response, [&](const ChannelUser& user) {
            // Recorded for the bare uid. An account with the channel code in front matches through
            // the user's entry in m_channelUsers instead.
            m_verifiedTokens[sid] = user.uid;
            Json::Value inner;
            inner["data"]["openid"] = user.uid;
            inner["data"]["nickname"] = user.nickname;
            Json::Value root = Success();
            // The inner object is sent as a text, so the client has to parse busdata once more to
            // reach the openid.
            root["busdata"] = Write(inner);
            return Write(root);
        });
    });

    // k9 and zunt: the token comes in a JSON text of its own.
    const auto unionLogin = [this, verify](const httplib::Request& request, httplib::Response& response,
                                           const char* member, const char* uid, const char* name) {
        // The two routes differ in the names of the reply's members alone, which come in as
        // `member`, `uid` and `name`. Here the user is a nested object, not a JSON text as in the
        // Quick reply.
        const std::optional<Json::Value> buspara = ReadObject(request.get_param_value("buspara"));
        const std::string token = buspara ? (*buspara)["token"].asString() : std::string();
        verify(token, response, [&](const ChannelUser& user) {
            m_verifiedTokens[token] = user.uid;
            Json::Value root = Success();
            root[member][uid] = user.uid;
            root[member][name] = user.nickname;
            return Write(root);
        });
    };
    m_http->Get("/union/k9ob/k9obgetuserinfo.php", [unionLogin](const auto& request, auto& response) {
        unionLogin(request, response, "busdata", "guid", "username");
    });
    m_http->Get("/union/zunt/zuntgetuserinfo.php", [unionLogin](const auto& request, auto& response) {
        unionLogin(request, response, "userInfo", "uid", "username");
    });

    // Wi-Fi: the SDK's sign-in code, or an access token issued before, gives a fresh access token; the game server
    // is then given the token's digest. A token that is no longer valid is state 9003.
    m_http->Get("/wifi/login.php", [this](const httplib::Request& request, httplib::Response& response) {
        const std::optional<Json::Value> buspara = ReadObject(request.get_param_value("buspara"));
        std::lock_guard lock(m_mutex);
        const std::string code = buspara ? (*buspara)["code"].asString() : std::string();
        const std::string accessToken = buspara ? (*buspara)["access_token"].asString() : std::string();
        const auto byCode = m_channelUsers.find(code);
        const auto byToken = m_wifiTokens.find(accessToken);
        // A valid code wins over an access token; the token is tried when the code is empty or
        // unknown. Empty values are ruled out before either match counts.
        const ChannelUser* user = !code.empty() && byCode != m_channelUsers.end()         ? &byCode->second
                                  : !accessToken.empty() && byToken != m_wifiTokens.end() ? &byToken->second
                                                                                          : nullptr;
        Json::Value root;
        if (user) {
            const std::string token = Format("wifi-%llu", static_cast<unsigned long long>(m_nextChannelToken++));
            // Stored under the digest, since that is what the game server receives; the access
            // token itself would not be found there.
            m_verifiedTokens[Sign(token)] = user->uid;
            root = Success();
            root["busdata"]["oid"] = user->uid;
            root["busdata"]["access_token"] = token;
            root["busdata"]["nickname"] = user->nickname;
            // The new token can be traded in its turn. The one it was obtained with is not
            // removed, and works until ExpireWifiTokens.
            m_wifiTokens[token] = *user;
        } else {
            // Any access token in the request makes the failure a 9003, even when a wrong code
            // came with it; without one the state is the plain 0.
            root["state"] = accessToken.empty() ? 0 : 9003;
            root["msg"] =
                accessToken.empty() ? "The sign-in code is not valid." : "The access token is no longer valid.";
        }
        // The service names the application by its own id, whatever it answers.
        root["appid"] = "qv-" + request.get_param_value("appid");
        Answer(response, Write(root));
    });
}

// Each signed route joins its values without separators, in a fixed order that the client must
// follow exactly, and hands the text to CheckSigned. The handlers hold m_mutex from start to end,
// as CheckSigned, the order counter and Answer all rely on it.
void WebServer::AddChannelPayRoutes()
{
    // Answers with what `make` builds when the signature holds.
    const auto answer = [this](httplib::Response& response, bool signedRight,
                               const std::function<std::string()>& make) {
        // `make` runs only for a signed order, so a refused one uses up no order number.
        Answer(response, signedRight ? make() : Refusal("The order is not signed."));
    };
    const auto orderNumber = [this] {
        // Shares its counter with the login tokens, so order numbers are unique but have gaps: a
        // login between two orders takes a number.
        return Format("order-%llu", static_cast<unsigned long long>(m_nextChannelToken++));
    };

    m_http->Get("/union/mumo/pay.php", [=, this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        const std::optional<Json::Value> order = ReadObject(request.get_param_value("buspara"));
        // Not const, because looking up a name that is missing adds it with an empty value. Such
        // names count as empty in the text and appear as empty in the recorded order.
        auto v = order ? Members(*order) : std::map<std::string, std::string>();
        const std::string text = v["extension"] + v["money"] + v["productDesc"] + v["productID"] + v["productName"] +
                                 v["roleID"] + v["roleLevel"] + v["roleName"] + v["serverID"] + v["serverName"] +
                                 v["signType"] + v["unixtime"] + v["userID"];
        // A buspara that is no object is refused before CheckSigned is reached, and so counts
        // neither as a signed order nor as a refused signature. The test of `order` also guards
        // the use of *order in the reply.
        answer(response, order && CheckSigned("tupak", v, text, v["sign"]), [&] {
            Json::Value inner = *order;
            inner.removeMember("sign");
            // The reply gives the order back without its signature and with a number added, as a
            // JSON text inside busdata.
            inner["orderID"] = orderNumber();
            Json::Value root = Success();
            root["busdata"] = Write(inner);
            return Write(root);
        });
    });

    m_http->Get("/union/cadro/cadropay.php", [=, this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        const std::optional<Json::Value> order = ReadObject(request.get_param_value("buspara"));
        auto v = order ? Members(*order) : std::map<std::string, std::string>();
        answer(response, order && CheckSigned("cadro", v, v["callback"] + v["unixtime"], v["sign"]), [&] {
            Json::Value root = Success();
            // For the callback "c1" this gives, say, "order-12:c1".
            root["busdata"] = orderNumber() + ":" + v["callback"];
            return Write(root);
        });
    });

    m_http->Get("/union/k9ob/k9obpay.php", [=, this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        const std::optional<Json::Value> order = ReadObject(request.get_param_value("buspara"));
        auto v = order ? Members(*order) : std::map<std::string, std::string>();
        const std::string text = v["extends_info_data"] + v["game_area"] + v["game_guid"] + v["game_level"] +
                                 v["game_orderid"] + v["game_price"] + v["game_role_id"] + v["game_role_name"] +
                                 v["notify_id"] + v["subject"] + v["unixtime"];
        answer(response, order && CheckSigned("k9", v, text, v["sign"]), [&] {
            Json::Value busdata = *order;
            busdata.removeMember("sign");
            // Signs the same text as the request, so this equals the `sign` that was just checked
            // and removed.
            busdata["game_sign"] = Sign(text + m_agentKey);
            Json::Value root = Success();
            root["busdata"] = busdata;
            return Write(root);
        });
    });

    m_http->Get("/union/huawei/huaweipay.php", [=, this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        auto v = Params(request);
        const std::string text = v["productName"] + v["productDesc"] + v["applicationID"] + v["requestId"] +
                                 v["amount"] + v["merchantId"] + v["serviceCatalog"] + v["merchantName"] +
                                 v["sdkChannel"] + v["currency"] + v["country"] + v["urlver"] + v["extReserved"] +
                                 v["unixtime"];
        answer(response, CheckSigned("huawei", v, text, v["sign"]), [&] {
            Json::Value root = Success();
            for (const char* key : {"productName", "productDesc", "requestId", "amount", "extReserved", "merchantName"})
                root[key] = v[key];
            // The word "order" between text and key makes this digest differ from the request's,
            // so a client cannot pass off its own signature as the reply's.
            root["sign"] = Sign(text + "order" + m_agentKey);
            return Write(root);
        });
    });

    m_http->Get("/pay/ucpaynotify.do", [=, this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        auto v = Params(request);
        const std::string text =
            v["gameId"] + v["callbackInfo"] + v["amount"] + v["accountId"] + v["signType"] + v["unixtime"];
        answer(response, CheckSigned("uc", v, text, v["sign"]), [&] {
            Json::Value root = Success();
            for (const char* key : {"callbackInfo", "amount", "accountId"})
                root["data"][key] = v[key];
            root["data"]["sign"] = Sign(text + "order" + m_agentKey);
            return Write(root);
        });
    });

    // Wi-Fi: the client does not sign; the service registers the order for its player and signs it itself.
    m_http->Get("/wifi/pay.php", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        const std::optional<Json::Value> order = ReadObject(request.get_param_value("buspara"));
        auto v = order ? Members(*order) : std::map<std::string, std::string>();
        // The game's context goes as a JSON text of its own, which must name the same player.
        const std::optional<Json::Value> ext = ReadObject(v["ext"]);
        // The account in `ext` must equal openId, and neither openId nor the merchant's order
        // number may be empty. Without the test for emptiness, an order that names no player on
        // either side would match.
        const bool valid = order && ext && (*ext)["Account"].asString() == v["openId"] && !v["openId"].empty() &&
                           !v["merchantOrderNo"].empty();
        if (!valid) {
            // An invalid order raises the same count as a bad signature, though nothing here was
            // signed.
            ++m_refusedSignatures;
            return Answer(response, Refusal("The order is not valid."));
        }
        m_signedOrders.push_back({"wifi", v});
        Json::Value root = Success();
        // GetBase takes no lock, so it can be called while this handler holds the mutex.
        root["busdata"]["notifyUrl"] = GetBase() + "wifi/notify.php";
        root["busdata"]["merchantNo"] = "practice-merchant";
        root["busdata"]["signMsg"] =
            Sign("practice-merchant" + v["merchantOrderNo"] + v["orderAmount"] + v["openId"] + m_agentKey);
        Answer(response, Write(root));
    });

    m_http->Get("/pay/pexilpaynotify.do", [=, this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        auto v = Params(request);
        const std::string text = v["sdk_version"] + v["order_id"] + v["area_id"] + v["role_name"] + v["title"] +
                                 v["amount"] + v["callback"] + v["unixtime"];
        // The whole query is recorded with the order, including parameters that are not part of
        // the signed text.
        answer(response, CheckSigned("pexil", v, text, v["sign"]), [&] {
            Json::Value root = Success();
            for (const char* key : {"order_id", "area_id", "amount", "callback"})
                root[key] = v[key];
            root["sign"] = Sign(text + "order" + m_agentKey);
            return Write(root);
        });
    });
}

}  // namespace Practice
