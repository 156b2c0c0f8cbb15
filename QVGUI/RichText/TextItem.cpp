/*
 * Draws one run of text into numbered slots under the item's node, the background first, then the
 * text, then its lines. The text is kept in GBK for measuring and cutting, and a UTF-8 copy is
 * made when a draw finds none. Because slots keep their content, a change between plain and link
 * has to hide the slot used before.
 */
#include "QVGUI/RichText/TextItem.h"

#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>

namespace {

constexpr int kSlotBack = 100;
constexpr int kSlotAlternateLink = 101;
constexpr int kSlotLink = 104;
constexpr int kSlotPlain = 105;
constexpr int kSlotStrike = 106;
constexpr int kSlotUnderline = 1000;  // plus the item's id

constexpr int kBackOverhang = 5;
constexpr int kUnderlineOverhang = 3;

}  // namespace

TextItem::TextItem(const RDWnd2DRichEditCL& owner, std::string text, RDColor color)
    : RichEditRenderItem(owner), m_color(color), m_text(std::move(text))
{}

// Counts bytes, so the caller must not split a two-byte character. CutTail(2) on "abcdef" returns
// "ef"; a length beyond the text takes all of it.
std::string TextItem::CutTail(size_t length)
{
    length = std::min(length, m_text.size());
    std::string tail = m_text.substr(m_text.size() - length);
    m_text.resize(m_text.size() - length);
    // Otherwise the next draw would still show the uncut text.
    m_utf8.clear();
    return tail;
}

void TextItem::DrawColorFont(ICanvas* canvas, RDColor color)
{
    // By force: a short piece of GBK text can pass for UTF-8.
    if (m_utf8.empty())
        m_utf8 = StringHelper::convertGBKToUTF8(m_text, true);
    const FontScope font(canvas, m_fontName);
    const RDPoint at = GetDrawPos(canvas);
    DrawBack(canvas, at);

    const int linkSlot = m_itemType == kRichAlternateLinkText ? kSlotAlternateLink : kSlotLink;
    HidePart(m_selectable ? kSlotPlain : linkSlot);
    canvas->WTextOut(at.x, at.y, m_utf8, color, GetNode(), m_selectable ? linkSlot : kSlotPlain);
    RDGetUIManager()->SetMouseOnLinkItem(m_selectable);

    if (!m_selectable && m_dataType == kLinkStruckOut)
        canvas->DrawParallelLine(at.x, at.y + m_height / 2, at.x + m_width, color, GetNode(), kSlotStrike);
    if (m_underline) {
        const int right = at.x + m_width + kUnderlineOverhang;
        canvas->DrawParallelLine(at.x, at.y + m_height, right, color, GetNode(), kSlotUnderline + m_id);
    }
}

void TextItem::DrawBack(ICanvas* canvas, RDPoint at)
{
    const IRDFont* font = canvas->GetCurFont();
    if (m_backColor == 0 || !font)
        return;
    const int right = at.x + font->MeasureGbk(m_text) + kBackOverhang;
    canvas->FillRect(at.x, at.y - 1, right, at.y + font->FontHeight + 1, m_backColor, GetNode(), kSlotBack);
    // The glow stays off for the text drawn next; the FontScope in DrawColorFont restores it.
    canvas->SetUseTextGrow(false);
}
