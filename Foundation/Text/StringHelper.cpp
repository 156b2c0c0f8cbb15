/*
 * Reads and prints decimal numbers, and splits, trims and replaces in text byte by byte, with no
 * state between calls. The number readers share LeadingNumber, which skips spaces, reads as many
 * digits as it can and settles overflow; each reader then fits the result to its own type.
 * Splitting into lists rests on stringSplit, and splitting in two on SplitAt.
 */
#include "Foundation/Text/StringHelper.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr size_t npos = std::string_view::npos;

void SplitAt(std::string_view text, size_t position, std::string* before, std::string* after)
{
    // Both are copied first, because an output may be the text.
    std::string head(text.substr(0, position));
    // Without the test, npos + 1 would wrap to 0 and the tail would be the whole text.
    std::string tail(position == npos ? std::string_view() : text.substr(position + 1));
    if (before)
        *before = std::move(head);
    if (after)
        *after = std::move(tail);
}

// Moves only the 26 ASCII letters, whatever the locale; bytes from 0x80 up stay as they are.
std::string ShiftLetters(std::string_view text, char fromA, char toA)
{
    constexpr int kLetters = 26;
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c < fromA + kLetters)
            c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

constexpr std::string_view kSpaces = " \t\n\v\f\r";

/// The digits of a leading number, with a minus sign when it has one: the spaces and a plus sign go.
std::string_view LeadingDigits(std::string_view text)
{
    const size_t start = text.find_first_not_of(kSpaces);
    if (start == npos)
        return {};
    text.remove_prefix(start);
    // from_chars takes a minus sign but no plus sign, so the plus is dropped here. In "+-5" it
    // stays, which makes from_chars fail and the number 0.
    if (text.starts_with('+') && !text.substr(1).starts_with('-'))
        text.remove_prefix(1);
    return text;
}

template <class T>
T LeadingNumber(std::string_view text)
{
    text = LeadingDigits(text);
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves `value` untouched on overflow, so the sign decides which limit is
    // returned.
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return error == std::errc() ? value : 0;
}

int64_t LeadingNumber(std::string_view text)
{
    return LeadingNumber<int64_t>(text);
}

}  // namespace

int StringHelper::stringToInt(std::string_view text)
{
    // Read as 64 bits and then clamped: "3000000000" gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(LeadingNumber(text), INT32_MIN, INT32_MAX));
}

uint32_t StringHelper::stringToUint(std::string_view text)
{
    // As strtoul with a 32-bit long: a minus sign wraps the value, a magnitude that does not fit saturates.
    constexpr int64_t kLargest = UINT32_MAX;
    const int64_t value = LeadingNumber(text);
    // "-1" gives 4294967295 and "-4294967295" gives 1, while "5000000000" and "-5000000000" both
    // give 4294967295.
    return static_cast<uint32_t>(value > kLargest || value < -kLargest ? kLargest : value);
}

uint64_t StringHelper::stringToUint64(std::string_view text)
{
    // As strtoull: a minus sign wraps the magnitude, which the scripts' signed 64-bit numbers rely on.
    const std::string_view digits = LeadingDigits(text);
    // LeadingNumber skips spaces and a plus sign again once the minus is cut off, so without this
    // test "- 5" and "-+5" would count as numbers.
    if (digits.starts_with('-') && (digits.size() < 2 || digits[1] < '0' || digits[1] > '9'))
        return 0;
    const uint64_t magnitude = LeadingNumber<uint64_t>(digits.starts_with('-') ? digits.substr(1) : digits);
    // "-1" gives 18446744073709551615. A magnitude of UINT64_MAX can also mean overflow, so it is
    // kept as the limit; negating it would give 1.
    return digits.starts_with('-') && magnitude != UINT64_MAX ? 0 - magnitude : magnitude;
}

std::string_view StringHelper::TrimSpaces(std::string_view text)
{
    const size_t start = text.find_first_not_of(kSpaces);
    if (start == npos)
        return {};
    return text.substr(start, text.find_last_not_of(kSpaces) - start + 1);
}

std::string StringHelper::intToString(int value)
{
    return std::to_string(value);
}

