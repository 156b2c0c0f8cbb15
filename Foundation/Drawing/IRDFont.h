// One font of the font table. Text widths are arithmetic: a two-byte character is FontWidth wide, any other half that.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct IRDFont {
    std::string FontUseName;  ///< What windows and scripts call it: "system".
    std::string FontName;     ///< The font file.
    int32_t FontType = 0;
    int32_t FontWidth = 0;  ///< Also the size that text is drawn at.
    int32_t FontHeight = 0;
    int32_t FontGrow = 0;
    int32_t UseMono = 0;
    int32_t FontDistance = 0;
    int32_t WordWrap = 0;  ///< Rich text breaks its lines between words, for languages that part them with blanks.

    void SetFontDistance(int32_t distance) { FontDistance = distance; }

    /// The width in pixels of a GBK text.
    int MeasureGbk(std::string_view text) const;
};

/// Splits a GBK text into the longest head that is at most `width` pixels wide and the rest; a two-byte character is
/// never split. Both come back empty without a font. `text` may be a view of either output.
void RDCutString(const IRDFont* font, std::string_view text, int width, std::string& fitted, std::string& rest);
/// As RDCutString, but a word that the cut would split goes to the rest, and a blank at the cut stays with the head.
/// At the start of a line a word that is too long for it is split all the same.
void RDCutWords(const IRDFont* font, std::string_view text, int width, bool startsLine, std::string& fitted,
                std::string& rest);
