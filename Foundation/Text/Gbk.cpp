/*
 * Walks GBK text one character at a time by the size that GbkCharAt reports, so that a trail byte
 * is not mistaken for a character of its own. Counting, cutting, searching and the character check
 * rest on that step, and splitting rests on GbkFind. The walk is right only when it starts where a
 * character starts. The cutting functions return views into the caller's text, while GbkSplit
 * copies its pieces.
 */
#include "Foundation/Text/Gbk.h"

#include "Foundation/Text/StringHelper.h"

#include <cctype>

std::string Gbk(std::string_view utf8)
{
    return StringHelper::convertUTF8ToGBK(utf8);
}

size_t GbkCharCount(std::string_view text)
{
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += GbkCharAt(text, at).size())
        ++count;
    return count;
}

std::string_view GbkFirstChars(std::string_view text, size_t count)
{
    size_t end = 0;
    // Stops when the text runs out, so a count beyond its length gives the whole text.
    for (; count > 0 && end < text.size(); --count)
        end += GbkCharAt(text, end).size();
    return text.substr(0, end);
}

std::string_view GbkPrefix(std::string_view text, size_t maxBytes)
{
    size_t end = 0;
    for (const std::string_view character : GbkChars(text)) {
        // With a limit of 3 and two two-byte characters, the first brings `end` to 2 and the
        // second would make 4, so 2 bytes come back.
        if (end + character.size() > maxBytes)
            break;
        end += character.size();
    }
    return text.substr(0, end);
}

size_t GbkFind(std::string_view text, std::string_view pattern, size_t from)
{
    for (size_t at = from; at < text.size(); at += GbkCharAt(text, at).size()) {
        // In the bytes 81 7C 7C a search for '|' (7C) finds position 2, because the 7C at 1 is a
        // trail byte and is stepped over.
        if (text.substr(at).starts_with(pattern))
            return at;
    }
    return std::string_view::npos;
}

size_t GbkFind(std::string_view text, char character, size_t from)
{
    return GbkFind(text, std::string_view(&character, 1), from);
}

std::vector<std::string> GbkSplit(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    for (size_t end; (end = GbkFind(text, separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

namespace {

bool IsChinese(std::string_view character)
{
    if (character.size() != 2)
        return false;
    const auto lead = static_cast<unsigned char>(character[0]);
    const auto trail = static_cast<unsigned char>(character[1]);
    // 7F lies inside the trail ranges of `above` and `below`, but no GBK character ends in it.
    if (trail == 0x7F)
        return false;
    // The rows of GBK that hold Chinese characters: GB2312's, and GBK's own above and below them. The rest are
    // punctuation, symbols, other scripts and the rows left to users.
    const bool gb2312 = lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
    const bool above = lead >= 0x81 && lead <= 0xA0 && trail >= 0x40 && trail <= 0xFE;
    const bool below = lead >= 0xAA && lead <= 0xFE && trail >= 0x40 && trail <= 0xA0;
    return gb2312 || above || below;
}

}  // namespace

bool GbkIsLettersDigitsAndChinese(std::string_view text)
{
    for (const std::string_view character : GbkChars(text)) {
        // The bound of 0x80 keeps out a lone lead byte at the end of the text, whatever the locale
        // makes of it in isalnum.
        const auto first = static_cast<unsigned char>(character[0]);
        const bool plain = character.size() == 1 && first < 0x80 && std::isalnum(first);
        if (!plain && !IsChinese(character))
            return false;
    }
    return true;
}