std::string StringHelper::uintToString(uint32_t value)
{
    return std::to_string(value);
}

std::string StringHelper::uint64ToString(uint64_t value)
{
    return std::to_string(value);
}

bool StringHelper::isNumber(std::string_view text)
{
    // So "12ab" passes, while "-1" and " 1" do not.
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

std::vector<std::string> StringHelper::stringSplit(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // Only the view moves forward. What is left after the last separator, even if empty, becomes
    // the final piece, so the result has at least one.
    for (size_t end; (end = text.find(separator)) != npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

void StringHelper::SplitStringBy(std::string_view text, std::vector<std::string>& pieces, char separator)
{
    // The test is needed because stringSplit turns an empty text into one empty piece.
    if (!text.empty())
        std::ranges::move(stringSplit(text, separator), std::back_inserter(pieces));
}

int StringHelper::split_by(std::string text, std::vector<std::string>& pieces, char separator, bool stripSpaces)
{
    if (stripSpaces)
        std::erase(text, ' ');
    pieces = stringSplit(text, separator);
    // back() is valid because stringSplit returns at least one piece. Just one empty piece goes:
    // "a,," keeps "a" and "", and an empty text counts 0.
    if (pieces.back().empty())
        pieces.pop_back();
    return static_cast<int>(pieces.size());
}

void StringHelper::split_of_first(std::string_view text, char separator, std::string* before, std::string* after)
{
    SplitAt(text, text.find(separator), before, after);
}

void StringHelper::split_of_last(std::string_view text, char separator, std::string* before, std::string* after)
{
    // For "a=b=c" and '=' this gives "a=b" and "c", where split_of_first gives "a" and "b=c".
    SplitAt(text, text.rfind(separator), before, after);
}

void StringHelper::erase_empty_str(std::vector<std::string>& texts)
{
    std::erase(texts, std::string());
}

int StringHelper::erase(std::string& text, char character)
{
    // Bytes from the first zero on are not searched; they move up to close the gap.
    const auto end = std::ranges::find(text, '\0');
    const auto keptEnd = std::remove(text.begin(), end, character);
    const auto removed = static_cast<int>(end - keptEnd);
    text.erase(keptEnd, end);
    return removed;
}

std::string StringHelper::StrToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

std::string StringHelper::StrToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

// An empty pattern is found in any replacement, so it too takes the one-pass route, which leaves
// the text alone.
std::string& StringHelper::replace_all(std::string& text, std::string_view pattern, std::string_view replacement)
{
    // Starting over would never end.
    if (replacement.find(pattern) != npos)
        return replace_all_distinct(text, pattern, replacement);
    // Finds matches that a replacement has just formed: removing "ab" from "aabb" leaves "ab" and
    // then nothing, where one pass would stop at "ab".
    for (size_t at; (at = text.find(pattern)) != npos;)
        text.replace(at, pattern.size(), replacement);
    return text;
}

std::string& StringHelper::replace_all_distinct(std::string& text, std::string_view pattern,
                                                std::string_view replacement)
{
    // An empty pattern matches at every position, so the loop below would not end.
    if (pattern.empty())
        return text;
    // Stepping over the inserted text keeps it from being searched: "a" to "aa" turns "aa" into
    // "aaaa".
    for (size_t at = 0; (at = text.find(pattern, at)) != npos; at += replacement.size())
        text.replace(at, pattern.size(), replacement);
    return text;
}

std::string& StringHelper::trim_left(std::string& text, std::string_view characters)
{
    // When the text holds nothing but `characters`, the search gives npos, and erasing that many
    // bytes empties it.
    return text.erase(0, text.find_first_not_of(characters));
}

std::string& StringHelper::trim_right(std::string& text, std::string_view characters)
{
    const size_t last = text.find_last_not_of(characters);
    return text.erase(last == npos ? 0 : last + 1);
}

std::string& StringHelper::trim(std::string& text, std::string_view characters)
{
    return trim_right(trim_left(text, characters), characters);
}

std::string StringHelper::WithClosingSlash(std::string text)
{
    if (!text.empty() && text.back() != '/')
        text += '/';
    return text;
}
