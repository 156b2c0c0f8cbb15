// The picture question's own scrambling. The picture's bytes are XORed with an 8-byte key repeated from their start,
// and each touch point of the answer is moved by a mask; both come from the request's seed by the formulas below.
// This client and the practice server share them; no other server is claimed to.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Proto {

inline constexpr int kCaptchaCells = 8;
inline constexpr int kCaptchaCellSide = 64;         // pixels, one bit each
inline constexpr uint8_t kCaptchaNewPicture = 255;  // both cells: asks for another picture
inline constexpr uint8_t kCaptchaAnswerMark = 1;    // first byte of an answer

constexpr std::array<uint8_t, 8> CaptchaKey(uint32_t seed)
{
    std::array<uint8_t, 8> key{};
    uint32_t state = seed * 2654435761u + 0x6D2B79F5u;
    for (uint8_t& byte : key) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<uint8_t>(state >> 24);
    }
    return key;
}

/// Descrambling is scrambling.
constexpr void CaptchaScramble(uint32_t seed, std::span<uint8_t> data)
{
    const std::array<uint8_t, 8> key = CaptchaKey(seed);
    for (size_t index = 0; index < data.size(); ++index)
        data[index] ^= key[index % key.size()];
}

/// Added to both coordinates of a touch point.
constexpr int CaptchaPointMask(uint32_t seed)
{
    return static_cast<int>(seed % 977) + 23;
}

}  // namespace Proto
