// The rich edit's lines: their heights, their alignment, and scrolling through them.
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include "Foundation/Drawing/ICanvas.h"
#include "QVGUI/RichText/BubbleItem.h"

#include <algorithm>

namespace {

// SetTopPos lets the view go this far past the end, and IsAtBottom allows the same difference, so
// a view scrolled fully down counts as being at the bottom.
constexpr int kScrollSlack = 5;
constexpr int kEmptyLineHeight = 20;
constexpr int kBubbleTailRoom = 30;

/// From the end, where the lines that are asked for nearly always lie.
void ForEachInLine(const RDWnd2DRichEditCL::ItemList& items, int line, auto visit)
{
    // Stops at the first item of an earlier line, so it relies on the items being in the order of
    // their lines.
    for (auto place = items.rbegin(); place != items.rend() && (*place)->GetLine() >= line; ++place) {
        if ((*place)->GetLine() == line)
            visit(**place);
    }
}

/// Such an item neither heightens its line nor is aligned in it.
bool Floats(const RichEditRenderItem& item)
{
    return item.GetType() == kRichButton || item.GetType() == kRichImageWindow;
}

}  // namespace

void RDWnd2DRichEditCL::SetCurFont(std::string name)
{
    // Remembers the canvas's font of the moment; without a canvas the earlier name stays.
    if (const ICanvas* canvas = GetScreenCanvas())
        m_returnFontName = canvas->GetCurFontName();
    m_fontName = std::move(name);
}

const IRDFont* RDWnd2DRichEditCL::GetCurFont() const
{
    const ICanvas* canvas = GetScreenCanvas();
    return canvas ? canvas->GetFont(m_fontName) : nullptr;
}

// Falls back on the canvas's own text height if the font is not found, and on 0 without a canvas.
int RDWnd2DRichEditCL::GetFontHeight() const
{
    if (const IRDFont* font = GetCurFont())
        return font->FontHeight;
    const ICanvas* canvas = GetScreenCanvas();
    return canvas ? canvas->GetTextHeight() : 0;
}

// Without a font the width is 0, though the height may still come from the canvas.
RDSize RDWnd2DRichEditCL::Measure(std::string_view text) const
{
    const IRDFont* font = GetCurFont();
    return {font ? font->MeasureGbk(text) : 0, GetFontHeight()};
}

void RDWnd2DRichEditCL::ChangeLine(bool force)
{
    // Kept for SetLineRightAlign, as m_write.x is about to be reset.
    m_lastLineEndX = m_write.x;
    // With nothing written yet there is no line to end, so writing starts over at the first one
    // unless forced.
    if (m_items.empty() && !force) {
        m_write = {m_leftBorder, 0};
        m_curLine = m_lineMaxHeight = m_widestX = 0;
        return;
    }
    // Settles the heights of the line being left, which NextLineY builds on.
    TidyHeight();
    m_widestX = std::max(m_widestX, m_write.x);
    // The count is about to pass the maximum, and TrimIfFull will then drop the oldest line.
    // Scrolling up by one line beforehand keeps the same text in view.
    if (m_curLine >= m_maxLines)
        SetTopPos(m_top - m_lineHeight);
    m_lineMaxHeight = 0;
    ++m_curLine;
    m_write = {m_leftBorder, NextLineY()};
    // Lines that start beside the big picture begin to the right of it.
    if (m_bigImage != 0 && m_bigImageRect.bottom >= m_write.y)
        m_write.x = m_bigImageRect.right + kBigImageGap;
}

int RDWnd2DRichEditCL::NextLineY() const
{
    if (m_items.empty())
        return m_write.y + GetFontHeight() + m_lineGap;
    const RichEditRenderItem& last = *m_items.back();
    // The last item stands higher than the line being left, so the step down is taken from the
    // write position instead.
    if (last.GetPosY() < m_write.y)
        return m_write.y + last.GetHeight() + m_lineGap;
    // A centred item has half the spare height below it. In a line of 30, an item of 20 stands 5
    // down, and (30 + 20) / 2 = 25 from there reaches the line's bottom.
    const int below = m_centersInLine ? (GetLineHeight(last.GetLine()) + last.GetHeight()) / 2 : last.GetHeight();
    return last.GetPosY() + below + m_lineGap;
}

// Two passes, because no item can be placed before the tallest is known. The height only grows
// until someone sets it back to zero.
int RDWnd2DRichEditCL::TidyHeight()
{
    m_lineMaxHeight = std::max(m_lineMaxHeight, GetFontHeight());
    ForEachInLine(m_items, m_curLine, [this](const RichEditRenderItem& item) {
        if (!Floats(item))
            m_lineMaxHeight = std::max(m_lineMaxHeight, item.GetHeight());
    });
    ForEachInLine(m_items, m_curLine, [this](RichEditRenderItem& item) {
        // In a line of 30, an item of 20 goes 5 down if centred, or 10 down to stand on the
        // bottom.
        const int spare = m_lineMaxHeight - item.GetHeight();
        if (!Floats(item))
            item.SetPosY(item.GetLineTop() + (m_centersInLine ? spare / 2 : spare));
    });
    return m_lineMaxHeight;
}

