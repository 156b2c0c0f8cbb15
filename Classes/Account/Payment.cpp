/*
 * Builds the signed query texts for the recharge bonus and for orders and lets PayRegisterNet send
 * them. A request first calls init to clear the last reply, then fills m_requestText and starts it
 * with SendNetData. The signature is an MD5 over the bare values in a fixed order with the agent
 * key last. That key is one static value shared by all instances; until decodeKey has set it,
 * nothing is sent.
 */
#include "Classes/Account/Payment.h"

#include "Classes/Account/PlatformSDK.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Crypto/CSettingCrypt.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Text/ZUrl.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"

#include <cstring>
#include <vector>

std::unique_ptr<std::string> Payment::m_AgentKey;

namespace {

constexpr uint16_t kPayRequestType = 9;
constexpr char kClientType[] = "android";

// The static empty string gives the reference something lasting to bind to when there is no key.
const std::string& AgentKey()
{
    static const std::string kNone;
    const std::string* key = Payment::GetAgentKey();
    return key ? *key : kNone;
}

}  // namespace

Payment::Payment(IPayListener& owner) : PayRegisterNet(owner)
{
    m_kind = kPayKind;
    m_requestType = kPayRequestType;
}

void Payment::decodeKey(const std::string& text)
{
    m_AgentKey.reset();
    // The key fits in what its Base64 can hold, and ends at its first zero byte whatever the envelope claims.
    std::vector<char> buffer(text.size() * 6 / 8 + 1, '\0');
    // A text of 32 characters gets a buffer of 25 bytes, of which 24 are offered here; the last
    // stays zero and ends the key.
    CSettingCrypt::DeCrypt(buffer.data(), static_cast<int>(buffer.size()) - 1, text.data(),
                           static_cast<int>(text.size()), KeySettings::GetInstance()->m_agentKeyKey.c_str());
    m_AgentKey = std::make_unique<std::string>(buffer.data());
}

void Payment::queryBonus()
{
    // Runs before the key is tested, so a request that is not sent leaves no old reply to be read
    // as its own.
    init();
    if (!m_AgentKey) {
        RDLog("m_agentKey = nullptr");
        return;
    }
    const GameServerList* servers = GameSettingParse::GetInstance()->GetServerList();
    const std::string zone = servers ? servers->m_AreaID : std::string();
    // Read once, because the text and the signature must carry the same time.
    const std::string now = Tools::GetUnixTime();
    m_requestText =
        "act=rechargereward&zoneid=" + zone + "&unixtime=" + now + "&sign=" + Tools::GetMD5(zone + now + AgentKey());
    SendNetData(true);
}

// Callers use the server list without testing it again, so this has to succeed first.
bool Payment::CanOrder()
{
    if (!m_AgentKey) {
        RDLog("m_agentKey = nullptr");
        return false;
    }
    if (GameStatus::GetInstance()->m_userId == 0) {
        RDLog("userid = 0");
        return false;
    }
    return GameSettingParse::GetInstance()->GetServerList() != nullptr;
}

bool Payment::BuyProduct(const char* payPair, const char* payType, uint32_t amount)
{
    init();
    if (!CanOrder())
        return false;
    const std::string zone = GameSettingParse::GetInstance()->GetServerList()->m_AreaID;
    const std::string user = std::to_string(GameStatus::GetInstance()->m_userId);
    const std::string& bundle = GameStatus::GetInstance()->m_bundleId;
    const std::string price = std::to_string(amount);
    const std::string now = Tools::GetUnixTime();
    // For zone "3", user 42 and 600 by alipay, the signed text begins "342alipayandroid", goes on
    // with the bundle id and "600", and ends with the time and the key. Its order is separate from
    // that of the pairs.
    m_requestText = "act=apppay&zoneid=" + zone + "&userid=" + user + payPair + "&clienttype=" + kClientType +
                    "&bundleid=" + bundle + "&rechargeamount=" + price +
                    "&clientip=" + PlatformSDK::GetInstance()->GetDeviceUUID() + "&unixtime=" + now +
                    "&sign=" + Tools::GetMD5(zone + user + payType + kClientType + bundle + price + now + AgentKey());
    SendNetData(true);
    return true;
}

bool Payment::buyProductUseAli(uint32_t amount)
{
    return BuyProduct("&paytype=alipay", "alipay", amount);
}

bool Payment::buyProductUseWechat(uint32_t amount)
{
    return BuyProduct("&paytype=wechatpay", "wechatpay", amount);
}

bool Payment::buyProductUseAppStore(uint32_t amount, const std::string& receipt)
{
    init();
    if (!CanOrder())
        return false;
    constexpr char kIos[] = "ios";
    constexpr char kSandbox[] = "0";
    const std::string zone = GameSettingParse::GetInstance()->GetServerList()->m_AreaID;
    const std::string user = std::to_string(GameStatus::GetInstance()->m_userId);
    const std::string& bundle = GameStatus::GetInstance()->m_bundleId;
    const std::string price = std::to_string(amount);
    const std::string now = Tools::GetUnixTime();
    // The receipt is percent-encoded in the query, where a "+" or "&" would change its meaning,
    // but the signature covers it raw.
    m_requestText =
        "act=apppay&zoneid=" + zone + "&userid=" + user + "&paytype=applepay" + "&clienttype=" + kIos +
        "&bundleid=" + bundle + "&rechargeamount=" + price + "&appledata=" + ZUrlEncode(receipt) +
        "&applesandbox=" + kSandbox + "&clientip=" + PlatformSDK::GetInstance()->GetDeviceUUID() + "&unixtime=" + now +
        "&sign=" +
        Tools::GetMD5(zone + user + "applepay" + kIos + bundle + price + receipt + kSandbox + now + AgentKey());
    SendNetData(true);
    return true;
}
