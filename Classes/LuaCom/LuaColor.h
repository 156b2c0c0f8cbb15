// Colours as scripts hand them over.
#pragma once

#include <cstdint>

/// 0xAARRGGBB from the low byte of each argument.
constexpr uint32_t MakeARGB(int alpha, int red, int green, int blue)
{
    const auto byte = [](int value) { return static_cast<uint32_t>(value) & 0xFF; };
    return byte(alpha) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
}
