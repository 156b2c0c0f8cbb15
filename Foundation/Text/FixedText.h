// Texts in fixed character arrays, as records and messages hold them, and texts behind pointers that may be null.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

/// The text of an array: up to its first zero byte, or all of it when it has none.
constexpr std::string_view TextOf(std::span<const char> array)
{
    const std::string_view all(array.data(), array.size());
    return all.substr(0, all.find('\0'));
}

/// Copies the bytes that fit before a terminator and clears the rest of the array.
/// To keep GBK characters whole, pass `GbkPrefix(text, size - 1)`.
constexpr void CopyText(std::span<char> array, std::string_view text)
{
    if (array.empty())
        return;
    const size_t length = std::min(text.size(), array.size() - 1);
    std::fill(std::copy_n(text.begin(), length, array.begin()), array.end(), '\0');
}

constexpr std::string_view TextOrEmpty(const char* text)
{
    return text ? text : "";
}
