/*
 * Turns text into textured rectangles once, when the text, font or outline width changes, and
 * draws them from then on. LayOut measures the text and has AddGlyphs place the characters,
 * grouped in runs that need one draw call each. Draw uses that layout as it is, or under an even
 * scale a second one made with a font of the size shown. The content size comes from the first
 * alone, so scaling a parent does not alter it.
 */
#include "Platform/Engine/Label.h"

#include "Platform/Engine/Counters.h"
#include "Platform/Engine/Font.h"
#include "Platform/Engine/Renderer.h"
#include "Platform/Engine/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int kMaxOutlineWidth = 8;

/// Unscaled text is sharp only on whole pixels.
Transform Snapped(Transform t)
{
    // Rounds to the nearest pixel, so 10.4 becomes 10 and 10.5 becomes 11. Any scaling or turning
    // leaves the map untouched.
    if (t.a == 1 && t.d == 1 && t.b == 0 && t.c == 0) {
        t.tx = std::floor(t.tx + 0.5f);
        t.ty = std::floor(t.ty + 0.5f);
    }
    return t;
}

/// The factor of a map that scales both axes alike without turning or mirroring; 0 for any other.
float EvenScaleOf(const Transform& t)
{
    constexpr float kTolerance = 1e-4f;
    // The tolerance is relative to the scale, so rounding errors from multiplied parent transforms
    // do not make an even scale look uneven.
    const bool even = t.a > 0 && std::abs(t.a - t.d) <= kTolerance * t.a && std::abs(t.b) <= kTolerance * t.a &&
                      std::abs(t.c) <= kTolerance * t.a;
    return even ? t.a : 0;
}

}  // namespace

Label::Label(std::string_view text, std::string_view fontFile, int size)
    : m_text(text), m_fontFile(fontFile), m_font(&Font::Get(fontFile, size))
{
    SetAnchor({0.5f, 0.5f});
    LayOut();
}

void Label::SetText(std::string_view text)
{
    if (m_text == text)
        return;
    m_text = text;
    LayOut();
}

void Label::SetFont(std::string_view fontFile, int size)
{
    Font* font = &Font::Get(fontFile, size);
    m_fontFile = fontFile;
    if (std::exchange(m_font, font) != font)
        LayOut();
}

int Label::GetFontSize() const
{
    return m_font->GetSize();
}

void Label::SetOutline(Color color, int width)
{
    m_outlineColor = color;
    width = std::clamp(width, 0, kMaxOutlineWidth);
    // The colour is applied while drawing, so only a new width needs a layout.
    if (std::exchange(m_outlineWidth, width) != width)
        LayOut();
}

void Label::LayOut()
{
    ++GetCounters().textLayouts;
    // Marks the scaled layout as stale. Draw never asks for a size below 1, so 0 matches none and
    // the next scaled draw lays the text out again.
    m_shownSize = 0;
    SetContentSize(LayOut(*m_font, m_outlineWidth, m_glyphs));
}

Size Label::LayOut(Font& font, int outlineWidth, Glyphs& glyphs) const
{
    glyphs.rects.clear();
    glyphs.runs.clear();
    if (m_text.empty())
        return {};
    // Two lines of height 20 with an outline of 1 give 2 * 20 + 2 = 42. With an ascent of 15 the
    // first baseline is at 42 - 1 - 15 = 26, and the second at 6, as y grows upwards.
    const int height = (std::ranges::count(m_text, '\n') + 1) * font.GetLineHeight() + 2 * outlineWidth;
    const float firstBaseline = height - outlineWidth - font.GetAscent();
    // Every outline goes first, so that none covers its neighbour's face.
    if (outlineWidth > 0)
        AddGlyphs(font, outlineWidth, outlineWidth, firstBaseline, glyphs);
    const float width = AddGlyphs(font, 0, outlineWidth, firstBaseline, glyphs);
    return {std::ceil(width) + 2 * outlineWidth, static_cast<float>(height)};
}

/// Returns the width of the longest line.
float Label::AddGlyphs(Font& font, int outlineWidth, int outlineInset, float firstBaseline, Glyphs& glyphs) const
{
    const bool isOutline = outlineWidth > 0;
    Vec2 pen{0, firstBaseline};
    float longest = 0;
    for (std::string_view rest = m_text; !rest.empty();) {
        const char32_t character = TakeCodePoint(rest);
        if (character == '\n')
            pen = {0, pen.y - font.GetLineHeight()};
        // Also catches the line feed handled above, which moves the pen but has no glyph.
        if (character < ' ')
            continue;
        const Glyph& glyph = font.GetGlyph(character, outlineWidth);
        if (glyph.page) {
            // Only the drawn position is rounded down. The pen keeps its fraction, so the rounding
            // does not add up along a line.
            const float x = std::floor(pen.x) + outlineInset;
            TexturedRect& rect = glyphs.rects.emplace_back(glyph.rect);
            rect.left += x;
            rect.right += x;
            rect.bottom += pen.y;
            rect.top += pen.y;
            if (glyphs.runs.empty() || glyphs.runs.back().page != glyph.page ||
                glyphs.runs.back().isOutline != isOutline)
                glyphs.runs.push_back({glyph.page, isOutline, 0});
            ++glyphs.runs.back().count;
        }
        pen.x += glyph.advance;
        longest = std::max(longest, pen.x);
    }
    return longest;
}

void Label::Draw(Renderer& renderer, const Transform& toScreen, Color tint)
{
    // Most text is drawn unscaled, which needs no measuring of the scale.
    if (toScreen.a == 1 && toScreen.d == 1 && toScreen.b == 0 && toScreen.c == 0)
        return DrawGlyphs(renderer, m_glyphs, Snapped(toScreen), tint);
    const float scale = EvenScaleOf(toScreen);
    const int size = m_font->GetSize();
    const int shownSize = std::max(1, static_cast<int>(std::lround(size * scale)));
    // A turned, mirrored or uneven map gives 0 and stretches the original glyphs, as no font size
    // would fit it.
    if (scale == 0 || scale == 1 || shownSize == size)
        return DrawGlyphs(renderer, m_glyphs, Snapped(toScreen), tint);
    // The scaled layout is reused while the rounded size stays the same. Size 24 at scale 1.5 is
    // laid out at 36, and an outline of 1 becomes 2; a thin outline never shrinks to nothing.
    if (m_shownSize != shownSize) {
        ++GetCounters().textLayouts;
        m_shownSize = shownSize;
        const int outline = m_outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(m_outlineWidth * scale))) : 0;
        LayOut(Font::Get(m_fontFile, shownSize), outline, m_shownGlyphs);
    }
    // Its bottom left stays where the scaled text would have it.
    DrawGlyphs(renderer, m_shownGlyphs, Snapped({.tx = toScreen.tx, .ty = toScreen.ty}), tint);
}

void Label::DrawGlyphs(Renderer& renderer, const Glyphs& glyphs, const Transform& toScreen, Color tint) const
{
    // The runs lie back to back in `rects`, so their counts must add up to its size. Their order
    // matters too, as the outlines have to be drawn beneath the faces.
    const TexturedRect* rects = glyphs.rects.data();
    for (const Run& run : glyphs.runs) {
        renderer.DrawRects({rects, run.count}, toScreen, (run.isOutline ? m_outlineColor : m_textColor) * tint,
                           {run.page});
        rects += run.count;
    }
}

}  // namespace Engine
