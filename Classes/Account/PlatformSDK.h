// The native side of the bridge to the Java host and the channel SDKs behind it. Every operation is a static call of a
// method of one Java class; the Java side answers the logins, payments and notices through the exported functions of
// PlatformSDK_Jni.cpp, whose closures run the handlers below on the main thread.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Platform/Java/JavaHost.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class PlatformSDK : public T_Singleton<PlatformSDK> {
public:
    /// The platform of a payment; 1 also asks whether the device can sign in and share through WeChat.
    enum PAY_PLATFORM : int32_t { kNoPayPlatform = 0, kWeChatPay = 1, kAliPay = 2, kWeChatMiniProgramPay = 3 };

    using ZorLoginCallback = std::function<void(bool ok, const std::string& a, const std::string& b)>;
    using WechatAuthCallback = std::function<void(int code, const std::string& text)>;
    using WifiLoginCallback = std::function<void(const std::string& code)>;
    using FiveTextCallback =
        std::function<void(bool ok, const char*, const char*, const char*, const char*, const char*)>;
    using ThreeTextCallback = std::function<void(bool ok, const char*, const char*, const char*)>;
    using FourTextCallback = std::function<void(bool ok, const char*, const char*, const char*, const char*)>;

    static constexpr char kClassPath[] = "com/kelvo/tarnix/PlatformSDK";
    static constexpr char kPartnerClassPath[] = "com/kelvo/tarnix/zorb/PlatformSDK";

    PlatformSDK();
    virtual ~PlatformSDK() = default;

    const std::string& GetClassPath() const { return m_classPath; }
    /// Empty without a Java host.
    const std::string& GetDeviceUUID() const { return m_deviceUuid; }
    const std::string& GetDeviceType() const { return m_deviceType; }
    const std::string& GetMacAddress() const { return m_macAddress; }
    PAY_PLATFORM GetPayPlatform() const { return m_payPlatform; }

    // Logins. Each stores its callback, which the Java side's answer runs later on the main thread.

    void zorLogin(ZorLoginCallback callback);
    void wechatAuth(WechatAuthCallback callback);
    void wifiLogin(WifiLoginCallback callback);
    void yijieLogin(FiveTextCallback callback);
    void quickLogin(FiveTextCallback callback);
    void ucLogin(ThreeTextCallback callback);
    void login(FourTextCallback callback);

    // Leaving the channel's account or the application. Without the Java method each only logs.

    void zorLogout() const;
    void yijieLogout() const;
    void quickLogout() const;
    void ucLogout() const;
    void logout() const;
    void yijieExit() const;
    void quickExit() const;
    void ucExit() const;
    void sdkExit() const;
    void exit() const;
    /// Whether the channel's SDK shows an exit dialog of its own; false without one.
    bool tupakIsSupportExit() const;

    // Payments; texts in UTF-8.

    void pay(PAY_PLATFORM platform, const std::string& data);
    /// False without the Java method.
    bool hasPayPlatform(PAY_PLATFORM platform) const;
    void zorPay(const std::string& goods, const std::string& zoneId, int32_t cents, int32_t count) const;
    void yijiePay(const std::string& goods, uint32_t cents, uint32_t count, const std::string& extra) const;
    /// The eleven role and order texts, then the amount in cents and as a number, then the extra text.
    void quickPay(const std::vector<std::string>& texts, int32_t cents, double amount, const std::string& extra) const;
    void vostrelPay(const std::string& amount, const std::string& extra) const;
    void zuntPay(float amount, const std::string& goods, const std::string& zoneId, const std::string& roleId,
                 const std::string& order, const std::string& extra) const;
    void ostrelPay(const std::string& roleId, const std::string& amount, const std::string& zoneId,
                   const std::string& goods, const std::string& description, const std::string& extra) const;
    void ucPay(const std::vector<std::string>& texts) const;
    void tupakPay(int32_t first, int32_t second, int32_t third, int32_t fourth,
                  const std::vector<std::string>& texts) const;
    void cadroPay(int32_t amount, const std::string& first, const std::string& second, const std::string& third,
                  const std::string& fourth) const;
    void pexilPay(const std::vector<std::string>& texts) const;
    void huaweiPay(const std::vector<std::string>& texts) const;
    void k9Pay(const std::vector<std::string>& texts) const;
    /// Eight texts; the product's display name goes to Java between the seventh and the eighth.
    void wifiPay(const std::vector<std::string>& texts) const;
    /// 0 without the Java method.
    int quickGetChannelType() const;

    // Texts of the channel's SDK; empty without the Java method.

    std::string getSDKVersion() const;
    std::string getAppName() const;
    std::string getAppID() const;
    std::string getLoginUrl() const;
    std::string getPayUrl() const;
    std::string huaweiGetMerchantID() const;
    std::string huaweiGetMerchantName() const;
    std::string huaweiGetCurrency() const;
    std::string huaweiGetCountry() const;

    // The role's data for the channel; texts in UTF-8.

    void yijieSetRoleData(const std::string& roleId, const std::string& roleName, uint32_t level,
                          const std::string& areaId, const std::string& serverName) const;
    /// The three texts, the number, then seven texts.
    void yijieSetData(const std::string& kind, const std::string& roleId, const std::string& roleName, uint32_t level,
                      const std::vector<std::string>& texts) const;
    /// Seventeen texts follow the flag.
    void quickSetData(bool created, const std::vector<std::string>& texts) const;
    void tupakSetData(int32_t kind, int32_t power, int32_t third, int32_t vipLevel, const std::string& first,
                      const std::string& second, const std::string& areaId, const std::string& serverName,
                      const std::string& roleId, const std::string& roleName, const std::string& level,
                      const std::string& familyName) const;
    void huaweiSetData(const std::string& level, const std::string& roleName, const std::string& serverName,
                       const std::string& familyName) const;
    void zuntSetData(const std::string& areaId, const std::string& serverName, const std::string& roleId,
                     const std::string& roleName, const std::string& level, const std::string& time) const;
    void ostrelSetData(const std::string& roleId, const std::string& roleName, const std::string& level, int32_t areaId,
                       const std::string& serverName) const;

    // Analytics. The Umeng reports go out only when the server list asks for them.

    void umengReg(const std::string& userId) const;
    void umengLogin(const std::string& accountId) const;
    void umengCreateRole(const std::string& roleId) const;
    void umengStartPay(const std::string& userId, const std::string& orderId, const std::string& goods,
                       const std::string& amount) const;
    void openinstallReportRegister() const;
    void openinstallReportEffectPoint(const std::string& name, int32_t value) const;

    // The device, the clipboard and sharing.

    /// False without the Java method, as on the desktop.
    bool isWifiConnected() const;
    int getNetSignalLevel() const;
    int getBatteryLevel() const;
    bool batteryIsCharging() const;
    bool saveImageToSystemMedia(const std::string& path) const;
    void setPasteboardText(const std::string& text) const;
    bool joinQQGroup(const std::string& key) const;
    void wechatShareText(int32_t scene, const std::string& text) const;
    void wechatShareCapture(int32_t scene, const std::string& path) const;
    void wechatShareWebpage(int32_t scene, const std::string& url, const std::string& title,
                            const std::string& description) const;

    // The Java side's answers, run on the main thread.

    void onLogin(bool ok, const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4);
    void ucOnLogin(bool ok, const std::string& s1, const std::string& s2, const std::string& s3);
    void yijieonLogin(bool ok, const std::string& s1, const std::string& s2, const std::string& s3,
                      const std::string& s4, const std::string& s5);
    void quickOnLogin(bool ok, const std::string& s1, const std::string& s2, const std::string& s3,
                      const std::string& s4, const std::string& s5);
    void quickOnSwitchAccount(bool ok, const std::string& s1, const std::string& s2, const std::string& s3,
                              const std::string& s4, const std::string& s5);
    void onSwitchAccount(bool ok, const std::string& s1, const std::string& s2, const std::string& s3,
                         const std::string& s4, const std::string& s5);
    void wifiOnLogin(const std::string& code);
    void onWechatAuthResponse(int code, const std::string& text);
    void onPayResult(int status, const std::string& receipt);
    void onWechatShare(bool ok);
    void onLogout();
    void onExit();
    void zorOnLogin(bool ok, const std::string& a, const std::string& b);
    void zorOnLogout(bool ok);
    void zorOnPay(bool ok, const std::string& result);

