/*
 * Joins the game to the Java side of the channel. Outgoing methods pair a JNI signature with a
 * list of values and call a static Java method of the class picked in the constructor; a login's
 * answer comes back later through one of the "on" methods, which passes it to the callback kept
 * for it. Call and its typed wrappers log a method that the class lacks and go on with a fallback,
 * so a channel need not have them all. Signature and values are written separately and must agree
 * in number, order and type.
 */
#include "Classes/Account/PlatformSDK.h"

#include "Classes/Account/AutoLoginHandle.h"
#include "Classes/Account/PlatformServer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/Windows/Login/SelectRole.h"
#include "Classes/Windows/Login/ServerSelect.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Settings/GameStartSetting.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Log.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr int kTextAliPayPending = 66;
constexpr int kAliPayPendingStatus = 4000;

// The JNI signature of a method that takes nothing and returns a String.
constexpr char kStringResult[] = "()Ljava/lang/String;";

/// "(" + `count` strings + ")V" and the like.
std::string Strings(int count, std::string_view before = {}, std::string_view after = {})
{
    // `before` and `after` are type codes set around the strings: Strings(2, "I") gives
    // "(ILjava/lang/String;Ljava/lang/String;)V".
    std::string signature = "(" + std::string(before);
    for (int i = 0; i < count; ++i)
        signature += "Ljava/lang/String;";
    return signature + std::string(after) + ")V";
}

// Gives exactly `count` values, as the signature demands: four texts with a count of 6 gain two
// empty strings, and texts beyond the count are dropped.
std::vector<Java::Value> Values(const std::vector<std::string>& texts, size_t count)
{
    std::vector<Java::Value> values(texts.begin(), texts.begin() + std::min(count, texts.size()));
    values.resize(count, std::string());
    return values;
}

/// The account switch of either notice: back to the server list, and with a new account into the login again.
void SwitchAccount(bool ok, const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4)
{
    RDGetUIManager()->CloseMobilePopupMenu();
    GameWndLibAPI::DoQuiteToServerSelect();
    // A refused switch still leaves the player at the server list, with the network untouched
    // here.
    if (!ok)
        return;
    // Goes off before Disconnect, so that a connection dropped on purpose does not find it on.
    GameStatus::GetInstance()->m_autoReconnect = false;
    CNetMgr& network = *CNetMgr::GetInstance();
    network.Disconnect();
    // Written after Disconnect, so that the login below starts from this status and not from what
    // the disconnecting left.
    network.SetNetStatus(CNetMgr::kNetConnected);
    AutoLoginHandle::GetInstance()->SwitchAccount(s1, s2, s3, s4);
}

}  // namespace

// The channel tag must be known before the object is built, because the class path is picked from
// it here and the three calls below already use it.
PlatformSDK::PlatformSDK()
    : m_classPath(GameStatus::GetInstance()->m_channelTag == "zorb" ? kPartnerClassPath : kClassPath)
{
    // The device's identity; a missing method leaves it empty without a word.
    const auto text = [this](const char* method) {
        // Goes past Call, which would log a missing method.
        const auto answer = Java::CallStatic(m_classPath, method, kStringResult);
        const std::string* value = answer ? std::get_if<std::string>(&*answer) : nullptr;
        return value ? *value : std::string();
    };
    m_deviceUuid = text("getUUID");
    m_deviceType = text("getDeviceType");
    m_macAddress = text("getMacAddress");
}

// `missing` is a format text and must hold exactly one %s, which receives the class path. An empty
// result is what counts as a missing method.
std::optional<Java::Value> PlatformSDK::Call(const char* method, const char* signature,
                                             const std::vector<Java::Value>& arguments, const char* missing) const
{
    auto answer = Java::CallStatic(m_classPath, method, signature, arguments);
    if (!answer)
        LogInfo(missing, m_classPath.c_str());
    return answer;
}

