#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The number that the whole text spells in decimal; nothing for any other text, or one out of range.
template <class T>
std::optional<T> ParseMarkupNumber(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// One parsed control code of the markup: #NAME<KEY:value,KEY:value>#. Texts are GBK.
struct RichEditScripData {
    std::string name;
    std::map<std::string, std::string, std::less<>> params;

    bool Has(std::string_view key) const { return params.contains(key); }

    /// Empty for a missing key.
    std::string Text(std::string_view key) const
    {
        const auto found = params.find(key);
        return found != params.end() ? found->second : std::string();
    }

    /// Nothing for a missing key, and for a value that is not a number.
    template <class T = int>
    std::optional<T> Number(std::string_view key) const
    {
        return ParseMarkupNumber<T>(Text(key));
    }

    bool operator==(const RichEditScripData&) const = default;
};
