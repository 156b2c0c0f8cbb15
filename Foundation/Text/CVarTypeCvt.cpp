/*
 * Splits a text into a limited number of pieces and writes bytes as hexadecimal digits.
 */
#include "Foundation/Text/CVarTypeCvt.h"

#include <span>
#include <utility>

int CVarTypeCvt::split_by_times(std::string text, std::vector<std::string>& pieces, char separator, int limit)
{
    pieces.clear();
    while (!text.empty()) {
        // With a limit of 3, the third piece takes all that is left, separators included. The
        // exchange empties the text, which ends the loop.
        const bool isLast = limit > 1 && std::ssize(pieces) == limit - 1;
        if (isLast)
            pieces.push_back(std::exchange(text, {}));
        else
            split_of_first(text, separator, &pieces.emplace_back(), &text);
    }
    return static_cast<int>(pieces.size());
}

std::string CVarTypeCvt::HexToStr(const void* bytes, size_t length, bool upper)
{
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    // Unsigned bytes keep both digit indexes within 0 to 15.
    for (const uint8_t byte : std::span(static_cast<const uint8_t*>(bytes), length)) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}