// False stands for three cases alike: the method is missing, its result is no boolean, or Java
// answered false.
bool PlatformSDK::CallBool(const char* method, const char* signature, const std::vector<Java::Value>& arguments,
                           const char* missing) const
{
    const auto answer = Call(method, signature, arguments, missing);
    const bool* value = answer ? std::get_if<bool>(&*answer) : nullptr;
    return value && *value;
}

// The fallback also replaces a result that is no 32-bit integer.
int PlatformSDK::CallInt(const char* method, const char* missing, int fallback) const
{
    const auto answer = Call(method, "()I", {}, missing);
    const int32_t* value = answer ? std::get_if<int32_t>(&*answer) : nullptr;
    return value ? *value : fallback;
}

std::string PlatformSDK::CallText(const char* method, const char* missing) const
{
    const auto answer = Call(method, kStringResult, {}, missing);
    const std::string* value = answer ? std::get_if<std::string>(&*answer) : nullptr;
    return value ? *value : std::string();
}

// Without a server list, or with its flag off, the event is dropped silently; it is not kept for
// later.
void PlatformSDK::CallUmeng(const char* method, const char* signature, const std::vector<Java::Value>& arguments,
                            const char* missing) const
{
    const GameServerList* servers = GameSettingParse::GetInstance()->GetServerList();
    if (servers && servers->m_IsUmeng)
        Call(method, signature, arguments, missing);
}

// Logins

void PlatformSDK::zorLogin(ZorLoginCallback callback)
{
    // The callback goes along with the member that keeps it, from where zorOnLogin calls it once
    // Java has answered. The other logins work the same way, each with a member of its own.
    StartLogin(m_zorLoginCallback, std::move(callback), "zorLogin", "%s zorlogin function not found");
}

void PlatformSDK::wechatAuth(WechatAuthCallback callback)
{
    // The Java method has another name, wxSignIn. Its answer comes through onWechatAuthResponse
    // with a code in place of a yes or no.
    StartLogin(m_wechatAuthCallback, std::move(callback), "wxSignIn", "%s wechatAuth function not found");
}

void PlatformSDK::wifiLogin(WifiLoginCallback callback)
{
    // Answered by wifiOnLogin, which brings a single text and no sign of success or failure.
    StartLogin(m_wifiLoginCallback, std::move(callback), "wifiLogin", "%s wifilogin function not found");
}

void PlatformSDK::yijieLogin(FiveTextCallback callback)
{
    StartLogin(m_yijieLoginCallback, std::move(callback), "yijieLogin", "%s yijieLogin function not found");
}

void PlatformSDK::quickLogin(FiveTextCallback callback)
{
    StartLogin(m_quickLoginCallback, std::move(callback), "quickLogin", "%s quickLogin function not found");
}

void PlatformSDK::ucLogin(ThreeTextCallback callback)
{
    StartLogin(m_ucLoginCallback, std::move(callback), "ucLogin", "%s ucLogin function not found");
}

void PlatformSDK::login(FourTextCallback callback)
{
    // Answered by onLogin, with four texts.
    StartLogin(m_loginCallback, std::move(callback), "login", "%s login function not found");
}

// Leaving

void PlatformSDK::zorLogout() const
{
    CallVoid("zorLogout", "%s zorLogout not found");
}

void PlatformSDK::yijieLogout() const
{
    CallVoid("yijieLogout", "%s yijieLogout function not found");
}

void PlatformSDK::quickLogout() const
{
    CallVoid("quickLogout", "%s quickLogout function not found");
}

void PlatformSDK::ucLogout() const
{
    CallVoid("ucLogout", "%s ucLogout function not found");
}

void PlatformSDK::logout() const
{
    CallVoid("logout", "%s logout function not found");
}

void PlatformSDK::yijieExit() const
{
    CallVoid("yijieExit", "%s yijieExit function not found");
}

void PlatformSDK::quickExit() const
{
    CallVoid("quickExit", "%s quickExit function not found");
}

void PlatformSDK::ucExit() const
{
    CallVoid("ucExit", "%s ucExit function not found");
}

void PlatformSDK::sdkExit() const
{
    CallVoid("sdkExit", "%s sdkExit function not found");
}

