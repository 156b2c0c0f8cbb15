#include "Foundation/Crypto/ZBase64.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupDigits = 4;

/// Appends the bytes of one group; false when something other than padding cut it short.
bool DecodeGroup(std::string_view group, std::string& bytes)
{
    uint32_t bits = 0;
    size_t digits = 0;
    for (size_t value; digits < group.size() && (value = kAlphabet.find(group[digits])) != kAlphabet.npos; ++digits)
        bits |= static_cast<uint32_t>(value) << (18 - 6 * digits);
    for (size_t i = 0; i + 1 < digits; ++i)
        bytes += static_cast<char>(bits >> (16 - 8 * i));
    return digits == group.size() || group[digits] == '=';
}

}  // namespace

std::string ZBase64::Encode(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() / kGroupBytes + 1) * kGroupDigits);
    for (size_t at = 0; at < bytes.size(); at += kGroupBytes) {
        const std::string_view group = bytes.substr(at, kGroupBytes);
        uint32_t bits = 0;
        for (size_t i = 0; i < group.size(); ++i)
            bits |= static_cast<uint8_t>(group[i]) << (16 - 8 * i);
        for (size_t i = 0; i < kGroupDigits; ++i)
            text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

std::string ZBase64::Decode(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() / kGroupDigits * kGroupBytes);
    for (size_t at = 0; (at = text.find_first_not_of("\r\n", at)) != text.npos; at += kGroupDigits) {
        if (!DecodeGroup(text.substr(at, kGroupDigits), bytes))
            break;
    }
    return bytes;
}
