/*
 * Text is converted to numbers by stream extraction, and several of the text chores pass straight
 * on to StringHelper. The random functions all draw through GetRandomINTNum, which seeds the
 * shared generator before the first draw.
 */
#include "Foundation/Text/CPP_AUX.h"

#include "Foundation/Text/StringHelper.h"

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <sstream>

namespace CPP_AUX {

template <class T>
T StrToAll(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    // Only int changes base: "0x1F" gives 31 as an int but 0 as an unsigned, where reading stops
    // at the x.
    if (std::is_same_v<T, int> && text.find_first_of("xX") != std::string_view::npos)
        stream >> std::hex;
    T value = 0;
    stream >> value;
    return value;
}

// The template's body is visible only in this source, so a type missing from this list fails at
// link time.
template short StrToAll(std::string_view);
template unsigned short StrToAll(std::string_view);
template int StrToAll(std::string_view);
template unsigned StrToAll(std::string_view);
template long StrToAll(std::string_view);
template unsigned long StrToAll(std::string_view);
template long long StrToAll(std::string_view);
template unsigned long long StrToAll(std::string_view);
template float StrToAll(std::string_view);
template double StrToAll(std::string_view);

template <>
bool StrToAll<bool>(std::string_view text)
{
    std::string word = StringHelper::StrToLower(text);
    // Spaces go wherever they stand, so " Tr ue" is true as well; tabs stay and make it false.
    remove_char(word, ' ');
    return word == "true";
}

void SplitStringBy(std::string_view text, std::vector<std::string>& pieces, char separator)
{
    StringHelper::SplitStringBy(text, pieces, separator);
}

void remove_char(std::string& text, char character)
{
    std::erase(text, character);
}

void trans_tolower(std::string& text)
{
    text = StringHelper::StrToLower(text);
}

std::string ExtractFileName(std::string_view path)
{
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? std::string() : std::string(path.substr(separator + 1));
}

const char* ConvertNumToString(unsigned value)
{
    // Keeps the characters alive after the return, with one buffer per thread so that threads do
    // not overwrite each other's text.
    thread_local std::string text;
    text = std::to_string(static_cast<int>(value));
    return text.c_str();
}

int GetRandomINTNum(int n)
{
    static std::once_flag seeded;
    std::call_once(seeded, [] { srand48(std::time(nullptr)); });
    // The test for 0 avoids a division by zero.
    return n == 0 ? 0 : static_cast<int>(lrand48() % n);
}

unsigned GetRandomUINTNum(int n)
{
    return static_cast<unsigned>(GetRandomINTNum(n));
}

int GetRandomMinMax(int min, int span)
{
    // The sum is unsigned, and the cast restores a negative result: -5 with a draw of 2 gives -3.
    return static_cast<int>(min + GetRandomUINTNum(span));
}

}  // namespace CPP_AUX
