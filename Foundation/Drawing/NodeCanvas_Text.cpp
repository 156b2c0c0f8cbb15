/*
 * Draws text as labels that are kept by tag, and manages the list of fonts. TextOut takes GBK and
 * WTextOut UTF-8, each with or without a format, and all four end in DrawText. CreateFont has to
 * run first: without a current font no label is created and every width is 0. The list holds plain
 * pointers to fonts that FontSetting hands out, so those must outlive their use here.
 */
#include "Foundation/Drawing/FontSetting.h"
#include "Foundation/Drawing/NodeCanvas.h"
#include "Foundation/Drawing/RetainedChild.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/Label.h"

#include <algorithm>

using Engine::Node;

namespace {

constexpr std::string_view kStartFont = "system";
/// Whatever the font: layouts are measured by it.
constexpr int kTextHeight = 20;
// Serves both as the outline's width and as the shift that makes up for it in DrawText.
constexpr int kGlowWidth = 1;

/// Remembers its last conversion, so that a text that is drawn every frame is converted once.
class CanvasLabel final : public Engine::Label {
public:
    explicit CanvasLabel(const IRDFont& font) : Label({}, font.FontName, font.FontWidth) { SetAnchor(kTopLeftAnchor); }

    // The result points into this label and holds until a different text is converted. An empty
    // text on a new label equals the empty m_gbk and needs no conversion.
    std::string_view ToUtf8(std::string_view gbk)
    {
        if (gbk != m_gbk) {
            m_gbk = gbk;
            m_utf8 = StringHelper::convertGBKToUTF8(gbk, true);
        }
        return m_utf8;
    }

private:
    std::string m_gbk;
    std::string m_utf8;
};

}  // namespace

Node* NodeCanvas::TextOut(int x, int y, std::string_view text, RDColor color, Node* parent, int tag)
{
    return DrawText({x, y}, text, Encoding::kGbk, color, std::nullopt, parent, tag);
}

// The rectangle is ignored: the text is neither wrapped nor clipped to it, and only the position
// and the format count.
Node* NodeCanvas::TextOut(int x, int y, const RDRect&, std::string_view text, RDColor color, int format, Node* parent,
                          int tag)
{
    return DrawText({x, y}, text, Encoding::kGbk, color, format, parent, tag);
}

Node* NodeCanvas::WTextOut(int x, int y, std::string_view text, RDColor color, Node* parent, int tag)
{
    return DrawText({x, y}, text, Encoding::kUtf8, color, std::nullopt, parent, tag);
}

Node* NodeCanvas::WTextOut(int x, int y, const RDRect&, std::string_view text, RDColor color, int format, Node* parent,
                           int tag)
{
    return DrawText({x, y}, text, Encoding::kUtf8, color, format, parent, tag);
}

Node* NodeCanvas::DrawText(RDPoint at, std::string_view text, Encoding encoding, RDColor color,
                           std::optional<int> format, Node* parent, int tag)
{
    if (!parent)
        return nullptr;
    // Without a font, a child that already has the tag is returned untouched.
    if (!m_currentFont)
        return parent->GetChildByTag(tag);

    auto& label =
        FindOrAddChild<CanvasLabel>(*parent, tag, [this] { return Engine::MakeRef<CanvasLabel>(*m_currentFont); });
    // The glow takes its alpha from the text, so that both fade together: text of 0x80FF0000 gets
    // a glow with alpha 0x80.
    if (m_useTextGlow) {
        // The outline widens the label on every side; the glyphs stay where they would be without it.
        label.SetOutline(convertARGBIntToColor4B(m_glowColor.WithAlpha(color.Alpha())), kGlowWidth);
        at = at - RDPoint{kGlowWidth, kGlowWidth};
    }
    label.SetText(encoding == Encoding::kGbk ? label.ToUtf8(text) : text);
    label.SetTextColor(convertARGBIntToColor4B(color));
    // Without a format the anchor stays as it is, which is top left for a new label.
    if (format)
        label.SetAnchor(CalculateAnchorByFormat(*format));
    return ShowAt(label, {at.x, at.y});
}

void NodeCanvas::CreateFont()
{
    // Emptying the list first keeps a repeated call from listing the fonts twice. It also clears
    // the current font, which stays null if no font bears the start name.
    DestroyFont();
    for (const auto& font : FontSetting::GetInstance()->GetFontSetList())
        m_fonts.push_back(font.get());
    SetCurFont(kStartFont);
}

void NodeCanvas::DestroyFont()
{
    m_fonts.clear();
    m_currentFont = nullptr;
}

// An unknown name leaves the current font in place.
void NodeCanvas::SetCurFont(std::string_view name)
{
    if (IRDFont* font = GetFont(name))
        m_currentFont = font;
}

const std::string& NodeCanvas::GetCurFontName() const
{
    // Static because a reference is returned, which must stay valid after the call.
    static const std::string kNoName;
    return m_currentFont ? m_currentFont->FontUseName : kNoName;
}

IRDFont* NodeCanvas::GetFont(std::string_view name) const
{
    // If several fonts share a name, the first in the list is taken.
    const auto found = std::ranges::find(m_fonts, name, &IRDFont::FontUseName);
    return found == m_fonts.end() ? nullptr : *found;
}

void NodeCanvas::SetFontDistance(int distance)
{
    // Goes to all listed fonts, so that the distance still holds after a switch to another one.
    for (IRDFont* font : m_fonts)
        font->SetFontDistance(distance);
}

void NodeCanvas::SetUseTextGrow(bool use)
{
    m_useTextGlow = use;
    for (IRDFont* font : m_fonts)
        font->FontGrow = use;
}

int NodeCanvas::GetTextHeight() const
{
    return kTextHeight;
}

int NodeCanvas::GetStrWidth(std::string_view text) const
{
    // Fonts measure GBK, so UTF-8 text is converted before it is measured.
    return GetGBKStrWidth(StringHelper::convertUTF8ToGBK(text));
}

int NodeCanvas::GetGBKStrWidth(std::string_view text) const
{
    return m_currentFont ? m_currentFont->MeasureGbk(text) : 0;
}