private:
    /// The Java method's result, or nothing (and the `missing` line, with the class path) when there is none.
    std::optional<Java::Value> Call(const char* method, const char* signature,
                                    const std::vector<Java::Value>& arguments, const char* missing) const;
    void CallVoid(const char* method, const char* missing) const { Call(method, "()V", {}, missing); }
    /// Starts a login of the SDK, dropping the callback of an earlier one. The new callback is kept once the call has
    /// returned; the SDK's answers are posted to the main thread, so they find it then.
    template <class Callback>
    void StartLogin(Callback& kept, Callback callback, const char* method, const char* missing)
    {
        kept = nullptr;
        CallVoid(method, missing);
        kept = std::move(callback);
    }
    bool CallBool(const char* method, const char* signature, const std::vector<Java::Value>& arguments,
                  const char* missing) const;
    int CallInt(const char* method, const char* missing, int fallback) const;
    std::string CallText(const char* method, const char* missing) const;
    /// Only when the server list asks for analytics.
    void CallUmeng(const char* method, const char* signature, const std::vector<Java::Value>& arguments,
                   const char* missing) const;

    ZorLoginCallback m_zorLoginCallback;
    WechatAuthCallback m_wechatAuthCallback;
    WifiLoginCallback m_wifiLoginCallback;
    FiveTextCallback m_yijieLoginCallback;
    FiveTextCallback m_quickLoginCallback;
    ThreeTextCallback m_ucLoginCallback;
    FourTextCallback m_loginCallback;
    PAY_PLATFORM m_payPlatform = kNoPayPlatform;
    std::string m_deviceUuid;
    std::string m_deviceType;
    std::string m_macAddress;
    std::string m_classPath;
};
