// The native side of the bridge to the Java host and the channel SDKs behind it.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <string>

class PlatformSDK final : public T_Singleton<PlatformSDK> {
public:
    PlatformSDK();

    /// Empty without a Java host.
    const std::string& GetDeviceUUID() const { return m_deviceUuid; }

private:
    std::string m_classPath;
    std::string m_deviceUuid;
};
