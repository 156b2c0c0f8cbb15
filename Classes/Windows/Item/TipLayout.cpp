/*
 * Lays out a tip in two passes over the same list of lines. The constructor deals the parts into
 * lines and collects the size hints; CalcWidth then finds the room that the widest line needs, and
 * Analyze, given the final width, writes texts, images and separators into the tip's draw list and
 * answers the height. While Analyze runs, the pen, line height and colour live in members: the
 * Place methods draw at Pen() and move on through Occupy, so parts must be placed in list order. A
 * font set by a text stays in force for the texts after it, across lines.
 */
#include "Classes/Windows/Item/TipLayout.h"

#include "Classes/Windows/Item/GUITipBase.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Core/FontKeeper.h"
#include "QVGUI/Core/GUIAPI.h"

#include <algorithm>

namespace {

constexpr RDColor kSeparatorColor = 0x96636363;
constexpr int kAlignMiddle = 1;
constexpr int kAlignBottom = 2;

/// Far beyond any screen, yet small enough for the sums of a whole tip.
void BoundMeasures(TipInfo& part)
{
    constexpr int kLimit = 1 << 14;
    for (auto* measure :
         {&part.width, &part.height, &part.offsetX, &part.offsetY, &part.posX, &part.posY, &part.left}) {
        // An unset measure stays unset, since the layout tells "not given" from 0; a given 100000
        // becomes 16384.
        if (*measure)
            *measure = std::clamp(**measure, -kLimit, kLimit);
    }
}

bool Wraps(const TipInfo& part)
{
    return part.autoLine.value_or(false);
}

std::optional<int> LeftEdgeOf(const TipInfo& part)
{
    // An empty optional compares less than 0, so an unset and a negative left edge both give
    // nullopt, and the callers fall back on the pen's x.
    return part.left >= 0 ? part.left : std::nullopt;
}

}  // namespace

// m_lines starts with one empty line, so that back() is valid for the first part. Size hints go
// into no line: the largest of each measure wins.
TipLayout::TipLayout(ICanvas* canvas, std::vector<TipInfo> parts) : m_canvas(canvas), m_lines(1)
{
    for (TipInfo& part : parts) {
        BoundMeasures(part);
        if (part.kind == TipInfo::kAll) {
            m_minSize.width = std::max(m_minSize.width, part.width.value_or(0));
            m_minSize.height = std::max(m_minSize.height, part.height.value_or(0));
        } else if (part.kind == TipInfo::kText && part.text) {
            AppendText(std::move(part));
        } else {
            m_lines.back().push_back(std::move(part));
        }
    }
    // Drops a last line that would draw nothing: one with pen moves alone, or an empty one, for
    // which all_of is true as well. If no line is left, both passes skip their loops and answer
    // 16, the two margins.
    if (std::ranges::all_of(m_lines.back(), [](const TipInfo& part) { return part.kind == TipInfo::kSet; }))
        m_lines.pop_back();
}

/// Every line feed ends a line.
void TipLayout::AppendText(TipInfo part)
{
    // A line feed is never the second byte of a GBK character, so splitting after the conversion
    // cuts no character in half.
    const auto pieces = StringHelper::stringSplit(StringHelper::convertUTF8ToGBK(*part.text, true), '\n');
    for (const std::string& piece : pieces) {
        // The first piece goes on in the current line, so that text can stand beside an image:
        // "a\nb" puts a there and b into a new line. Each piece is a copy of the part and keeps
        // its font, colour and offsets.
        if (&piece != &pieces.front())
            m_lines.emplace_back();
        part.text = piece;
        m_lines.back().push_back(part);
    }
}

int TipLayout::CalcWidth() const
{
    const FontKeeper font(m_canvas);
    m_canvas->SetCurFont(RDWnd2DBaseCL::kSystemFont);
    int widest = 0;
    for (const Line& line : m_lines)
        widest = std::max(widest, MeasureLine(line));
    return 2 * kMargin + widest;
}

