// How the edit field measures, wraps, scrolls and draws its text, and where its caret stands.
#include "QVGUI/Controls/RDWnd2DEditCL.h"

#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>

namespace {

constexpr uint32_t kRedrawIntervalMs = 120;
constexpr int kHeightWithoutFont = 20;
constexpr int kLineGap = 10;
/// How much comes back into view when the caret reaches the left edge.
constexpr int kCharsBeforeCaret = 6;

constexpr int kTagText = 1000;  // and one more for each further line
constexpr int kTagBackground = 2000;
constexpr int kTagLimit = kTagBackground - 1;  // among the text's, so that it goes with them
constexpr int kLimitMargin = 6;
/// The limit is drawn in the text's colour, fainter.
constexpr uint8_t kLimitAlpha = 0x99;

std::string_view WithoutLineFeed(std::string_view line)
{
    return line.ends_with('\n') ? line.substr(0, line.size() - 1) : line;
}

int CharCount(std::string_view text)
{
    return static_cast<int>(GbkCharCount(text));
}

}  // namespace

int RDWnd2DEditCL::GetFontHeight() const
{
    const IRDFont* font = GetFontM();
    return font ? font->FontHeight : kHeightWithoutFont;
}

int RDWnd2DEditCL::GetLinePitch() const
{
    return GetFontHeight() + (m_bLimitStringSize ? kLineGap : 0);
}

int RDWnd2DEditCL::WidthOf(std::string_view text) const
{
    const IRDFont* font = GetFontM();
    if (!font)
        return 0;
    return m_bIsPassWord ? font->MeasureGbk(std::string(text.size(), '*')) : font->MeasureGbk(text);
}

RDSize RDWnd2DEditCL::GetStrWidthM(std::string_view text, int count) const
{
    if (count <= 0 || !GetFontM())
        return {};
    return {WidthOf(GbkFirstChars(text, count)), GetFontHeight()};
}

std::vector<std::string> RDWnd2DEditCL::MakeGridString(std::string_view text) const
{
    if (text.empty())
        return {};
    std::vector<std::string> lines(1);
    // Where the run of Latin letters at the end of the line begins: a line may break before it, after a blank or a
    // Chinese character, which needs no blank to break after.
    size_t wordStart = 0;
    for (const std::string_view character : GbkChars(text)) {
        const bool isBreak = character == "\n";
        std::string& line = lines.back();
        if (m_bIsMultipleLine && !isBreak && WidthOf(line) + WidthOf(character) > m_nWidth) {
            if (character == " ") {
                // A blank at the edge stays at the end of its line.
                line += " \n";
                lines.emplace_back();
                wordStart = 0;
                continue;
            }
            // A word that the edge would split moves whole to the next line, unless the line holds nothing else.
            std::string word = wordStart > 0 ? line.substr(wordStart) : std::string();
            line.erase(line.size() - word.size());
            line += '\n';
            lines.push_back(std::move(word));
        }
        lines.back() += character;
        if (character == " " || character.size() > 1)
            wordStart = lines.back().size();
        if (isBreak) {
            lines.emplace_back();
            wordStart = 0;
        }
    }
    return lines;
}

int RDWnd2DEditCL::GetPosByPixelM(int x, int y) const
{
    int position = m_nTextStartPos;
    std::string line(Slice(position, GetLength()));
    if (m_bIsMultipleLine) {
        const std::vector<std::string> lines = MakeGridString(m_Text.Text());
        const int row = std::max(y, 0) / std::max(GetLinePitch(), 1);
        if (row >= std::ssize(lines))
            return GetLength();
        position = 0;
        for (int i = 0; i < row; ++i) {
            position += CharCount(WithoutLineFeed(lines[i]));
            if (Slice(position, position + 1) == "\n")  // typed, not added by wrapping
                ++position;
        }
        line = WithoutLineFeed(lines[row]);
    }
    int left = 0;
    for (const std::string_view character : GbkChars(line)) {
        const int width = WidthOf(character);
        if (x < left + width / 2)
            break;
        left += width;
        ++position;
    }
    return position;
}

/// Scrolls a single line so that the caret is in view.
void RDWnd2DEditCL::MakeTextStartPosM()
{
    if (m_bIsMultipleLine || !m_bLimitStringSize) {
        m_nTextStartPos = 0;
        return;
    }
    if (m_bMouseSelecting)
        return;
    const int caret = std::clamp(m_nCurSorPos, 0, GetLength());
    if (m_nTextStartPos >= caret)
        m_nTextStartPos = WidthOf(m_Text.Text()) > m_nWidth ? std::max(caret - kCharsBeforeCaret, 0) : 0;
    while (m_nTextStartPos < caret && WidthOf(Slice(m_nTextStartPos, caret)) > m_nWidth)
        ++m_nTextStartPos;
}

