#include "Foundation/Text/QuoteLua.h"

#include <cstdio>

std::string QuoteLua(std::string_view text)
{
    std::string literal = "\"";
    char previous = 0;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The source is deciphered before it runs, and the marks of an enciphered section begin with two hyphens.
        const bool opensMark = character == '-' && previous == '-';
        // Bytes beyond ASCII too, so that a conversion of the source between GBK and UTF-8 cannot change them.
        if (byte < ' ' || byte > '~' || character == '"' || character == '\\' || opensMark) {
            char escape[sizeof "\\255"];
            std::snprintf(escape, sizeof escape, "\\%03u", byte);
            literal += escape;
        } else {
            literal += character;
        }
        previous = character;
    }
    return literal + '"';
}