// x is the pen, width the furthest point that it reached. They differ because a set part can move
// the pen back: a text of 60, a jump to 10 and a text of 20 leave x at 30 but give 60. A separator
// adds nothing, as its length comes from the tip's width. At a wrapped text without a width the
// loop ends, so the parts behind it don't count.
int TipLayout::MeasureLine(const Line& line) const
{
    int x = 0;
    int width = 0;
    for (const TipInfo& part : line) {
        if (part.font)
            m_canvas->SetCurFont(*part.font);
        if (part.kind == TipInfo::kSet)
            x = part.posX.value_or(x + part.offsetX.value_or(0));
        else if (part.kind == TipInfo::kImage)
            x += std::max(part.width && part.height ? *part.width : MeasureImage(part).width, 0);
        else if (part.kind == TipInfo::kText && !Wraps(part))
            x += m_canvas->GetGBKStrWidth(part.text.value_or(""));
        else if (part.kind == TipInfo::kText && part.width)
            x += std::max(*part.width, 0);
        else if (part.kind == TipInfo::kText)
            break;  // it takes whatever width the other lines give the tip
        width = std::max(width, x);
    }
    return width;
}

// An animated image takes no room, even with a size given. Otherwise a given size counts when both
// measures are there; with one alone, the image's own size is used.
RDSize TipLayout::MeasureImage(const TipInfo& part) const
{
    if (part.animate.value_or(false))
        return {};
    if (part.width && part.height)
        return {*part.width, *part.height};
    return GUIAPI::GetImageSize(m_canvas, part.imageId).value_or(RDSize());
}

int TipLayout::Analyze(GUITipBase& tip, int tipWidth)
{
    const FontKeeper font(m_canvas);
    m_canvas->SetCurFont(RDWnd2DBaseCL::kSystemFont);
    m_tipWidth = tipWidth;
    m_y = kMargin;
    m_color = kOpaqueWhite;
    for (const Line& line : m_lines) {
        m_x = m_offsetY = m_lineHeight = 0;
        for (const TipInfo& part : line) {
            if (part.kind == TipInfo::kSet) {
                m_x = part.posX.value_or(m_x + part.offsetX.value_or(0));
                m_offsetY = part.posY.value_or(m_offsetY + part.offsetY.value_or(0));
            } else if (part.kind == TipInfo::kLine) {
                PlaceSeparator(tip);
            } else if (part.kind == TipInfo::kImage) {
                PlaceImage(tip, part);
            } else {
                PlaceText(tip, part);
            }
        }
        m_y += m_lineHeight + kLineGap;
    }
    return m_y + kMargin;
}

void TipLayout::Occupy(int width, int height)
{
    m_x += width;
    // The offset counts too: a part 12 high, placed 5 below the top of the line, needs a line of
    // 17.
    m_lineHeight = std::max(m_lineHeight, m_offsetY + height);
}

void TipLayout::PlaceSeparator(GUITipBase& tip)
{
    // Reaches from the pen to the right margin: in a tip 200 wide, 184 from the start of the line
    // and 154 with the pen at 30.
    const int length = m_tipWidth - 2 * kMargin - m_x;
    tip.AddLine(Pen().x, Pen().y, length, 1, kSeparatorColor);
    Occupy(length, 1);
}

void TipLayout::PlaceImage(GUITipBase& tip, const TipInfo& part)
{
    const RDSize size = part.width && part.height ? RDSize{*part.width, *part.height} : RDSize();
    tip.AddImage(part.imageId, Pen().x, Pen().y, part.color.value_or(kOpaqueWhite), part.gray.value_or(false),
                 size.width, size.height);
    // An image without room is drawn but leaves the pen where it is, so the next part overlaps it.
    // Calling Occupy with zeros would still raise the line height to m_offsetY.
    if (const RDSize room = MeasureImage(part); room != RDSize())
        Occupy(room.width, room.height);
}

