// The checked formatter: printf-style formats, also those that come from tables, with arguments that know their types.
//
// No format can crash it. A conversion that is unknown or has no argument left is copied as it stands; spare arguments
// are ignored; a number given to %s prints as that number, and a text given to %d as that text. Length modifiers are
// not needed: a 64-bit argument keeps all its bits, while %d and %u decide the sign. "%2$s" takes the second argument,
// so that a translated format can order them otherwise.
#pragma once

#include "Foundation/Text/FixedText.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

/// One argument of Format. It only refers to a text, so it must not outlive the call.
struct FormatArg {
    enum class Kind : uint8_t { Signed, Unsigned, Real, Text, Pointer };

    template <class T>
    FormatArg(const T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            *this = FormatArg(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T>) {
            kind = std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned;
            isWide = sizeof(T) > sizeof(uint32_t);
            bits = static_cast<uint64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            kind = Kind::Real;
            real = value;
        } else if constexpr (std::is_bounded_array_v<T>) {
            text = TextOf(value);
        } else if constexpr (std::is_convertible_v<const T&, const char*>) {
            text = TextOrEmpty(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            text = value;
        } else if constexpr (std::is_pointer_v<T>) {
            kind = Kind::Pointer;
            isWide = true;
            bits = reinterpret_cast<uintptr_t>(value);
        } else {
            text = TextOf(value);
        }
    }

    Kind kind = Kind::Text;
    bool isWide = false;
    uint64_t bits = 0;
    double real = 0;
    std::string_view text;
};

/// For callers that collect their arguments at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments)
{
    const std::initializer_list<FormatArg> list = {FormatArg(arguments)...};
    return FormatList(format, list);
}
