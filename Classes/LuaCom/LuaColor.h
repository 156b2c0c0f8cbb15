// Colours as scripts hand them over.
#pragma once

#include <cstdint>

/// 0xAARRGGBB from the low byte of each argument.
constexpr uint32_t MakeARGB(int alpha, int red, int green, int blue)
{
    const auto byte = [](int value) { return static_cast<uint32_t>(value) & 0xFF; };
    return byte(alpha) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

constexpr int kAlphaShift = 24;

/// The colour with its alpha replaced.
constexpr uint32_t WithAlpha(uint32_t color, uint8_t alpha)
{
    return uint32_t{alpha} << kAlphaShift | (color & 0xFFFFFF);
}
