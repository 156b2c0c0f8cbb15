// The login through a distribution channel's SDK: the SDK logs the player in, and its answer becomes the login
// account, token and platform tag of the game status, directly, through the account service's token conversion or
// through the channel's web service, before the gate test starts.
#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/PlatformSDK.h"
#include "Classes/Account/PlatformServer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Foundation/Core/FileBase.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Texts/MultiLanguageManager.h"

#include <array>
#include <utility>

namespace {

constexpr int kTextTokenRefused = 72;

using Starter = void (*)(const std::string& firstServer);

GameStatus& Status()
{
    return *GameStatus::GetInstance();
}

// The agent id from the server list, which the token texts below carry as one of their "^" fields.
const std::string& AgentId()
{
    return GameSettingParse::GetInstance()->GetServerList()->m_AgentID;
}

/// The upper-case MD5 of a text; an empty text stays empty.
std::string Digest(const std::string& text)
{
    return text.empty() ? text : Tools::GetMD5(text);
}

// An empty platform tag sends Login down the own-account path again, and an empty token lets
// StartZorb ask its SDK again.
void ClearLoginFields()
{
    GameStatus& status = Status();
    status.m_loginAccount.clear();
    status.m_loginToken.clear();
    status.m_platformTag.clear();
}

/// A refused SDK login: the fields go, and the SDK's own words are shown.
void Refused(const char* message)
{
    ClearLoginFields();
    Tools::ShowDefaultMessageBox(message);
}

// The direct way to the gate, for channels whose token needs no conversion. The name is stored
// too, because SwitchAccount reuses it.
void StartGateTest(const std::string& serverName)
{
    Status().m_serverName = serverName;
    CNetMgr::GetInstance()->TestInitialize(serverName, CNetMgr::kTestRunning);
}

// Only starts the conversion, with the token as the SDK gave it. The outcome arrives through
// OnTerminate and FinishTokenConversion, so the login fields and the server name must be set by
// then.
void ConvertToken(const std::string& token, const std::string& appId, const std::string& classId,
                  const std::string& platform)
{
    AutoLoginHandle::GetInstance()->GetRegister().convertTokenToMD5(token, appId, classId, platform);
}

/// The Quick fields, of a login and of an account switch alike.
void QuickLogin(const std::string& uid, const std::string& userName, const std::string& token, const std::string& appId)
{
    GameStatus& status = Status();
    status.m_channelNickname = userName;
    // Channel type 15 and uid "42" give "15_42", which keeps equal uids of different channel types
    // apart.
    status.m_loginAccount = std::to_string(PlatformSDK::GetInstance()->quickGetChannelType()) + "_" + uid;
    // Four fields: token digest, app id, agent id and class id. The closing 8 must match the class
    // id given to ConvertToken below.
    status.m_loginToken = Digest(token) + "^" + appId + "^" + AgentId() + "^8";
    status.m_platformTag = "quick";
    ConvertToken(token, appId, "8", "quick");
}

/// The second Quick build's login through the channel code of the web service.
void ChannelCodeLogin(const std::string& uid, const std::string& token, const std::string& appId)
{
    // Sets no login field here; the user and app id are handed over before the request for the
    // code goes out.
    PlatformServer& web = *PlatformServer::GetInstance();
    web.SetChannelUser(uid, appId);
    web.quickGetChannelCode(token, appId);
}

/// The partner channels whose token goes to the game server as the SDK gave it.
void PartnerLogin(const std::string& channel, const std::string& token, const std::string& userId,
                  const std::string& appId, const std::string& firstServer)
{
    PlatformServer::GetInstance()->SetChannelUser(userId, appId);
    GameStatus& status = Status();
    status.m_channelNickname.clear();
    status.m_loginAccount = userId;
    // This tag has a fixed 11 as its second field: "tok^11^app^agent". The others have three
    // fields, "tok^app^agent".
    if (channel == "huawei") {
        status.m_loginToken = token + "^11^" + appId + "^" + AgentId();
        status.m_platformTag = "huawei";
    } else {
        status.m_loginToken = token + "^" + appId + "^" + AgentId();
        // One channel logs in under a platform tag that differs from its channel tag; m_channelTag
        // itself stays as it is.
        status.m_platformTag = channel == "tupak" ? "dedoro" : channel;
    }
    // No conversion comes first, so the gate test starts at once. On an account switch the name
    // passed in is m_serverName itself, and storing it again changes nothing.
    StartGateTest(firstServer);
}

void StartZorb(const std::string& firstServer)
{
    // A token that is already there means that the SDK is not asked again.
    if (!Status().m_loginToken.empty())
        return;
    // The server name is captured by copy, since the answer may come after the caller's reference
    // has ended.
    PlatformSDK::GetInstance()->zorLogin([firstServer](bool ok, const std::string& uid, const std::string& token) {
        // This answer carries no message text, so a failed login only clears the fields.
        if (!ok)
            return ClearLoginFields();
        RDLog("zorb login call back success");
        GameStatus& status = Status();
        status.m_channelNickname = uid;
        status.m_loginAccount = uid;
        status.m_loginToken = token;
        status.m_platformTag = "zorb";
        StartGateTest(firstServer);
    });
}

// Takes the server name only to fit Starter. A saved access token spares the player the SDK's
// login; the flag passed to the web service tells it apart (false) from a fresh code (true).
void StartRoviva(const std::string&)
{
    const AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    if (!account)
        return;
    if (!account->m_WifiAccessToken.empty()) {
        return PlatformServer::GetInstance()->wifiLogin(account->m_WifiAccessToken, false);
    }
    PlatformSDK::GetInstance()->wifiLogin([](const std::string& code) {
        RDLog("wifi login code = %s", PlatformServer::Masked(code));
        PlatformServer::GetInstance()->wifiLogin(code, true);
    });
}

void StartYijie(const std::string& firstServer)
{
    PlatformSDK::GetInstance()->yijieLogin([firstServer](bool ok, const char* app, const char* sdk, const char* uin,
                                                         const char* sess, const char* message) {
        RDLog("app = %s, sdk = %s, uin = %s, sess = %s", app, sdk, uin, PlatformServer::Masked(sess));
        if (!ok)
            return Refused(message);
        GameStatus& status = Status();
        status.m_channelNickname = app;
        // An sdk of "ab" and a uin of "7" give the account "ab_7".
        status.m_loginAccount = std::string(sdk) + "_" + uin;
        status.m_loginToken = Digest(sess) + "^" + app + "^" + AgentId() + "^5";
        status.m_platformTag = "yijie";
        // FinishTokenConversion tests this server after the conversion, so the name is stored
        // before ConvertToken starts it.
        status.m_serverName = firstServer;
        ConvertToken(sess, app, "5", "yijie");
    });
}

void StartQuick(const std::string& firstServer, bool channelCodes)
{
    PlatformSDK::GetInstance()->quickLogin([firstServer, channelCodes](bool ok, const char* uid, const char* userName,
                                                                       const char* token, const char* appId,
                                                                       const char* message) {
        // Runs before the check for success, so refused logins are logged too; the token is masked
        // in either case.
        RDLog("uid = %s, username = %s, token = %s", uid, userName, PlatformServer::Masked(token));
        if (!ok)
            return Refused(message);
        // Only "quick2" asks for channel codes, and a channel type of 0 still takes the plain
        // Quick login below.
        if (channelCodes && PlatformSDK::GetInstance()->quickGetChannelType() != 0) {
            Status().m_channelNickname = userName;
            return ChannelCodeLogin(uid, token, appId);
        }
        // QuickLogin does not set the server itself: on an account switch the earlier one stays.
        Status().m_serverName = firstServer;
        QuickLogin(uid, userName, token, appId);
    });
}

// Hands token and app id to the web service and sets no login field here, so the server name is
// not needed.
void StartUc(const std::string&)
{
    PlatformSDK::GetInstance()->ucLogin([](bool ok, const char* token, const char* appId, const char* message) {
        RDLog("appid = %s, token = %s", appId, PlatformServer::Masked(token));
        if (!ok)
            return Refused(message);
        PlatformServer::GetInstance()->ucLogin(token, appId);
    });
}

/// The channels that answer through the plain login: (token, user id, app id, message).
void StartLogin(const std::string& firstServer)
{
    PlatformSDK::GetInstance()->login(
        [firstServer](bool ok, const char* token, const char* userId, const char* appId, const char* message) {
            RDLog("appid = %s, token = %s, userid = %s", appId, PlatformServer::Masked(token), userId);
            if (!ok)
                return Refused(message);
            // The tag is read when the SDK answers, not when the login starts.
            const std::string& channel = Status().m_channelTag;
            // These three tokens go through the channel's web service; the remaining tags of
            // StartLogin go straight to PartnerLogin.
            if (channel == "pexil" || channel == "k9" || channel == "zunt") {
                PlatformServer& web = *PlatformServer::GetInstance();
                if (channel == "pexil")
                    return web.pexilLogin(token, appId);
                return channel == "k9" ? web.k9Login(token, appId) : web.zuntLogin(token, appId);
            }
            PartnerLogin(channel, token, userId, appId, firstServer);
        });
}

// Links a channel tag to the function that starts its login. Starter is a plain function pointer,
// so a lambda in the table cannot capture anything; the tags are views of string literals.
struct ChannelRow {
    std::string_view tag;
    Starter start;
};

/// In the order in which the tags are compared.
const std::array<ChannelRow, 15> kChannelRows = {{
    {"zorb", StartZorb},
    {"roviva", StartRoviva},
    {"yijie", StartYijie},
    {"quick", [](const std::string& first) { StartQuick(first, false); }},
    {"quick2", [](const std::string& first) { StartQuick(first, true); }},
    {"uc", StartUc},
    {"tupak", StartLogin},
    {"cadro", StartLogin},
    {"pexil", StartLogin},
    {"vostrel", StartLogin},
    {"huawei", StartLogin},
    {"k9", StartLogin},
    {"zunt", StartLogin},
    {"mirquas", StartLogin},
    {"6464pod", StartLogin},
}};

}  // namespace