void PlatformSDK::exit() const
{
    // Inside the class this name hides the C library's exit, so the call at the end of onExit asks
    // Java to leave and does not end the process directly.
    CallVoid("exit", "%s exit function not found");
}

bool PlatformSDK::tupakIsSupportExit() const
{
    // A class without the method counts as one that does not support it.
    return CallBool("tupakIsSupportExit", "()Z", {}, "%s tupakIsSupportExit funtion not found");
}

// Payments

void PlatformSDK::pay(PAY_PLATFORM platform, const std::string& data)
{
    // Kept first, so that the pay result knows which platform answered.
    m_payPlatform = platform;
    Call("pay", "(ILjava/lang/String;)V", {int32_t{platform}, data}, "%s pay function not found");
}

bool PlatformSDK::hasPayPlatform(PAY_PLATFORM platform) const
{
    // The braces turn the enum into the 32-bit integer that the "I" of the signature stands for.
    return CallBool("hasPayPlatform", "(I)Z", {int32_t{platform}}, "%s hasPayPlatform funtion not found");
}

void PlatformSDK::zorPay(const std::string& goods, const std::string& zoneId, int32_t cents, int32_t count) const
{
    // "II" does not tell the two numbers apart: the price in cents goes before the count.
    Call("zorPay", "(Ljava/lang/String;Ljava/lang/String;II)V", {goods, zoneId, cents, count}, "%s zorPay not found");
}

void PlatformSDK::yijiePay(const std::string& goods, uint32_t cents, uint32_t count, const std::string& extra) const
{
    // Java's int is signed, so both numbers have to stay within 2147483647 to arrive as they are.
    Call("yijiePay", "(Ljava/lang/String;IILjava/lang/String;)V",
         {goods, static_cast<int32_t>(cents), static_cast<int32_t>(count), extra}, "%s yijiePay not found");
}

void PlatformSDK::quickPay(const std::vector<std::string>& texts, int32_t cents, double amount,
                           const std::string& extra) const
{
    // Fourteen values in all: eleven texts, then the integer, the double and the last text, in the
    // order in which the signature appends them.
    auto arguments = Values(texts, 11);
    arguments.insert(arguments.end(), {cents, amount, extra});
    // The Java method is spelt so.
    Call("qucikPay", Strings(11, {}, "IDLjava/lang/String;").c_str(), arguments, "%s qucikPay not found");
}

void PlatformSDK::vostrelPay(const std::string& amount, const std::string& extra) const
{
    // Shares the Java name "pay" with the method above; the signature of two strings tells them
    // apart. m_payPlatform is not touched, so onPayResult still goes by the last call of pay.
    Call("pay", Strings(2).c_str(), {amount, extra}, "%s pay not found");
}

void PlatformSDK::zuntPay(float amount, const std::string& goods, const std::string& zoneId, const std::string& roleId,
                          const std::string& order, const std::string& extra) const
{
    // "F" needs a float: a double in its place would not match the signature.
    Call("zuntPay", Strings(5, "F").c_str(), {amount, goods, zoneId, roleId, order, extra}, "%s zuntPay not found");
}

void PlatformSDK::ostrelPay(const std::string& roleId, const std::string& amount, const std::string& zoneId,
                            const std::string& goods, const std::string& description, const std::string& extra) const
{
    // All six are strings, so the signature cannot reveal two that were swapped; only the order
    // written here keeps them right.
    Call("ostrelPay", Strings(6).c_str(), {roleId, amount, zoneId, goods, description, extra},
         "%s ostrelPay not found");
}

void PlatformSDK::ucPay(const std::vector<std::string>& texts) const
{
    Call("ucPay", Strings(6).c_str(), Values(texts, 6), "%s ucPay not found");
}

