// Base64 of RFC 4648, padded and without line breaks.
#pragma once

#include <string>
#include <string_view>

class ZBase64 {
public:
    static std::string Encode(std::string_view bytes);
    static std::string Encode(const void* data, size_t length)
    {
        return Encode({static_cast<const char*>(data), length});
    }

    /// Skips line breaks between groups of four, and stops at any other character outside the alphabet.
    static std::string Decode(std::string_view text);
    static std::string Decode(const char* text, size_t length) { return Decode({text, length}); }
};
