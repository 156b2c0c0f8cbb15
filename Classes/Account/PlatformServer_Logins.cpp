// The channel logins: each has the service verify the SDK's token and, once it is accepted, fills the login fields and
// connects to the first server.
#include "Classes/Account/PlatformServer.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/PlatformRoutes.h"
#include "Classes/Account/PlatformSDK.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Login/AutoLoginWnd.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/JsonObject.h"
#include "GameData/Settings/GameSettingParse.h"
#include "Platform/Engine/Log.h"

#include <json/json.h>

using namespace PlatformRoutes;

namespace {

constexpr int kStateWifiTokenExpired = 9003;

}  // namespace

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
