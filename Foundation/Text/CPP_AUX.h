// Values to and from text as settings files and scripts write them, random numbers, and small text chores.
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace CPP_AUX {

/// Decimal, or the bit pattern in lower-case hexadecimal without a prefix.
template <std::integral T>
std::string AllToStr(T value, bool hex = false)
{
    if (!hex)
        return std::to_string(value);
    char digits[2 * sizeof(T)];
    return {digits, std::to_chars(digits, digits + sizeof digits, static_cast<std::make_unsigned_t<T>>(value), 16).ptr};
}

/// At most six significant digits and no trailing zeros.
template <std::floating_point T>
std::string AllToStr(T value, bool /*hex*/ = false)
{
    char digits[32];
    return {digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6).ptr};
}

/// The leading number: 0 when there is none, the nearest limit when it is out of range.
/// An int is read as hexadecimal when an x or X occurs anywhere. A bool is true for "true" in any case and spacing.
template <class T>
T StrToAll(std::string_view text);
template <>
bool StrToAll<bool>(std::string_view text);

/// Appends every piece, the one after a final separator too; an empty text appends nothing.
void SplitStringBy(std::string_view text, std::vector<std::string>& pieces, char separator);
void remove_char(std::string& text, char character);
void trans_tolower(std::string& text);
/// What follows the last slash or backslash; empty for a bare name.
std::string ExtractFileName(std::string_view path);
/// The value as a signed number, valid until this thread's next call.
const char* ConvertNumToString(unsigned value);

/// From 0 to n - 1; 0 when n is 0. The generator is seeded once per process.
int GetRandomINTNum(int n);
unsigned GetRandomUINTNum(int n);
/// From min to min + span - 1: the second argument is not a maximum.
int GetRandomMinMax(int min, int span);

}  // namespace CPP_AUX
