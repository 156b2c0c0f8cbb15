#include "Classes/Windows/Hud/SysMsgWindow.h"

#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Core/FontKeeper.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>

namespace {

constexpr RDColor kNoticeColor = 0xFF02C350;
constexpr size_t kMaxPending = 9;

constexpr int kOpaque = 255;
constexpr int kFadeAfterMs = 3000;
constexpr int kLifeMs = 5000;
constexpr int kStaggerMs = 300;
constexpr int kCalmLines = 3;
constexpr int kFadeStep = 25;

constexpr int kBottom = 125;
constexpr int kLineHeight = 21;
constexpr int kSlideStep = 3;
constexpr int kSegmentGap = 10;

constexpr int kFirstTag = 1030;
constexpr int kTagsPerLine = 10;

int WidthOf(ICanvas* canvas, const std::string& text)
{
    return canvas->GetGBKStrWidth(StringHelper::convertUTF8ToGBK(text, true));
}

/// The longest head of a UTF-8 text that is at most `room` wide, ended at a blank where one is, else at a whole
/// character; at least one character, so that cutting always gets on.
size_t FittingHead(ICanvas* canvas, const std::string& text, int room)
{
    size_t fits = 0;
    size_t blank = 0;
    for (size_t end = 1; end <= text.size(); ++end) {
        if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            continue;
        if (fits != 0 && WidthOf(canvas, text.substr(0, end)) > room)
            break;
        fits = end;
        if (end < text.size() && text[end] == ' ')
            blank = end;
    }
    return fits < text.size() && blank != 0 ? blank : fits;
}

int AgeOf(const SysMsgRec& line)
{
    return static_cast<int>(RDGetTickCount() - line.birthTick);
}

/// The more lines wait, the faster they come.
uint32_t GetShiftInterval(size_t pending)
{
    return pending < 3 ? 300 : pending <= 5 ? 200 : 100;
}

}  // namespace

void SysMsgRec::Updata(int shownCount)
{
    if (AgeOf(*this) > kFadeAfterMs || lineIndex > kCalmLines)
        alpha -= shownCount > kCalmLines ? 2 * kFadeStep : kFadeStep;
}

bool SysMsgRec::IsAlive() const
{
    return AgeOf(*this) <= kLifeMs && alpha > 0;
}

SysMsgWindow::SysMsgWindow(const std::string& name, RDWndBaseCL* parent) : RDWnd2DBaseCL(name, parent)
{
    SetCanRevMsg(false);
}

void SysMsgWindow::AddContent(const std::string& text)
{
    SysMsgRec line;
    line.segments[0] = {text, kNoticeColor};
    AddContent(std::move(line));
}

void SysMsgWindow::AddContent(SysMsgRec line)
{
    for (SysMsgRec& row : FitToScreen(std::move(line))) {
        row.birthTick = RDGetTickCount();
        m_pending.push_back(std::move(row));
        if (m_pending.size() > kMaxPending)
            m_pending.pop_front();
    }
}

std::vector<SysMsgRec> SysMsgWindow::FitToScreen(SysMsgRec line) const
{
    ICanvas* canvas = RDGetUIManager() ? RDGetUIManager()->GetCanvas() : nullptr;
    if (!canvas)
        return {std::move(line)};
    const FontKeeper keeper(canvas);
    canvas->SetCurFont(kSystemFont);
    // A line keeps to the room from the window's place to a gap short of the right edge, beside a dialog in the middle
    // of the screen rather than beneath it. What is wider goes on in the rows below: a text that does not fit after
    // another begins the next row, and one that fills a row alone is cut at a blank.
    const int room = static_cast<int>(SystemUtil::win_width) - std::max(GetPosInScreenM().x, 0) - kSegmentGap;
    std::vector<SysMsgRec> rows(1);
    int used = 0;
    size_t slot = 0;
    const auto nextRow = [&] {
        rows.emplace_back();
        used = 0;
        slot = 0;
    };
    for (SysMsgRec::Segment& segment : line.segments) {
        std::string text = std::move(segment.text);
        while (!text.empty()) {
            if (slot == rows.back().segments.size())
                nextRow();
            const int width = WidthOf(canvas, text);
            if (used + width <= room) {
                rows.back().segments[slot++] = {std::move(text), segment.color};
                used += width + kSegmentGap;
                break;
            }
            if (used != 0) {
                nextRow();
                continue;
            }
            const size_t head = FittingHead(canvas, text, room);
            rows.back().segments[slot] = {text.substr(0, head), segment.color};
            const size_t rest = text.find_first_not_of(' ', head);
            text.erase(0, rest == std::string::npos ? text.size() : rest);
            nextRow();
        }
    }
    if (rows.size() > 1 &&
        std::ranges::all_of(rows.back().segments, [](const auto& each) { return each.text.empty(); }))
        rows.pop_back();
    return rows;
}

void SysMsgWindow::UpDatedataM()
{
    if (!m_sliding)
        m_sliding = !m_pending.empty() && RDGetTickCount() - m_lastShiftTick > GetShiftInterval(m_pending.size());
    else if (m_slideOffset - kSlideStep > -kLineHeight)
        m_slideOffset -= kSlideStep;
    else
        ShowNextLine();
    RDWnd2DBaseCL::UpDatedataM();
}

void SysMsgWindow::ShowNextLine()
{
    m_sliding = false;
    m_slideOffset = 0;
    m_lastShiftTick = RDGetTickCount();
    m_shown.push_back(std::move(m_pending.front()));
    m_pending.pop_front();

    // So that they fade one after the other.
    uint32_t birth = m_lastShiftTick;
    for (SysMsgRec& line : m_shown) {
        if (line.alpha == kOpaque)
            line.birthTick = std::exchange(birth, birth + kStaggerMs);
    }
}

bool SysMsgWindow::DrawM(ICanvas* canvas)
{
    HideLines();
    for (SysMsgRec& line : m_shown)
        line.Updata(static_cast<int>(m_shown.size()));
    std::erase_if(m_shown, std::not_fn(&SysMsgRec::IsAlive));

    const int count = static_cast<int>(m_shown.size());
    for (int number = 0; number < count; ++number) {
        m_shown[number].lineIndex = count - 1 - number;
        DrawLine(canvas, m_shown[number], number, m_slideOffset + kBottom - kLineHeight * (count - number));
    }
    return true;
}

void SysMsgWindow::HideLines()
{
    HideParts(*GetNode(), kFirstTag);
}

void SysMsgWindow::DrawLine(ICanvas* canvas, const SysMsgRec& line, int number, int y)
{
    const FontKeeper keeper(canvas);
    canvas->SetCurFont(kSystemFont);
    const auto advance = [canvas](const SysMsgRec::Segment& segment) {
        return canvas->GetGBKStrWidth(StringHelper::convertUTF8ToGBK(segment.text, true)) + kSegmentGap;
    };

    // A row wider than its room, which only a single character could make, begins further left.
    int room = static_cast<int>(SystemUtil::win_width) - GetPosInScreenM().x;
    for (const SysMsgRec::Segment& segment : line.segments)
        room -= segment.text.empty() ? 0 : advance(segment);
    int x = std::max(std::min(room, 0), -GetPosInScreenM().x);

    int tag = kFirstTag + kTagsPerLine * number;
    for (const SysMsgRec::Segment& segment : line.segments) {
        if (!segment.text.empty())
            canvas->WTextOut(x, y, segment.text, segment.color.WithAlpha(static_cast<uint8_t>(line.alpha)), GetNode(),
                             tag);
        x += advance(segment);
        ++tag;
    }
}
