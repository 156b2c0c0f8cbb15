#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The built-in GBK texts of the game server's result codes.
class CErrInfo {
public:
    struct Entry {
        const char* text = nullptr;  // null for a code that the server does not use
        int32_t code = 0;
    };

    /// Indexed by code; filled by the one instance before main() and read-only afterwards.
    static std::array<Entry, 3613> m_arryErrInfo;

    CErrInfo();

    /// Empty, never null, for a code without a text.
    static const char* GetText(int64_t code);
    /// The text of the code as the content's text tables word it, in GBK; empty for a code without a text.
    static std::string GetWording(int64_t code);
};

extern const CErrInfo g_oErrInfo;
