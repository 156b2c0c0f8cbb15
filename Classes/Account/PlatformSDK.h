// The native side of the bridge to the Java host and the channel SDKs behind it.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Platform/Java/JavaHost.h"

#include <cstdint>
#include <string>
#include <vector>

class PlatformSDK final : public T_Singleton<PlatformSDK> {
public:
    /// The platform of a payment; 1 also asks whether the device can sign in and share through WeChat.
    enum PAY_PLATFORM : int32_t { kWeChatPay = 1, kAliPay = 2, kWeChatMiniProgramPay = 3 };

    PlatformSDK();

    /// Empty without a Java host.
    const std::string& GetDeviceUUID() const { return m_deviceUuid; }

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
    /// Whether the channel's SDK shows an exit dialog of its own; false without one.
    bool tupakIsSupportExit() const;

    /// False without the Java method.
    bool hasPayPlatform(PAY_PLATFORM platform) const;
    /// False without the Java method, as on the desktop.
    bool isWifiConnected() const;

    /// The role's data for the channel; texts in UTF-8.
    void tupakSetData(int32_t kind, int32_t power, int32_t third, int32_t vipLevel, const std::string& first,
                      const std::string& second, const std::string& areaId, const std::string& serverName,
                      const std::string& roleId, const std::string& roleName, const std::string& level,
                      const std::string& familyName) const;

private:
    /// A method of signature "()V"; `missing` is the line logged, with the class path, when there is none.
    void CallVoid(const char* method, const char* missing) const;
    /// A method with a boolean result; false when there is none.
    bool CallBool(const char* method, const char* signature, const std::vector<Java::Value>& arguments,
                  const char* missing) const;

    std::string m_classPath;
    std::string m_deviceUuid;
};