void TipLayout::PlaceText(GUITipBase& tip, const TipInfo& part)
{
    if (part.font)
        m_canvas->SetCurFont(*part.font);
    // Font and colour are taken before the test for empty text, so an empty part can switch both
    // for what follows. A line with nothing but such parts has height 0 and moves m_y by the gap
    // alone.
    m_color = part.color.value_or(m_color);
    if (part.text.value_or("").empty())
        return;
    if (Wraps(part)) {
        PlaceWrappedText(tip, part);
        return;
    }
    tip.AddText(*part.text, Pen().x, Pen().y, m_color, m_canvas->GetCurFontName());
    Occupy(m_canvas->GetGBKStrWidth(*part.text), m_canvas->GetTextHeight());
}

// Edges count from the left margin. The first piece starts at the pen, later ones at the left
// edge: with a tip of 200, left 0 and the pen at 60, the first gets 184 - 60 = 124, the others
// 184. Must run before the pen moves. PlaceText turns away empty text, so there is at least one
// piece.
std::vector<std::string> TipLayout::CutIntoPieces(const TipInfo& part) const
{
    const int left = LeftEdgeOf(part).value_or(m_x);
    const int right = part.width ? left + *part.width : m_tipWidth - 2 * kMargin;
    std::vector<std::string> pieces;
    for (std::string rest = *part.text; !rest.empty();)
        pieces.push_back(GetFirstString(m_canvas, rest, right - (pieces.empty() ? m_x : left)));
    return pieces;
}

int TipLayout::AlignmentShift(const TipInfo& part, int height) const
{
    // Measures against what already stands in the line: beside an image 40 high, a text of 12 has
    // 28 to spare and moves down 28 for the bottom, 14 for the middle. A text taller than the line
    // stays at its top.
    const int spare = std::max(m_lineHeight - height, 0);
    return part.align == kAlignBottom ? spare : part.align == kAlignMiddle ? spare / 2 : 0;
}

void TipLayout::PlaceWrappedText(GUITipBase& tip, const TipInfo& part)
{
    const std::vector<std::string> pieces = CutIntoPieces(part);
    const int left = LeftEdgeOf(part).value_or(m_x);
    const int fontHeight = m_canvas->GetTextHeight();
    const int pitch = fontHeight + kLineGap;
    // A text whose left edge lies behind the pen runs on in new lines; any other is a block within this line.
    const bool runsOn = left < m_x;
    // Three pieces in a font 12 high make a block of 3 * 14 - 2 = 40. A text that runs on claims
    // one row here, as its other rows become lines of their own.
    const int height = runsOn ? fontHeight : static_cast<int>(pieces.size()) * pitch - kLineGap;

    // Must come before Occupy, which adds the part's own offset to the line height: with an offset
    // of 5 in an empty line, the text would find 5 to spare and shift by them.
    int shift = AlignmentShift(part, height);
    Occupy(0, height);
    for (const std::string& piece : pieces) {
        const bool first = &piece == &pieces.front();
        if (!first)
            m_x = left;
        if (!first && runsOn) {
            // Closes the current line at its full height, so the next row clears a tall image
            // beside the first one. Offset and shift belonged to that line and are dropped.
            m_y += m_lineHeight + kLineGap;
            m_lineHeight = fontHeight;
            m_offsetY = shift = 0;
        } else if (!first) {
            shift += pitch;
        }
        tip.AddText(piece, Pen().x, Pen().y + shift, m_color, m_canvas->GetCurFontName());
    }
    // Leaves the pen at the block's right edge, or without a width right behind the last piece,
    // where the next part goes on.
    m_x = part.width ? left + *part.width : m_x + m_canvas->GetGBKStrWidth(pieces.back());
}

std::string TipLayout::GetFirstString(ICanvas* canvas, std::string& text, int width)
{
    const IRDFont* font = canvas->GetCurFont();
    std::string head;
    std::string rest;
    if (font && font->WordWrap)
        RDCutWords(font, text, width, true, head, rest);
    else
        RDCutString(font, text, width, head, rest);
    // When not even one character fits, as with a width of 0 or less, one is taken anyway. Without
    // it CutIntoPieces would loop forever; taking a whole GBK character keeps its two bytes
    // together.
    if (head.empty())
        head = GbkCharAt(text, 0);
    text.erase(0, head.size());
    return head;
}
