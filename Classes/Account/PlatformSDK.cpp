#include "Classes/Account/PlatformSDK.h"

#include "Classes/App/GameStatus.h"
#include "Platform/Java/JavaHost.h"

PlatformSDK::PlatformSDK()
    : m_classPath(GameStatus::GetInstance()->m_channelTag == "zorb" ? "com/kelvo/tarnix/zorb/PlatformSDK"
                                                                    : "com/kelvo/tarnix/PlatformSDK")
{
    if (const auto uuid = Java::CallStatic(m_classPath, "getUUID", "()Ljava/lang/String;"))
        m_deviceUuid = std::get<std::string>(*uuid);
}