void PlatformSDK::tupakPay(int32_t first, int32_t second, int32_t third, int32_t fourth,
                           const std::vector<std::string>& texts) const
{
    // The four integers have to lead, as "IIII" stands before the eleven strings, which makes
    // fifteen values.
    std::vector<Java::Value> arguments = {first, second, third, fourth};
    const auto strings = Values(texts, 11);
    arguments.insert(arguments.end(), strings.begin(), strings.end());
    Call("tupakPay", Strings(11, "IIII").c_str(), arguments, "%s tupakPay not found");
}

void PlatformSDK::cadroPay(int32_t amount, const std::string& first, const std::string& second,
                           const std::string& third, const std::string& fourth) const
{
    Call("cadroPay", Strings(4, "I").c_str(), {amount, first, second, third, fourth}, "%s cadroPay not found");
}

void PlatformSDK::pexilPay(const std::vector<std::string>& texts) const
{
    Call("pexilPay", Strings(7).c_str(), Values(texts, 7), "%s pexilPay not found");
}

void PlatformSDK::huaweiPay(const std::vector<std::string>& texts) const
{
    Call("huaweiPay", Strings(7).c_str(), Values(texts, 7), "%s huaweiPay not found");
}

void PlatformSDK::k9Pay(const std::vector<std::string>& texts) const
{
    Call("k9Pay", Strings(10).c_str(), Values(texts, 10), "%s k9Pay not found");
}

void PlatformSDK::wifiPay(const std::vector<std::string>& texts) const
{
    auto arguments = Values(texts, 8);
    const GameStartSetting* start = GameSettingParse::GetInstance()->GetGameStartSetting();
    const std::string product = start ? StringHelper::convertGBKToUTF8(start->m_ProductName, true) : std::string();
    // The product name becomes the eighth of nine texts, and the caller's eighth moves to the end.
    // Values has made sure of eight entries, so position 7 exists even when the caller passed
    // fewer.
    arguments.insert(arguments.begin() + 7, product);
    Call("wifiPay", Strings(9).c_str(), arguments, "%s wifiPay not found");
}

int PlatformSDK::quickGetChannelType() const
{
    // 0 stands for "no answer" as well as for a 0 that Java returned.
    return CallInt("quickGetChannelType", "%s quickGetChannelType not found", 0);
}

// Texts

std::string PlatformSDK::getSDKVersion() const
{
    // As with the other texts below, an empty string is what a class without the method yields;
    // callers cannot tell it from an empty answer.
    return CallText("getSDKVersion", "%s getSDKVersion not found");
}

std::string PlatformSDK::getAppName() const
{
    return CallText("getAppName", "%s getAppName not found");
}

std::string PlatformSDK::getAppID() const
{
    return CallText("getAppID", "%s getAppID not found");
}

std::string PlatformSDK::getLoginUrl() const
{
    return CallText("getLoginUrl", "%s getLoginUrl not found");
}

std::string PlatformSDK::getPayUrl() const
{
    return CallText("getPayUrl", "%s getPayUrl not found");
}

std::string PlatformSDK::huaweiGetMerchantID() const
{
    // Asked of Java anew on each call, as are the three getters that follow; nothing is kept here.
    return CallText("huaweiGetMerchantID", "%s huaweiGetMerchantID not found");
}

std::string PlatformSDK::huaweiGetMerchantName() const
{
    return CallText("huaweiGetMerchantName", "%s huaweiGetMerchantName not found");
}

std::string PlatformSDK::huaweiGetCurrency() const
{
    return CallText("huaweiGetCurrency", "%s huaweiGetCurrency not found");
}

std::string PlatformSDK::huaweiGetCountry() const
{
    return CallText("huaweiGetCountry", "%s huaweiGetCountry not found");
}

// Role data

void PlatformSDK::yijieSetRoleData(const std::string& roleId, const std::string& roleName, uint32_t level,
                                   const std::string& areaId, const std::string& serverName) const
{
    // Written out because the integer stands between strings, while Strings can only put other
    // types before or behind them.
    Call("yijieSetRoleData", "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V",
         {roleId, roleName, static_cast<int32_t>(level), areaId, serverName}, "%s yijieSetRoleData not found");
}

