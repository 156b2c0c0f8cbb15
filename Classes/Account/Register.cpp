/*
 * Builds the account service's requests as "key=value" texts and passes them to the socket through
 * Send. A window can fill the fields with initData and pick a request by number in sendData, while
 * the token, WeChat and promotion requests take their values from arguments, settings or stored
 * data. Requests that need the server list send nothing when it is missing. Replies are not read
 * here.
 */
#include "Classes/Account/Register.h"

#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Text/JsonObject.h"
#include "Foundation/Text/StringHelper.h"
#include "Foundation/Text/ZUrl.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "Platform/Engine/KeyValueStore.h"

#include <utility>

namespace {

constexpr std::string_view kTidKey = "tid";

const GameServerList* Servers()
{
    return GameSettingParse::GetInstance()->GetServerList();
}

// Both an empty id and "0" mean that there is no promoter.
bool HasPromoter(const GameServerList& servers)
{
    return !servers.m_PromoterID.empty() && servers.m_PromoterID != "0";
}

/// The promotion pair: tid value, sub-package flag.
std::pair<std::string, std::string> Promotion(const GameServerList& servers)
{
    // The promoter's id wins over the stored tid: promoter "88" gives {"88", "1"}; without one, a
    // stored tid "12" gives {"12", "0"}. With neither, the tid is sent empty.
    if (HasPromoter(servers))
        return {servers.m_PromoterID, "1"};
    return {Engine::KeyValueStore::Get(kTidKey), "0"};
}

std::string SignKey()
{
    return KeySettings::GetInstance()->m_accountSignKey;
}

}  // namespace

Register::Register(IPayListener& owner) : PayRegisterNet(owner)
{
    m_kind = kAccountKind;
    m_requestType = 5;
}

// Must run before those requests that sendData builds from the fields, since they read whatever
// was stored last.
void Register::initData(const std::string& account, const std::string& phone, const std::string& code,
                        const std::string& password, const std::string& confirmation)
{
    m_account = account;
    m_phone = phone;
    m_code = code;
    m_password = password;
    m_password2 = confirmation;
    m_state = kNoState;
}

// The one place that sets the request text and starts the sending, so each request here replaces
// the text of the one before.
void Register::Send(std::string text, bool showFailure)
{
    m_requestText = std::move(text);
    SendNetData(showFailure);
}

void Register::sendData(int type, int value)
{
    // Clears the last result so that it is not taken for the answer to this request. Calling a
    // request method directly skips this step.
    m_state = kNoState;
    m_message.clear();
    switch (type) {
    case kAccount:
        return sendAccount();
    case kPhone:
        return sendPhone();
    case kPhoneCode:
        return sendPhoneCode(value);
    case kBindPhone:
        return sendBindPhone();
    case kResetPassword:
        return sendResetPassword();
    case kPhoneLogin:
        return sendPhoneLogin();
    case kCheckExist:
        return checkUserExist();
    // An unknown type sends nothing, but the old state and message are already gone.
    default:
        return;
    }
}

// Registers by account name: accounttype 0, with the promoter's name and no code.
void Register::sendAccount()
{
    const GameServerList* servers = Servers();
    if (!servers)
        return;
    const auto [tid, subPackage] = Promotion(*servers);
    Send("act=index&regtype=1&web=2&gid=" + servers->m_GroupID + "&accounttype=0" + "&username=" + m_account +
         "&password=" + m_password + "&password2=" + m_password2 + "&subname=" + servers->m_PromoterName +
         "&tid=" + tid + "&subpackge=" + subPackage + "&clienttype=" + getClientType());
}

// Registers by phone: accounttype 1, the phone number as user name, and the text-message code.
void Register::sendPhone()
{
    const GameServerList* servers = Servers();
    if (!servers)
        return;
    const auto [tid, subPackage] = Promotion(*servers);
    Send("act=index&regtype=1&web=2&gid=" + servers->m_GroupID + "&accounttype=1" + "&username=" + m_phone +
         "&password=" + m_password + "&password2=" + m_password2 + "&verycode=" + m_code + "&tid=" + tid +
         "&subpackge=" + subPackage + "&clienttype=" + getClientType());
}

// Works from its arguments and leaves the fields set by initData unread.
void Register::regPhone(const std::string& phone, const std::string& code)
{
    const GameServerList* servers = Servers();
    if (!servers)
        return;
    const auto [tid, subPackage] = Promotion(*servers);
    Send("act=index&regtype=1&web=2&gid=" + servers->m_GroupID + "&accounttype=1&username=" + phone +
         "&verycode=" + code + "&tid=" + tid + "&subpackge=" + subPackage + "&clienttype=" + getClientType());
}

// The hash joins account, phone, purpose and key: "bob", "555" and 1 give "bob5551" followed by
// the key. The same values must stand in the query.
void Register::sendPhoneCode(int apptype)
{
    const std::string purpose = std::to_string(apptype);
    Send("act=sendphonecode&username=" + m_account + "&phonenumber=" + m_phone + "&apptype=" + purpose +
         "&sign=" + Tools::GetMD5(m_account + m_phone + purpose + SignKey()));
}

