/*
 * Cuts an image id into its parts by plain decimal arithmetic, with the pack key choosing where
 * the tail is divided.
 */
#include "Foundation/Resources/ImageId.h"

#include "Foundation/Resources/MFileDivInfo.h"

#include <algorithm>

ImageDivID GetImageDivID(int64_t id)
{
    return GetImageDivID(id, MFileDivInfo::GetInstance()->GetDivData(GetPackKey(id)));
}

ImageDivID GetImageDivID(int64_t id, int digitCount)
{
    // The tail has five digits, so every count above 6 splits it as 6 does.
    constexpr uint32_t kDivisors[] = {1000, 1, 10, 100, 1000, 10'000, 100'000};
    const uint32_t divisor = kDivisors[std::clamp(digitCount, 0, 6)];
    const auto withinType = static_cast<uint32_t>(id % kIdsPerImageType);
    const auto tail = static_cast<uint32_t>(withinType % kIdsPerPackKey);

    ImageDivID div;
    div.packKey = GetPackKey(id);
    div.type = GetImageType(id);
    div.group = static_cast<int32_t>(withinType / kIdsPerPackKey);
    // With count 0 the divisor is 1000, so tail 12345 gives file index 12 and, for an actor image,
    // sub index 3. Other types keep only the last digit, 2, and sub index 0.
    div.fileIndex = static_cast<int32_t>(tail / divisor % divisor);
    if (IsImageActorID(div.type))
        div.subIndex = static_cast<int32_t>(tail % divisor / 100);
    else
        div.fileIndex %= 10;
    return div;
}
