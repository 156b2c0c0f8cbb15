// Numbers to and from text, GBK to and from UTF-8, splitting and trimming. Safe on any thread.
// Splitting and replacing go byte by byte; for a separator that can be a GBK trail byte, see Gbk.h.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StringHelper {
public:
    /// The whole text, spaces around it aside, as a decimal number that fits a T; nothing when it is not one. The
    /// caller says what a text that is no number does.
    template <std::integral T>
    static std::optional<T> ParseNumber(std::string_view text)
    {
        text = TrimSpaces(text);
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return value;
    }
    static std::string_view TrimSpaces(std::string_view text);

    /// The leading decimal number, after spaces and a sign; 0 when there is none, the nearest limit when it is too
    /// large. For a text that must be a number, use ParseNumber.
    static int stringToInt(std::string_view text);
    static uint32_t stringToUint(std::string_view text);
    /// A minus sign wraps the value, as for stringToUint.
    static uint64_t stringToUint64(std::string_view text);
    static std::string intToString(int value);
    static std::string uintToString(uint32_t value);
    static std::string uint64ToString(uint64_t value);
    /// Looks at the first byte only.
    static bool isNumber(std::string_view text);

    /// Well formed and free of four-byte characters.
    static bool isUTF8(std::string_view text);
    /// A text that passes isUTF8 comes back unchanged unless forced. Conversion stops at the first bad sequence.
    static std::string convertGBKToUTF8(std::string_view text, bool force = false);
    /// A text that fails isUTF8 is taken to be GBK already unless forced. Conversion stops at a character that GBK
    /// lacks.
    static std::string convertUTF8ToGBK(std::string_view text, bool force = false);
    /// The UTF-16 side begins with a byte-order mark.
    static std::string convertUTF8ToUTF16(std::string_view text);
    static std::string convertUTF16ToUTF8(std::string_view text);
    /// Appends one text per UTF-8 character, and in the second form each one's byte length.
    static void Utf8ToCharset(std::string_view text, std::vector<std::string>& characters);
    static void Utf8ToCharset(std::string_view text, std::vector<std::string>& characters, std::vector<int>& lengths);

    /// "a,,b," gives "a", "", "b" and ""; an empty text gives one empty piece.
    static std::vector<std::string> stringSplit(std::string_view text, char separator);
    /// Appends the pieces of stringSplit; an empty text appends nothing.
    static void SplitStringBy(std::string_view text, std::vector<std::string>& pieces, char separator);
    /// Replaces the pieces and counts them. A final separator opens no piece: "a,,b," gives "a", "" and "b".
    static int split_by(std::string text, std::vector<std::string>& pieces, char separator, bool stripSpaces = false);
    /// Without a separator, `before` gets the whole text. Either output may be null, or the text itself.
    static void split_of_first(std::string_view text, char separator, std::string* before, std::string* after);
    static void split_of_last(std::string_view text, char separator, std::string* before, std::string* after);
    static void erase_empty_str(std::vector<std::string>& texts);

    /// Removes the character up to the first zero byte, and tells how often.
    static int erase(std::string& text, char character);
    static std::string StrToUpper(std::string_view text);
    static std::string StrToLower(std::string_view text);
    /// Searches from the start again after each replacement, until none is left.
    static std::string& replace_all(std::string& text, std::string_view pattern, std::string_view replacement);
    /// One pass from left to right.
    static std::string& replace_all_distinct(std::string& text, std::string_view pattern, std::string_view replacement);
    static std::string& trim_left(std::string& text, std::string_view characters);
    static std::string& trim_right(std::string& text, std::string_view characters);
    static std::string& trim(std::string& text, std::string_view characters);
    /// A folder or a web base, to which names are joined: a slash is added unless it ends in one. An empty text stays
    /// empty.
    static std::string WithClosingSlash(std::string text);
};
