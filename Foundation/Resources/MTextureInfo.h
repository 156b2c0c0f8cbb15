// One texture block as it was read from its pack: raw pixels, or the bytes of an image file.
#pragma once

#include "Foundation/Core/RDSmartPtr.h"
#include "Foundation/Resources/PackFormat.h"

#include <memory>
#include <string_view>

struct MTextureInfo : RDSmartPointBaseCL {
    /// Makes room for `size` bytes, which the caller fills.
    MTextureInfo(const TextureHashInfo& record, const TextureBlockHead& head, size_t size)
        : textureKey(record.TextureKey()), width(head.width), height(head.height), dataSize(size),
          format(record.format), data(std::make_unique_for_overwrite<char[]>(size))
    {}

    std::string_view Bytes() const { return {data.get(), dataSize}; }

    const uint32_t textureKey;
    const uint16_t width;
    const uint16_t height;
    const size_t dataSize;
    const BlockFormat format;
    const std::unique_ptr<char[]> data;
};