bool RDWnd2DEditCL::DrawM(ICanvas* canvas)
{
    // A change shows at once, so that typing does not lag; a field at rest is refreshed now and then.
    const uint32_t now = RDGetTickCount();
    if (m_bDirty || now - m_dwLastDrawTick >= kRedrawIntervalMs) {
        m_dwLastDrawTick = now;
        m_bDirty = false;
        RenderContent(canvas);
    }
    if (m_bActive)
        PlaceCaret();
    return RDWnd2DBaseCL::DrawM(canvas);
}

void RDWnd2DEditCL::RenderContent(ICanvas* canvas)
{
    HideParts(*GetNode(), kTagText);
    const RDPoint corner = m_ptEditImageOffset;
    SetPartZOrder(canvas->Draw(corner.x, corner.y, m_nImageID, kTagBackground, GetNode()), -1);
    if (m_strDrawnText != m_Text.Text() || !m_bLimitStringSize) {
        m_strDrawnText = m_Text.Text();
        MakeTextStartPosM();
    }
    if (GetLength() == 0)
        return;

    SetSelfFontM(canvas);
    const bool glow = canvas->GetUseTextGrow();
    canvas->SetUseTextGrow(m_bUseTextGrow);
    if (m_bIsPassWord)
        RenderPassword(canvas);
    else if (m_bIsMultipleLine)
        RenderLines(canvas);
    else
        RenderText(canvas);
    RenderLimit(canvas);
    canvas->SetUseTextGrow(glow);
    ResumeSelfFontM(canvas);
}

int RDWnd2DEditCL::GetTextLeft(int textWidth) const
{
    return FlagsMask(kCenterHorizontally) ? (m_nWidth - textWidth) / 2 : 0;
}

int RDWnd2DEditCL::GetTextTop() const
{
    const int room = m_nHeight - GetFontHeight();
    return FlagsMask(kCenterVertically) ? room / 2 : m_bIsPassWord ? 0 : room;
}

void RDWnd2DEditCL::RenderLine(ICanvas* canvas, std::string_view line, int y, int tag)
{
    // By force: the content is GBK even where its bytes would also pass for UTF-8.
    const std::string utf8 = StringHelper::convertGBKToUTF8(line, true);
    canvas->WTextOut(GetTextLeft(WidthOf(line)), y, GetClientRectM(), utf8, m_TextColor, kAlignTopLeft, GetNode(), tag);
}

void RDWnd2DEditCL::RenderText(ICanvas* canvas)
{
    RenderLine(canvas, Slice(m_nTextStartPos, GetLength()), GetTextTop(), kTagText);
}

void RDWnd2DEditCL::RenderLimit(ICanvas* canvas)
{
    if (!m_bShowsLimit || m_nMaxCharNum <= 0 || m_bIsMultipleLine)
        return;
    const std::string used = std::to_string(m_Text.Text().size()) + "/" + std::to_string(m_nMaxCharNum);
    const RDColor faint = RDColor(m_TextColor).WithAlpha(kLimitAlpha);
    canvas->WTextOut(m_nWidth - WidthOf(used) - kLimitMargin, GetTextTop(), GetClientRectM(), used, faint,
                     kAlignTopLeft, GetNode(), kTagLimit);
}

void RDWnd2DEditCL::RenderPassword(ICanvas* canvas)
{
    if (m_bShowPassword) {
        RenderText(canvas);
        return;
    }
    const std::string stars(Slice(m_nTextStartPos, GetLength()).size(), '*');
    RenderLine(canvas, stars, GetTextTop(), kTagText);
}

void RDWnd2DEditCL::RenderLines(ICanvas* canvas)
{
    const std::vector<std::string> lines = MakeGridString(m_Text.Text());
    const int count = std::min(static_cast<int>(lines.size()), kTagBackground - kTagText);
    for (int i = 0; i < count; ++i)
        RenderLine(canvas, WithoutLineFeed(lines[i]), i * GetLinePitch(), kTagText + i);
}

void RDWnd2DEditCL::PlaceCaret()
{
    RDPoint caret;
    if (!m_bIsMultipleLine) {
        const int left = GetTextLeft(WidthOf(Slice(m_nTextStartPos, GetLength())));
        caret = {left + WidthOf(Slice(m_nTextStartPos, m_nCurSorPos)), GetTextTop()};
    } else if (const auto lines = MakeGridString(Slice(0, m_nCurSorPos)); !lines.empty()) {
        const int width = WidthOf(lines.back());
        caret = {GetTextLeft(width) + width, static_cast<int>(lines.size() - 1) * GetLinePitch()};
    }
    caret = GetPosInScreenM(caret);
    RDGetUIManager()->GetImeCtrlM()->SetIMEPosM(caret.x, caret.y, GetFontHeight());
}

bool RDWnd2DEditCL::IsShowCursor()
{
    const RDPoint caret = ChangeScreenToClientM(RDGetUIManager()->GetImeCtrlM()->GetPosM());
    return IsEditable() && caret.x >= 0 && caret.x <= m_nWidth && caret.y >= 0 && caret.y <= m_nHeight;
}
