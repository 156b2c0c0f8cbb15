/*
 * FormatList copies plain text and, at each percent sign, lets a copy of its Reader try to take a
 * whole conversion. If that succeeds, the argument is appended and the copy becomes the reader; if
 * not, the percent sign stays as text. The caller's format never reaches the C library: snprintf
 * gets one rebuilt for the value's real type.
 */
#include "Foundation/Text/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

using Kind = FormatArg::Kind;

constexpr int kMaxField = 1024;  // of a width, and of a number's precision
constexpr int kNoPrecision = -1;

bool IsOneOf(char character, std::string_view set)
{
    return set.find(character) != std::string_view::npos;
}

// One parsed conversion. The flags only refer to text held elsewhere, so it must not outlive the
// format.
struct Conversion {
    std::string_view flags;
    int width = 0;  // negative to pad on the right
    int precision = kNoPrecision;
    bool isLongLong = false;
    char letter = 0;
    size_t position = 0;  // from 1, as in "%2$s", so that a translated format can reorder; 0 takes the next argument
};

/// Reads what follows a percent sign, and hands out the arguments in turn.
struct Reader {
    std::string_view format;
    std::span<const FormatArg> arguments;  // those not yet taken
    // Stays whole while `arguments` shrinks, so that a position can be checked against the full
    // count.
    std::span<const FormatArg> all;

    bool Skip(std::string_view prefix)
    {
        const bool found = format.starts_with(prefix);
        format.remove_prefix(found ? prefix.size() : 0);
        return found;
    }

    std::string_view TakeRun(std::string_view set)
    {
        const std::string_view run = format.substr(0, format.find_first_not_of(set));
        format.remove_prefix(run.size());
        return run;
    }

    // Needs at least one argument left; callers check that first.
    const FormatArg& TakeArgument()
    {
        const FormatArg& argument = arguments.front();
        arguments = arguments.subspan(1);
        return argument;
    }

    int TakeNumber()
    {
        // A star takes the next argument, and a negative one stays negative. With none left the
        // star is not skipped, and TakeConversion then refuses it as a letter.
        if (!arguments.empty() && Skip("*"))
            return static_cast<int>(TakeArgument().bits);
        int64_t number = 0;
        // Stopping at INT32_MAX after each digit keeps a long run of digits from overflowing. No
        // digits give 0, so "%.f" has precision 0.
        for (const char digit : TakeRun("0123456789"))
            number = std::min<int64_t>(number * 10 + (digit - '0'), INT32_MAX);
        return static_cast<int>(number);
    }

    std::optional<Conversion> TakeConversion()
    {
        Conversion conversion;
        bool named = false;
        // Looks ahead without taking anything, because digits may also be a width: "%12d" has
        // width 12, while "%2$s" names argument 2.
        if (const size_t dollar = format.find_first_not_of("0123456789");
            dollar > 0 && dollar < format.size() && format[dollar] == '$') {
            conversion.position = static_cast<size_t>(TakeNumber());
            Skip("$");
            named = true;
        }
        // Flags come before the width, so "%05d" yields the flag 0 and the width 5.
        conversion.flags = TakeRun("-+ #0");
        conversion.width = std::clamp(TakeNumber(), -kMaxField, kMaxField);
        // A star can supply a negative precision, which counts as none.
        if (Skip("."))
            conversion.precision = std::max(TakeNumber(), kNoPrecision);
        // Other modifiers are skipped without effect. With "ll" or "I64", an int of -1 given to %u
        // prints as 18446744073709551615 instead of 4294967295.
        conversion.isLongLong = Skip("I64") || TakeRun("hlLjzt") == "ll";
        // Positions count from 1: "%0$s" names no argument.
        const bool hasArgument =
            named ? conversion.position >= 1 && conversion.position <= all.size() : !arguments.empty();
        // Tested after the stars have taken theirs: "%*d" with a single argument has none left for
        // the d and is refused.
        if (format.empty() || !hasArgument || !IsOneOf(format.front(), "diuoxXcspfFeEgG"))
            return std::nullopt;
        conversion.letter = format.front();
        format.remove_prefix(1);
        return conversion;
    }
};

void AppendPadded(std::string& out, const Conversion& conversion, std::string_view text)
{
    const size_t width = std::abs(conversion.width);
    // Taking the smaller value first keeps the unsigned subtraction from wrapping: a 5-byte text
    // in a width of 3 gets no padding. Widths count bytes.
    const size_t padding = width - std::min(width, text.size());
    const bool padsRight = conversion.width < 0 || IsOneOf('-', conversion.flags);
    out.append(padsRight ? 0 : padding, ' ').append(text).append(padsRight ? padding : 0, ' ');
}

