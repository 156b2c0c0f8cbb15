#include "Classes/Account/PlatformSDK.h"

#include "Classes/App/GameStatus.h"
#include "Platform/Engine/Log.h"
#include "Platform/Java/JavaHost.h"

PlatformSDK::PlatformSDK()
    : m_classPath(GameStatus::GetInstance()->m_channelTag == "zorb" ? "com/kelvo/tarnix/zorb/PlatformSDK"
                                                                    : "com/kelvo/tarnix/PlatformSDK")
{
    if (const auto uuid = Java::CallStatic(m_classPath, "getUUID", "()Ljava/lang/String;"))
        m_deviceUuid = std::get<std::string>(*uuid);
}

void PlatformSDK::CallVoid(const char* method, const char* missing) const
{
    if (!Java::CallStatic(m_classPath, method, "()V"))
        LogInfo(missing, m_classPath.c_str());
}

bool PlatformSDK::CallBool(const char* method, const char* signature, const std::vector<Java::Value>& arguments,
                           const char* missing) const
{
    const auto answer = Java::CallStatic(m_classPath, method, signature, arguments);
    if (!answer)
        LogInfo(missing, m_classPath.c_str());
    const bool* value = answer ? std::get_if<bool>(&*answer) : nullptr;
    return value && *value;
}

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

bool PlatformSDK::tupakIsSupportExit() const
{
    return CallBool("tupakIsSupportExit", "()Z", {}, "%s tupakIsSupportExit funtion not found");
}

bool PlatformSDK::hasPayPlatform(PAY_PLATFORM platform) const
{
    return CallBool("hasPayPlatform", "(I)Z", {int32_t{platform}}, "%s hasPayPlatform funtion not found");
}

void PlatformSDK::tupakSetData(int32_t kind, int32_t power, int32_t third, int32_t vipLevel, const std::string& first,
                               const std::string& second, const std::string& areaId, const std::string& serverName,
                               const std::string& roleId, const std::string& roleName, const std::string& level,
                               const std::string& familyName) const
{
    constexpr char kSignature[] = "(IIIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                  "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    if (!Java::CallStatic(
            m_classPath, "tupakSetData", kSignature,
            {kind, power, third, vipLevel, first, second, areaId, serverName, roleId, roleName, level, familyName}))
        LogInfo("%s tupakSetData not found", m_classPath.c_str());
}

bool PlatformSDK::isWifiConnected() const
{
    return CallBool("isWifiConnected", "()Z", {}, "%s isWifiConnected function not found");
}
