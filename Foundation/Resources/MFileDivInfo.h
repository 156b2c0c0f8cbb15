// The digit count of every pack key, from MPKDivInfo.xml. It decides how GetImageDivID cuts an id's tail.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Resources/ImageId.h"

#include <array>
#include <string>

class MFileDivInfo : public T_Singleton<MFileDivInfo> {
public:
    static constexpr char kFileName[] = "MPKDivInfo.xml";

    /// A missing or malformed file leaves the counts as they are.
    void LoadFile(const std::string& folder);

    int GetDivData(int32_t packKey) const
    {
        return packKey >= 0 && packKey < kPackKeyCount ? m_digitCounts[static_cast<size_t>(packKey)] : 0;
    }

private:
    std::array<uint8_t, kPackKeyCount> m_digitCounts{};
};
