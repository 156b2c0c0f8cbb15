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
    if (t.a == 1 && t.d == 1 && t.b == 0 && t.c == 0) {
        t.tx = std::floor(t.tx + 0.5f);
        t.ty = std::floor(t.ty + 0.5f);
    }
    return t;
}

}  // namespace

Label::Label(std::string_view text, std::string_view fontFile, int size)
    : m_text(text), m_font(&Font::Get(fontFile, size))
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
    if (std::exchange(m_outlineWidth, width) != width)
        LayOut();
}

void Label::LayOut()
{
    ++GetCounters().textLayouts;
    m_rects.clear();
    m_runs.clear();
    if (m_text.empty())
        return SetContentSize({});

    const int height = (std::ranges::count(m_text, '\n') + 1) * m_font->GetLineHeight() + 2 * m_outlineWidth;
    const float firstBaseline = height - m_outlineWidth - m_font->GetAscent();
    // Every outline goes first, so that none covers its neighbour's face.
    if (m_outlineWidth > 0)
        AddGlyphs(m_outlineWidth, firstBaseline);
    const float width = AddGlyphs(0, firstBaseline);
    SetContentSize({std::ceil(width) + 2 * m_outlineWidth, height});
}

/// Returns the width of the longest line.
float Label::AddGlyphs(int outlineWidth, float firstBaseline)
{
    const bool isOutline = outlineWidth > 0;
    Vec2 pen{0, firstBaseline};
    float longest = 0;
    for (std::string_view rest = m_text; !rest.empty();) {
        const char32_t character = TakeCodePoint(rest);
        if (character == '\n')
            pen = {0, pen.y - m_font->GetLineHeight()};
        if (character < ' ')
            continue;
        const Glyph& glyph = m_font->GetGlyph(character, outlineWidth);
        if (glyph.page) {
            const float x = std::floor(pen.x) + m_outlineWidth;
            TexturedRect& rect = m_rects.emplace_back(glyph.rect);
            rect.left += x;
            rect.right += x;
            rect.bottom += pen.y;
            rect.top += pen.y;
            if (m_runs.empty() || m_runs.back().page != glyph.page || m_runs.back().isOutline != isOutline)
                m_runs.push_back({glyph.page, isOutline, 0});
            ++m_runs.back().count;
        }
        pen.x += glyph.advance;
        longest = std::max(longest, pen.x);
    }
    return longest;
}

void Label::Draw(Renderer& renderer, const Transform& toScreen, Color tint)
{
    const Transform snapped = Snapped(toScreen);
    const TexturedRect* rects = m_rects.data();
    for (const Run& run : m_runs) {
        renderer.DrawRects({rects, run.count}, snapped, (run.isOutline ? m_outlineColor : m_textColor) * tint,
                           {run.page});
        rects += run.count;
    }
}

}  // namespace Engine