// True means that a channel's login was started, not that it succeeded. The caller must have
// checked that m_serverNames is not empty, because front() needs an element.
bool AutoLoginHandle::StartChannelLogin()
{
    const std::string& channel = Status().m_channelTag;
    // Compares whole tags, so "quick2" does not match the "quick" row. A tag without a row leaves
    // the login to the game's own accounts.
    const auto row = std::ranges::find(kChannelRows, channel, &ChannelRow::tag);
    if (row == kChannelRows.end())
        return false;
    // The first server of the list, whichever one was chosen.
    row->start(m_serverNames.front());
    return true;
}

// Runs when the conversion's session has ended with a reply. On success the fields set before
// ConvertToken stay and the gate test begins; otherwise they are cleared, so that no refused token
// is left for a later login.
void AutoLoginHandle::FinishTokenConversion()
{
    if (m_register.m_state == PayRegisterNet::kStateSuccess)
        return CNetMgr::GetInstance()->TestInitialize(Status().m_serverName, CNetMgr::kTestRunning);
    ClearLoginFields();
    Tools::ShowDefaultMessageBox(Text(kTextTokenRefused));
}

// The four texts are uid, user name, token and app id, in that order. A channel without a branch
// here ignores the switch.
void AutoLoginHandle::SwitchAccount(const std::string& s1, const std::string& s2, const std::string& s3,
                                    const std::string& s4)
{
    GameStatus& status = Status();
    const std::string& channel = status.m_channelTag;
    if (channel == "quick") {
        QuickLogin(s1, s2, s3, s4);
    } else if (channel == "quick2") {
        ChannelCodeLogin(s1, s3, s4);
    } else if (channel == "tupak") {
        // Stays on the server already stored, where a first login would take the first one of the
        // list.
        PartnerLogin(channel, s3, s1, s4, status.m_serverName);
    } else if (channel == "pexil") {
        PlatformServer::GetInstance()->pexilLogin(s3, s4);
    }
}