// Without an account, the name is left out of both the query and the hash.
void Register::sendPhoneCode(const std::string& phone, int apptype)
{
    const std::string purpose = std::to_string(apptype);
    Send("act=sendphonecode&phonenumber=" + phone + "&apptype=" + purpose +
         "&sign=" + Tools::GetMD5(phone + purpose + SignKey()));
}

void Register::sendBindPhone()
{
    // The name is put in lower case for the hash only: "Bob" with "pw" hashes "bobpw", while the
    // username is sent as typed.
    Send("act=bindphonenumber&username=" + m_account +
         "&password=" + Tools::GetMD5(StringHelper::StrToLower(m_account) + m_password) + "&phonenumber=" + m_phone +
         "&verycode=" + m_code);
}

void Register::sendResetPassword()
{
    Send("act=findpassword&username=" + m_account + "&password=" + m_password + "&verycode=" + m_code);
}

void Register::sendPhoneLogin()
{
    Send("act=mobilelogin&username=" + m_phone + "&verycode=" + m_code);
}

void Register::checkUserExist()
{
    Send("act=checkexist&username=" + m_account);
}

void Register::checkBindPhone(const std::string& name)
{
    Send("act=checkbindphone&username=" + name, false);
}

// False means that nothing was sent because the server list is missing. True means only that the
// request was handed to Send, not that the service accepted it.
bool Register::convertTokenToMD5(const std::string& token, const std::string& appid, const std::string& classid,
                                 const std::string& platform)
{
    if (!Servers())
        return false;
    Send("act=tokentomd5&appid=" + appid + "&classid=" + classid +
         "&buspara=" + JsonObject({{"platform", platform}, {"token", ZUrlEncode(token)}}));
    return true;
}

// Returns false without sending when no WeChat app id is configured. sendWXToken does the same and
// differs only in sending "access_token" instead of "code".
bool Register::sendWXAuthCode(const std::string& code)
{
    const GameServerList* servers = Servers();
    if (!servers || servers->m_WXAPPID.empty())
        return false;
    Send("act=getauthlogin&classid=3&appid=" + servers->m_WXAPPID + "&buspara=" + JsonObject({{"code", code}}));
    return true;
}

bool Register::sendWXToken(const std::string& token)
{
    const GameServerList* servers = Servers();
    if (!servers || servers->m_WXAPPID.empty())
        return false;
    Send("act=getauthlogin&classid=3&appid=" + servers->m_WXAPPID +
         "&buspara=" + JsonObject({{"access_token", token}}));
    return true;
}

void Register::getPhoneLoginToken(const std::string& name, const std::string& authToken)
{
    Send("act=getmobilelogintoken&bundleid=" + GameStatus::GetInstance()->m_bundleId +
         "&buspara=" + JsonObject({{"username", name}, {"authtoken", authToken}}));
}

// The same act as getPhoneLoginToken; the member "logintoken" in place of "authtoken" tells the
// two apart.
void Register::refreshPhoneLoginToken(const std::string& name, const std::string& loginToken)
{
    Send("act=getmobilelogintoken&bundleid=" + GameStatus::GetInstance()->m_bundleId +
         "&buspara=" + JsonObject({{"username", name}, {"logintoken", loginToken}}));
}

void Register::getTid()
{
    const GameServerList* servers = Servers();
    // Asks only when no tid is stored and no promoter is set, since either one already supplies
    // the tid.
    if (!servers || !Engine::KeyValueStore::Get(kTidKey).empty() || HasPromoter(*servers))
        return;
    Send("act=gettid&accountid=" + std::to_string(GameStatus::GetInstance()->m_userId) + "&gid=" + servers->m_GroupID +
         "&sid=" + servers->m_AreaID + "&agentid=" + servers->m_AgentID);
}

void Register::regOldPlayer()
{
    const GameServerList* servers = Servers();
    const std::string tid = Engine::KeyValueStore::Get(kTidKey);
    // The counterpart of getTid: it needs a stored tid, so for the same stored data at most one of
    // the two sends.
    if (!servers || HasPromoter(*servers) || tid.empty())
        return;
    Send("act=regpro&accountid=" + std::to_string(GameStatus::GetInstance()->m_userId) + "&gid=" + servers->m_GroupID +
         "&sid=" + servers->m_AreaID + "&tid=" + tid);
}

void Register::bindParentsPackage(const std::string& accountId)
{
    const GameServerList* servers = Servers();
    // Only a promoter's build can be bound, which is why the sub-package flag below is always "1".
    if (!servers || !HasPromoter(*servers)) {
        RDLog("parents package, cannot bind");
        return;
    }
    Send("act=bindsubpackge&gid=" + servers->m_GroupID + "&tid=" + servers->m_PromoterID + "&subpackge=" + "1" +
         "&accountid=" + accountId + "&sid=" + servers->m_AreaID + "&clienttype=" + getClientType());
}