void PlatformSDK::yijieSetData(const std::string& kind, const std::string& roleId, const std::string& roleName,
                               uint32_t level, const std::vector<std::string>& texts) const
{
    // Three texts, the level and seven padded texts make the eleven parameters of the signature
    // below, with its "I" in fourth place.
    std::vector<Java::Value> arguments = {kind, roleId, roleName, static_cast<int32_t>(level)};
    const auto strings = Values(texts, 7);
    arguments.insert(arguments.end(), strings.begin(), strings.end());
    constexpr char kSignature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;"
                                  "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                  "Ljava/lang/String;Ljava/lang/String;)V";
    Call("yijieSetData", kSignature, arguments, "%s yijieSetData not found");
}

void PlatformSDK::quickSetData(bool created, const std::vector<std::string>& texts) const
{
    // The flag has to stay a bool to match the "Z" that leads the signature; seventeen texts
    // follow it.
    std::vector<Java::Value> arguments = {created};
    const auto strings = Values(texts, 17);
    arguments.insert(arguments.end(), strings.begin(), strings.end());
    Call("quickSetData", Strings(17, "Z").c_str(), arguments, "%s quickSetData not found");
}

void PlatformSDK::tupakSetData(int32_t kind, int32_t power, int32_t third, int32_t vipLevel, const std::string& first,
                               const std::string& second, const std::string& areaId, const std::string& serverName,
                               const std::string& roleId, const std::string& roleName, const std::string& level,
                               const std::string& familyName) const
{
    // The level travels as text here and sits among the eight strings, unlike in the yijie calls,
    // where it is an integer. The four numbers come first.
    Call("tupakSetData", Strings(8, "IIII").c_str(),
         {kind, power, third, vipLevel, first, second, areaId, serverName, roleId, roleName, level, familyName},
         "%s tupakSetData not found");
}

void PlatformSDK::huaweiSetData(const std::string& level, const std::string& roleName, const std::string& serverName,
                                const std::string& familyName) const
{
    Call("huaweiSetData", Strings(4).c_str(), {level, roleName, serverName, familyName}, "%s huaweiSetData not found");
}

void PlatformSDK::zuntSetData(const std::string& areaId, const std::string& serverName, const std::string& roleId,
                              const std::string& roleName, const std::string& level, const std::string& time) const
{
    Call("zuntSetData", Strings(6).c_str(), {areaId, serverName, roleId, roleName, level, time},
         "%s zuntSetData not found");
}

void PlatformSDK::ostrelSetData(const std::string& roleId, const std::string& roleName, const std::string& level,
                                int32_t areaId, const std::string& serverName) const
{
    // The area id is an integer in fourth place, so this signature too is written out.
    Call("ostrelSetData", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V",
         {roleId, roleName, level, areaId, serverName}, "%s ostrelSetData not found");
}

// Analytics

void PlatformSDK::umengReg(const std::string& userId) const
{
    // Like the other events of this group it goes through CallUmeng, so it is sent only when the
    // server list asks for it.
    CallUmeng("umengReg", Strings(1).c_str(), {userId}, "%s umengReg not found");
}

void PlatformSDK::umengLogin(const std::string& accountId) const
{
    CallUmeng("umengLogin", Strings(1).c_str(), {accountId}, "%s umengLogin not found");
}

void PlatformSDK::umengCreateRole(const std::string& roleId) const
{
    CallUmeng("umengCreateRole", Strings(1).c_str(), {roleId}, "%s umengCreateRole not found");
}

void PlatformSDK::umengStartPay(const std::string& userId, const std::string& orderId, const std::string& goods,
                                const std::string& amount) const
{
    CallUmeng("umengStartPay", Strings(4).c_str(), {userId, orderId, goods, amount}, "%s umengStartPay not found");
}

void PlatformSDK::openinstallReportRegister() const
{
    // Not routed through CallUmeng: the server list's flag has no say over the two openinstall
    // calls.
    CallVoid("openinstallReportRegister", "%s openinstallReportRegister function not found");
}

