// Walks UTF-8 text one character at a time.
#pragma once

#include <string_view>

namespace Engine {

/// Cuts the first character off a text that is not empty. A malformed byte is cut off alone, and gives U+FFFD.
inline char32_t TakeCodePoint(std::string_view& text)
{
    constexpr char32_t kReplacement = 0xFFFD;
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < trailing)
        return kReplacement;
    char32_t codePoint = lead & (0x3F >> trailing);
    for (const unsigned char byte : text.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacement;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    text.remove_prefix(trailing);
    return codePoint;
}

}  // namespace Engine
