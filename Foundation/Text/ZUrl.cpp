/*
 * Encodes and decodes text byte by byte, so a multi-byte character becomes one escape for each
 * byte. The two directions are not exact inverses, because decoding leaves some escapes standing.
 */
#include "Foundation/Text/ZUrl.h"

#include "Foundation/Text/CVarTypeCvt.h"

#include <charconv>
#include <optional>

namespace {

constexpr size_t kEscapeLength = 3;

bool IsAlphanumericOr(char c, std::string_view others)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           others.find(c) != std::string_view::npos;
}

/// The byte of the escape that opens the text, when it is one to decode.
std::optional<char> DecodableEscape(std::string_view text)
{
    if (text.size() < kEscapeLength || text.front() != '%')
        return std::nullopt;
    uint8_t value = 0;
    const char* end = text.data() + kEscapeLength;
    // The parse must use up both digits: "%4G" stops early and stays as plain text.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    const auto byte = static_cast<char>(value);
    // "%41" and "%2B" stay as they are, while "%20" becomes a space and "%25" a percent sign.
    if (IsAlphanumericOr(byte, "!$&'()*+,-./:;=?@_"))
        return std::nullopt;
    return byte;
}

}  // namespace

std::string ZUrlEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        if (IsAlphanumericOr(c, "-._*"))
            encoded += c;
        else
            encoded += '%' + CVarTypeCvt::HexToStr(&c, 1, true);
    }
    return encoded;
}

std::string ZUrlDecode(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> escaped = DecodableEscape(text);
        decoded += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        // Decoded output is not scanned again, so "%2541" gives "%41".
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return decoded;
}
