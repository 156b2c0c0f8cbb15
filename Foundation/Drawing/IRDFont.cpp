/*
 * Cuts GBK text to a pixel width by arithmetic alone, without touching a glyph. RDCutString walks
 * the text character by character, spending the width through MeasureGbk, and RDCutWords then
 * moves that cut back to a word boundary. Both hand back two pieces that together make up the
 * whole text, unless there is no font.
 */
#include "Foundation/Drawing/IRDFont.h"

#include "Foundation/Text/Gbk.h"

int IRDFont::MeasureGbk(std::string_view text) const
{
    int wide = 0;
    int narrow = 0;
    for (const std::string_view character : GbkChars(text))
        ++(IsGbkLeadByte(character.front()) ? wide : narrow);
    // Multiplies before halving, so an odd width loses at most half a pixel over the whole text:
    // width 15 and three narrow characters give 45 / 2 = 22.
    return FontWidth * wide + FontWidth * narrow / 2;
}

void RDCutString(const IRDFont* font, std::string_view text, int width, std::string& fitted, std::string& rest)
{
    if (!font) {
        fitted.clear();
        rest.clear();
        return;
    }
    size_t length = 0;
    for (const std::string_view character : GbkChars(text)) {
        const int characterWidth = font->MeasureGbk(character);
        // With FontWidth 16 and width 40, "abcdef" spends 8 a character and stops after "abcde".
        if (characterWidth > width)
            break;
        width -= characterWidth;
        length += character.size();
    }
    // Both pieces are copied before either output changes, since the text may lie in one of them.
    std::string head(text.substr(0, length));
    rest = std::string(text.substr(length));
    fitted = std::move(head);
}

void RDCutWords(const IRDFont* font, std::string_view text, int width, bool startsLine, std::string& fitted,
                std::string& rest)
{
    RDCutString(font, text, width, fitted, rest);
    // Nothing was left over, or the rest opens with a two-byte character, before which a line may
    // break anyway.
    if (rest.empty() || IsGbkLeadByte(rest.front()))
        return;
    if (rest.front() == ' ') {
        fitted += ' ';
        rest.erase(0, 1);
        return;
    }
    size_t length = 0;
    size_t wordStart = 0;
    for (const std::string_view character : GbkChars(fitted)) {
        length += character.size();
        // A word starts after a blank or a two-byte character: "ab cd" cut before "ef" gives
        // wordStart 3, so "cd" joins "ef" in the rest.
        if (character == " " || IsGbkLeadByte(character.front()))
            wordStart = length;
    }
    // Moving the whole head to the rest here would leave the line empty, and a caller that loops
    // over the rest would never get further.
    if (wordStart == 0 && startsLine)
        return;
    rest.insert(0, fitted, wordStart);
    fitted.resize(wordStart);
}