int RDWnd2DRichEditCL::GetLineHeight(int line) const
{
    int height = 0;
    ForEachInLine(m_items, line, [&](const RichEditRenderItem& item) {
        // Unlike TidyHeight, this counts image windows; only buttons are left out.
        if (item.GetType() != kRichButton)
            height = std::max(height, item.GetHeight());
    });
    return height;
}

// Images at the same y count as one row with the height of the first; each other line counts as
// m_lineHeight. With m_curLine at 4 and begun, one row of 60, a gap of 4 and lines of 20, that is
// 64 + 4 * 20 = 144.
int RDWnd2DRichEditCL::GetAllItemHeight() const
{
    std::set<int> imageRows;
    int height = 0;
    for (const auto& item : m_items) {
        if (item->GetType() == kRichImage && imageRows.insert(item->GetPosY()).second)
            height += item->GetHeight() + m_lineGap;
    }
    const bool lineBegun = !m_items.empty() && m_items.back()->GetLine() == m_curLine;
    const int otherLines = m_curLine + lineBegun - static_cast<int>(imageRows.size());
    return height + std::max(otherLines, 0) * m_lineHeight;
}

// Answers how many lines fit from the top. With lines of 16, a gap of 4 and a box of 50, the third
// would reach 60, so it is 2.
int RDWnd2DRichEditCL::GetFirstScreenLineNum() const
{
    if (GetBoxY() <= m_contentSize.height)
        return m_lineHeight > 0 ? m_contentSize.height / m_lineHeight : 0;
    int lines = 0;
    for (int bottom = 0; lines <= m_curLine; ++lines) {
        bottom += GetLineHeight(lines) + m_lineGap;
        if (bottom > m_contentSize.height)
            break;
    }
    return lines;
}

void RDWnd2DRichEditCL::SetCurrentLineRightAlign()
{
    // The line is still being written, so m_write.x is its end.
    ShiftLineRight(m_curLine, m_contentSize.width - m_write.x, kBubbleTailRoom);
}

void RDWnd2DRichEditCL::SetLineRightAlign(int line)
{
    // m_lastLineEndX belongs to the line that ChangeLine ended last, so the distance is right for
    // that line.
    ShiftLineRight(line, m_contentSize.width - m_lastLineEndX, 0);
}

void RDWnd2DRichEditCL::ShiftLineRight(int line, int distance, int bubbleInset)
{
    ForEachInLine(m_items, line, [&](RichEditRenderItem& item) {
        if (item.GetType() == kRichButton)
            return;
        item.m_x += distance;
        // A bubble is also turned to its right-hand form and kept `bubbleInset` short of the edge.
        if (auto* bubble = dynamic_cast<BubbleItem*>(&item)) {
            bubble->SetRight(true);
            item.m_x -= bubbleInset;
        }
    });
}

void RDWnd2DRichEditCL::MoveContentLeft(int distance)
{
    for (const auto& item : m_items) {
        if (item->GetType() != kRichButton)
            item->m_x -= distance;
    }
}

void RDWnd2DRichEditCL::SetTopPos(int top)
{
    const int lowest = m_write.y + m_lineMaxHeight - m_contentSize.height + kScrollSlack;
    // `lowest` is negative while the content is shorter than the box; taking the maximum last then
    // gives 0, where std::clamp would need ordered bounds.
    m_top = std::max(std::min(top, lowest), 0);
    Invalidate();
}

// Takes a pixel position, as SetTopPos does, but stores it without limiting it. Content that fits
// the box is not scrolled.
void RDWnd2DRichEditCL::SetCurTopLine(int top)
{
    if (GetBoxY() <= m_contentSize.height)
        return;
    m_top = top;
    Invalidate();
}

bool RDWnd2DRichEditCL::IsAtBottom() const
{
    const int hidden = m_write.y + (m_lineMaxHeight != 0 ? m_lineMaxHeight : kEmptyLineHeight) - m_contentSize.height;
    // A negative value means that everything fits, so the view is at the bottom wherever it
    // stands.
    return hidden < 0 || std::abs(hidden - m_top) <= kScrollSlack;
}

void RDWnd2DRichEditCL::SetContentRect(const RDRect& rect)
{
    // Sets the text's area only; unlike SetSizeM, it does not resize the window.
    m_contentSize = {rect.Width(), rect.Height()};
    m_renderPos = {rect.left, rect.top};
}

void RDWnd2DRichEditCL::SetSizeM(int width, int height)
{
    m_contentSize = {width, height};
    RDWnd2DBaseCL::SetSizeM(width, height);
}

void RDWnd2DRichEditCL::SetOffSet(int gap)
{
    m_lineGap = gap;
    // Taken from the font of the moment. SetCurFont does not update it, so a change of font needs
    // this call again.
    m_lineHeight = GetFontHeight() + gap;
    RoundHeight();
}

// To whole lines, though a box lower than one line keeps its height: rounded, it would show nothing at all.
void RDWnd2DRichEditCL::RoundHeight()
{
    // A box of 105 with lines of 20 loses 5 and becomes 100. The test for a positive line height
    // also keeps the remainder from dividing by zero.
    const int spare = m_lineHeight > 0 && m_contentSize.height > m_lineHeight ? m_contentSize.height % m_lineHeight : 0;
    // The qualified name calls this class's version even if a derived class overrides it.
    RDWnd2DRichEditCL::SetSizeM(m_contentSize.width, m_contentSize.height - spare);
}
