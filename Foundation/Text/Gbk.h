// GBK literals, and the one way to walk, search and cut GBK text.
// A byte of 0x80 or more opens a two-byte character, whose second byte can look like a letter, a backslash or '|'.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

/// The GBK form of a UTF-8 source literal: `name == Gbk("成就")`.
std::string Gbk(std::string_view utf8);

constexpr bool IsGbkLeadByte(char byte)
{
    return static_cast<unsigned char>(byte) >= 0x80;
}

/// The character that starts at byte `position`: two bytes, one (also a lead byte that ends the text), or none.
constexpr std::string_view GbkCharAt(std::string_view text, size_t position)
{
    return position < text.size() ? text.substr(position, IsGbkLeadByte(text[position]) ? 2 : 1) : std::string_view();
}

/// `for (std::string_view character : GbkChars(text))`; the text must outlive the loop.
class GbkChars {
public:
    explicit GbkChars(std::string_view text) : m_rest(text) {}

    GbkChars begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    std::string_view operator*() const { return GbkCharAt(m_rest, 0); }
    void operator++() { m_rest.remove_prefix((**this).size()); }
    bool operator==(std::default_sentinel_t) const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

size_t GbkCharCount(std::string_view text);
/// The first `count` characters.
std::string_view GbkFirstChars(std::string_view text, size_t count);
/// The longest beginning of at most `maxBytes` bytes that splits no character.
std::string_view GbkPrefix(std::string_view text, size_t maxBytes);

/// The byte position of the first match that begins a character, or npos. `from` must begin a character too.
size_t GbkFind(std::string_view text, std::string_view pattern, size_t from = 0);
size_t GbkFind(std::string_view text, char character, size_t from = 0);
/// Whether every character is an ASCII letter or digit or a Chinese character, as a name must be; true for "".
bool GbkIsLettersDigitsAndChinese(std::string_view text);
/// Every piece between separators, empty ones and the last one too; an empty text gives none.
std::vector<std::string> GbkSplit(std::string_view text, char separator);
