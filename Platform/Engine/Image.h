// A picture in memory. Usable on any thread.
#pragma once

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Image {
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  ///< top row first; alpha is not premultiplied

    static Image Filled(int width, int height, Color color);
    /// PNG, JPEG or TGA. Damaged data gives nothing, and a logged error that mentions `name`.
    static std::optional<Image> Decode(std::string_view bytes, std::string_view name);
    /// The search paths apply. An absent file gives nothing, silently.
    static std::optional<Image> Load(std::string_view path);

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;
    /// As JPEG when the path ends in ".jpg", else as PNG; the file has `access` from its first byte.
    bool Save(std::string_view path, FileSystem::Access access = FileSystem::Access::Everyone) const;

    Color& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    Color At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

}  // namespace Engine