void PlatformSDK::openinstallReportEffectPoint(const std::string& name, int32_t value) const
{
    Call("openinstallReportEffectPoint", "(Ljava/lang/String;I)V", {name, value},
         "%s openinstallReportEffectPoint not found");
}

// The device and sharing

bool PlatformSDK::isWifiConnected() const
{
    // A desktop has no host to ask and no metered link: it downloads as a phone on Wi-Fi does.
    if (!Java::HasVirtualMachine())
        return true;
    // On a device a missing method reads as "not on Wi-Fi", the opposite of the desktop's answer
    // above.
    return CallBool("isWifiConnected", "()Z", {}, "%s isWifiConnected function not found");
}

int PlatformSDK::getNetSignalLevel() const
{
    // Without an answer the level reads 4, and not 0 as if there were no signal.
    return CallInt("getNetSignalLevel", "%s getNetSignalLevel not found", 4);
}

int PlatformSDK::getBatteryLevel() const
{
    // 100 when nothing answers, so a host without the method shows a full battery and not an empty
    // one.
    return CallInt("getBatteryLevel", "%s getBatteryLevel not found", 100);
}

bool PlatformSDK::batteryIsCharging() const
{
    return CallBool("batteryIsCharging", "()Z", {}, "%s batteryIsCharging function not found");
}

bool PlatformSDK::saveImageToSystemMedia(const std::string& path) const
{
    // True only when Java itself said so; a missing method therefore reads as an image that was
    // not saved.
    return CallBool("saveImageToSystemMedia", "(Ljava/lang/String;)Z", {path},
                    "%s saveImageToSystemMedia function not found");
}

void PlatformSDK::setPasteboardText(const std::string& text) const
{
    Call("setPasteboardText", Strings(1).c_str(), {text}, "%s setPasteboardText function not found");
}

bool PlatformSDK::joinQQGroup(const std::string& key) const
{
    return CallBool("joinQQGroup", "(Ljava/lang/String;)Z", {key}, "%s joinQQGroup not found");
}

void PlatformSDK::wechatShareText(int32_t scene, const std::string& text) const
{
    // The Java names of the sharing methods start with "wx". None of them returns a result here;
    // success or failure is reported to onWechatShare.
    Call("wxShareText", Strings(1, "I").c_str(), {scene, text}, "%s wechatShareText function not found");
}

void PlatformSDK::wechatShareCapture(int32_t scene, const std::string& path) const
{
    Call("wxShareCapture", Strings(1, "I").c_str(), {scene, path}, "%s wechatShareCapture function not found");
}

void PlatformSDK::wechatShareWebpage(int32_t scene, const std::string& url, const std::string& title,
                                     const std::string& description) const
{
    // The scene is the leading integer, and the three texts follow in the order address, title,
    // description.
    Call("wxShareWebpage", Strings(3, "I").c_str(), {scene, url, title, description}, "%s wxShare function not found");
}

// Answers of the Java side

void PlatformSDK::onLogin(bool ok, const std::string& s1, const std::string& s2, const std::string& s3,
                          const std::string& s4)
{
    // The pointers are good only during the call, so a callback that needs the texts later must
    // copy them. The callback stays in place afterwards and would run again for a second answer.
    // An answer with no callback set is dropped.
    if (m_loginCallback)
        m_loginCallback(ok, s1.c_str(), s2.c_str(), s3.c_str(), s4.c_str());
}

void PlatformSDK::ucOnLogin(bool ok, const std::string& s1, const std::string& s2, const std::string& s3)
{
    // Works as onLogin does, with three texts: the pointers end with the call.
    if (m_ucLoginCallback)
        m_ucLoginCallback(ok, s1.c_str(), s2.c_str(), s3.c_str());
}

void PlatformSDK::yijieonLogin(bool ok, const std::string& s1, const std::string& s2, const std::string& s3,
                               const std::string& s4, const std::string& s5)
{
    // Five texts here, the fifth being one more than onLogin passes.
    if (m_yijieLoginCallback)
        m_yijieLoginCallback(ok, s1.c_str(), s2.c_str(), s3.c_str(), s4.c_str(), s5.c_str());
}