/// The C library does the digits, from a format that is rebuilt here to match the value's type.
template <class T>
void AppendNumber(std::string& out, const Conversion& conversion, char letter, T value)
{
    // Width and precision always go in through stars, so "%+5.2f" becomes "%+*.*f" with 5 and 2. A
    // precision of -1 means none to the C library.
    std::string format = "%";
    format.append(conversion.flags).append(std::is_integral_v<T> ? "*.*ll" : "*.*").push_back(letter);
    // Large enough for the longest real: 309 digits, a sign, a point and 1024 decimals make 1335
    // characters.
    char digits[2 * kMaxField];
    const int precision = std::min(conversion.precision, kMaxField);
    const int length = std::snprintf(digits, sizeof digits, format.c_str(), conversion.width, precision, value);
    // snprintf returns a negative number on failure and the untruncated length otherwise, so the
    // clamp limits the copy to what the buffer can hold.
    out.append(digits, std::clamp<int>(length, 0, sizeof digits - 1));
}

double AsReal(const FormatArg& argument)
{
    if (argument.kind == Kind::Real)
        return argument.real;
    // The bits of a signed argument must be read as signed first, or -1 would become about 1.8e19.
    return argument.kind == Kind::Signed ? static_cast<double>(static_cast<int64_t>(argument.bits))
                                         : static_cast<double>(argument.bits);
}

void AppendInteger(std::string& out, const Conversion& conversion, char letter, const FormatArg& argument)
{
    constexpr double kInt64Range = 9e18;
    const bool isReal = argument.kind == Kind::Real;
    const bool isWide = argument.isWide || conversion.isLongLong || isReal;
    uint64_t bits = argument.bits;
    // A cast from a real outside the 64-bit range is undefined, so such values, and NaN, keep the
    // bits at 0. Within it the fraction is cut: 3.9 given to %d prints 3.
    if (isReal && std::abs(argument.real) < kInt64Range)
        bits = static_cast<uint64_t>(static_cast<int64_t>(argument.real));

    // Narrowing to 32 bits lets the letter decide the sign: an unsigned 4294967295 prints as -1
    // with %d, and an int of -1 as 4294967295 with %u.
    if (IsOneOf(letter, "di"))
        AppendNumber<long long>(out, conversion, letter,
                                isWide ? static_cast<int64_t>(bits) : static_cast<int32_t>(bits));
    else
        AppendNumber<unsigned long long>(out, conversion, letter, isWide ? bits : static_cast<uint32_t>(bits));
}

/// The conversion that shows a number as it is.
char OwnLetter(Kind kind)
{
    switch (kind) {
    case Kind::Signed:
        return 'd';
    case Kind::Real:
        return 'g';
    case Kind::Pointer:
        return 'p';
    default:
        return 'u';
    }
}

void AppendArgument(std::string& out, Conversion conversion, const FormatArg& argument)
{
    // A text is printed as text whatever the letter, but only %s lets the precision cut it: "%.3s"
    // turns "abcdef" into "abc", and "%.3d" leaves it whole.
    if (argument.kind == Kind::Text) {
        const bool isCut = conversion.letter == 's' && conversion.precision != kNoPrecision;
        return AppendPadded(out, conversion, isCut ? argument.text.substr(0, conversion.precision) : argument.text);
    }
    const char letter = conversion.letter == 's' ? OwnLetter(argument.kind) : conversion.letter;
    if (letter == 'c') {
        AppendPadded(out, conversion, std::string(1, static_cast<char>(argument.bits)));
    } else if (letter == 'p') {
        // Replaces the given flags with the one that adds the 0x prefix; a null pointer prints as
        // a plain 0.
        conversion.flags = "#";
        AppendInteger(out, conversion, 'x', argument);
    } else if (IsOneOf(letter, "fFeEgG")) {
        AppendNumber(out, conversion, letter, AsReal(argument));
    } else {
        AppendInteger(out, conversion, letter, argument);
    }
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> arguments)
{
    std::string out;
    Reader reader{format, arguments, arguments};
    for (size_t percent; (percent = reader.format.find('%')) != std::string_view::npos;) {
        out.append(reader.format.substr(0, percent));
        reader.format.remove_prefix(percent + 1);
        // A refused conversion may already have taken characters and star arguments; working on a
        // copy leaves the reader as it was.
        Reader attempt = reader;
        if (const auto conversion = attempt.TakeConversion()) {
            const size_t position = conversion->position;
            // A named position takes nothing from the sequence, so in "%2$s %s" the second
            // conversion gets the first argument.
            AppendArgument(out, *conversion, position == 0 ? attempt.TakeArgument() : arguments[position - 1]);
            reader = attempt;
        } else {
            out.push_back('%');
            // "%%" thus prints one percent sign, while the rest of a refused conversion follows as
            // plain text.
            reader.Skip("%");
        }
    }
    out.append(reader.format);
    return out;
}
