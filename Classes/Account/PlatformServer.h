// Talks HTTP to the operator's web services for the distribution channels: has a channel's login token verified and
// turned into the game's login fields, has a channel's order signed and hands it to the channel's SDK, and relays the
// promotion bookkeeping of the account service after a login.
#pragma once

#include "Classes/Account/Register.h"
#include "Classes/Connection/IPayListener.h"
#include "Foundation/Core/T_Singleton.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}
namespace Http {
struct Response;
}

class PlatformServer final : public T_Singleton<PlatformServer>, public IPayListener {
public:
    /// Which account relay went out last.
    enum PendingRequest : int { kRegOldPlayer = 0, kGetTid = 1, kBindParentsPackage = 2 };

    PlatformServer();
    ~PlatformServer() override;

    // The account relays, over the payment socket

    void getTid();
    void regOldPlayer();
    void bindParentsPackage(const std::string& accountId);
    /// Sets the game status's phone-bound flag from the account web service.
    void checkBindPhone();

    void OnEstablish(SessionHandle session) { m_register->OnEstablish(session); }
    void OnError(SessionHandle session, int code, int status) override { m_register->OnError(session, code, status); }
    void OnRecv(SessionHandle session, const char* data, int length) override
    {
        m_register->OnRecv(session, data, length);
    }
    void OnTerminate(SessionHandle session) override;

    // Reply helpers

    /// The text of the member, or empty when there is none.
    static std::string getJsonValue(const Json::Value& value, const std::string& key);
    /// Without a leading UTF-8 byte-order mark.
    static std::string deleteBomString(const std::string& body);
    /// Only the bytes that the transport refuses are percent-encoded: controls, the space, DEL and "#".
    static std::string ForTransport(std::string_view url);
    /// A token or code as the log may show it.
    static std::string Masked(std::string_view secret);

    // Channel logins: each verifies the SDK's token and, once accepted, connects to the first server.

    void ucLogin(const std::string& token, const std::string& appId);
    void quickGetChannelCode(const std::string& token, const std::string& appId);
    void pexilLogin(const std::string& token, const std::string& appId);
    void k9Login(const std::string& token, const std::string& appId);
    void zuntLogin(const std::string& token, const std::string& appId);
    /// `text` is the SDK's sign-in code when `isCode`, else the stored access token.
    void wifiLogin(const std::string& text, bool isCode);

    // Channel payments: each has the order signed and hands the signed order to the channel's SDK.

    void tupakPay(const std::string& productId, const std::string& productName, const std::string& productDesc,
                  const std::string& money);
    void cadroPay(const std::string& amount, const std::string& productName);
    void k9Pay(const std::string& orderId, const std::string& price, const std::string& subject,
               const std::string& notifyId);
    void huaweiPay(const std::string& productName, const std::string& productDesc, const std::string& requestId,
                   const std::string& amount);
    void ucPay(const std::string& amount);
    void pexilPay(const std::string& title, const std::string& amount, const std::string& orderId);
    void wifiPay(const std::string& goodsName, const std::string& orderAmount, const std::string& merchantOrderNo);

    /// The channel's user and application, as the channel's SDK named them for a login that needs no verification.
    void SetChannelUser(std::string openId, std::string appId);
    const std::string& GetOpenId() const { return m_openId; }
    const std::string& GetAppId() const { return m_appId; }
    /// A tupak or cadro order is out, and no other order of those channels or of pexil starts.
    bool IsOrderPending() const { return m_orderPending; }
    PendingRequest GetPendingRequest() const { return m_pendingRequest; }

    /// The requests to the web services, each described by one row of the route table.
    enum Route : int {
        kUcLogin,
        kQuickChannelCode,
        kPexilLogin,
        kK9Login,
        kZuntLogin,
        kWifiLogin,
        kTupakPay,
        kCadroPay,
        kK9Pay,
        kHuaweiPay,
        kUcPay,
        kPexilPay,
        kWifiPay,
        kCheckBindPhone,
        kRouteCount
    };

    /// How a route is guarded, sent and read; the table of rows lives beside the routes.
    struct RouteRow;

private:
    struct Order;
    /// The order's values once the guards of the route's row let it through; otherwise their refusal has been shown.
    std::optional<Order> Admit(Route route);
    /// The reply as the route's row reads it; what it lets through goes on to the route's own step.
    void ReadReply(const RouteRow& row, const std::string& body,
                   const std::function<void(const Json::Value&)>& onAccepted);
    /// Sends the route's request and, when the transfer succeeded, reads the reply as the route's row says; what the
    /// row lets through reaches `onAccepted`.
    void Ask(Route route, const std::string& url, std::function<void(const Json::Value& reply)> onAccepted);
    /// What a route does when its transfer fails.
    void OnFailed(const RouteRow& row, const Http::Response& response);
    /// The reply handler gets the body only when the transfer succeeded; `onFailure` runs when it did not.
    void Get(const std::string& url, const std::string& tag, std::function<void(const std::string&)> onReply,
             std::function<void(const Http::Response&)> onFailure = {});
    /// Fills the login fields and connects to the first server, as every login route ends.
    void FinishLogin(const std::string& openId, const std::string& nickname, const std::string& account,
                     const std::string& token, const std::string& platform);
    /// The login of a route whose reply names the player in one object: its id and nickname members.
    void FinishLogin(const Json::Value& user, const char* idKey, const char* nicknameKey, const std::string& token,
                     const std::string& platform);
    /// Where a union service's login reply names the player.
    struct UnionUser {
        const char* member;
        bool required;  // without the member nothing happens
        const char* id;
        const char* nickname;
        const char* platform;
    };
    void UnionLogin(Route route, const std::string& path, const std::string& token, const std::string& appId,
                    const UnionUser& user);
    void OnWifiLogin(const Json::Value& reply);

    std::unique_ptr<Register> m_register;
    std::string m_openId;
    std::string m_orderNo;  // of the last Wi-Fi payment
    std::string m_appId;
    std::string m_token;        // for Wi-Fi the access token
    std::string m_productName;  // of the last cadro or pexil payment
    std::string m_amount;       // of the last cadro payment
    bool m_orderPending = false;
    PendingRequest m_pendingRequest = kRegOldPlayer;
};
