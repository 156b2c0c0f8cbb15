#include "Foundation/Drawing/IRDFont.h"

#include "Foundation/Text/Gbk.h"

int IRDFont::MeasureGbk(std::string_view text) const
{
    int wide = 0;
    int narrow = 0;
    for (const std::string_view character : GbkChars(text))
        ++(IsGbkLeadByte(character.front()) ? wide : narrow);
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