void PlatformSDK::quickOnLogin(bool ok, const std::string& s1, const std::string& s2, const std::string& s3,
                               const std::string& s4, const std::string& s5)
{
    if (m_quickLoginCallback)
        m_quickLoginCallback(ok, s1.c_str(), s2.c_str(), s3.c_str(), s4.c_str(), s5.c_str());
}

void PlatformSDK::quickOnSwitchAccount(bool ok, const std::string& s1, const std::string& s2, const std::string& s3,
                                       const std::string& s4, const std::string&)
{
    // The fifth text is left unused, because the account switch takes four. This and
    // onSwitchAccount do the same, so a change to the switch belongs in the shared function.
    SwitchAccount(ok, s1, s2, s3, s4);
}

void PlatformSDK::onSwitchAccount(bool ok, const std::string& s1, const std::string& s2, const std::string& s3,
                                  const std::string& s4, const std::string&)
{
    SwitchAccount(ok, s1, s2, s3, s4);
}

void PlatformSDK::wifiOnLogin(const std::string& code)
{
    // The callback gets no success flag and has to judge by the text alone.
    if (m_wifiLoginCallback)
        m_wifiLoginCallback(code);
}

void PlatformSDK::onWechatAuthResponse(int code, const std::string& text)
{
    // The code is passed on unread; what it means is for the callback to decide.
    if (m_wechatAuthCallback)
        m_wechatAuthCallback(code, text);
}

void PlatformSDK::onPayResult(int status, const std::string& receipt)
{
    // The receipt proves the purchase to the store: the log has its length only.
    LogInfo("on pay result status = %d, receipt = %s ", status, PlatformServer::Masked(receipt).c_str());
    // The status is read only for the platform that the last call of pay named, since another
    // platform may give the same number a different meaning. Each other result is just logged:
    // nothing is granted to the player here.
    if (m_payPlatform == kAliPay && status == kAliPayPendingStatus)
        Tools::ShowDefaultMessageBox(Text(kTextAliPayPending));
}

void PlatformSDK::onWechatShare(bool ok)
{
    // Only a success reaches the scripts; a share that failed or was called off raises no event.
    if (ok)
        OnGameLuaEvent(LuaEvent::ShareSucceeded);
}

void PlatformSDK::onLogout()
{
    RDGetUIManager()->CloseMobilePopupMenu();
    GameWndLibAPI::DoQuiteToServerSelect();
    GameStatus& status = *GameStatus::GetInstance();
    // On other channels the return to the server list is all; the steps below are for this channel
    // only.
    if (status.m_channelTag != "tupak")
        return;
    if (!status.m_inGame)
        ShowWnd<ServerSelect>();
    // Off before Disconnect for the same reason as in SwitchAccount.
    status.m_autoReconnect = false;
    CNetMgr::GetInstance()->Disconnect();
}

void PlatformSDK::onExit()
{
    GameStatus& status = *GameStatus::GetInstance();
    // In the game, DoQuiteGame does the leaving. Before that, at the login or the choice of a
    // role, the connection and the role window are closed directly.
    if (status.m_inGame) {
        GameWndLibAPI::DoQuiteGame();
    } else {
        status.m_autoReconnect = false;
        CNetMgr::GetInstance()->Disconnect();
        CloseWnd<SelectRole>();
    }
    // Reached from both branches, after the game's own part is done, because this hands the
    // leaving over to Java.
    exit();
}

void PlatformSDK::zorOnLogin(bool ok, const std::string& a, const std::string& b)
{
    // Passes the texts as strings, not as pointers into them as onLogin does.
    if (m_zorLoginCallback)
        m_zorLoginCallback(ok, a, b);
}

// The answer has to have somewhere to arrive, but the game does nothing on it; the same goes for
// the pay result below.
void PlatformSDK::zorOnLogout(bool) {}

void PlatformSDK::zorOnPay(bool, const std::string&) {}
