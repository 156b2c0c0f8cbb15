/*
 * Rolls announcements up through a band 100 high, fading them in near the foot and out near the
 * top. A message is cut into rows that join m_lines; the timer moves them and sets their opacity,
 * and DrawM paints what is visible.
 */
#include "Classes/Windows/Hud/ActAnnRollWindow.h"

#include "Foundation/Drawing/FontSetting.h"
#include "Network/Protocol/Messages/NoticeMessages.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Core/FontKeeper.h"
#include "QVGUI/Core/GUIAPI.h"

namespace {

constexpr char kFontName[] = "SIMLI18";
constexpr size_t kMaxLines = 8;
constexpr int kTimerId = 1;
constexpr int kTimerMs = 60;

constexpr int kBandHeight = 100;
// A line's y falls as it rises: unseen from 80 up, fading in from 79 to 60, opaque down to 20,
// fading out below.
constexpr int kFadeInBelow = 80;
constexpr int kOpaqueBelow = 60;
constexpr int kFadeOutBelow = 20;
// Fading in takes 20 ticks, and 20 * 13 = 260 is capped at 255. Fading out, 19 ticks leave 255 -
// 247 = 8 at y 1.
constexpr int kFadeStep = 13;
constexpr int kOpaque = 255;

constexpr int kTagBack = 100;
constexpr int kTagFirstLine = 101;

/// Negative once the line has faded away.
int NextAlpha(int y, int alpha)
{
    if (y >= kFadeInBelow)
        return 0;
    if (y >= kOpaqueBelow)
        return std::min(alpha + kFadeStep, kOpaque);
    return y >= kFadeOutBelow ? kOpaque : alpha - kFadeStep;
}

}  // namespace

ActAnnRollWindow::ActAnnRollWindow(const std::string& name, RDWndBaseCL* parent) : RDWnd2DBaseCL(name, parent)
{
    SetSizeM(GetWindowWidth(), kBandHeight);
    SetCanRevMsg(false);
    AddTimer(kTimerId, kTimerMs, [this](int) { OnTimer(); });
}

void ActAnnRollWindow::OnRecv_CSSysMsgNtf(const Proto::CenterMsgNtf& message)
{
    AddActAnnString(message.text.View());
}

void ActAnnRollWindow::AddActAnnString(std::string_view text)
{
    const IRDFont* font = FontSetting::GetInstance()->getFontSetByUseName(kFontName);
    if (!font)
        return;
    // A message gets one row, or two when it is too wide for the window.
    std::vector<std::string> rows(1);
    std::string rest;
    RDCutString(font, text, GetWindowWidth(), rows.front(), rest);
    if (!rest.empty())
        RDCutString(font, rest, GetWindowWidth(), rows.emplace_back(), rest);

    MakeRoom(rows.size(), font->FontHeight);
    for (std::string& row : rows) {
        const int foot = kBandHeight - font->FontHeight;
        // Starts at the foot, or lower if the last line is still in the way. With a font 18 high
        // the foot is 82; a last line at 75 puts the new one at 75 + 18 + 1 = 94.
        const int y = m_lines.empty() ? foot : std::max(foot, m_lines.back().y + font->FontHeight + 1);
        m_lines.push_back({(GetWindowWidth() - font->MeasureGbk(row)) / 2, y, 0, std::move(row)});
    }
}

void ActAnnRollWindow::MakeRoom(size_t lines, int lineHeight)
{
    if (m_lines.size() + lines <= kMaxLines)
        return;
    // Drops as many of the oldest lines as are coming: 7 held and 2 new make 9, so 2 go and 5
    // stay.
    m_lines.erase(m_lines.begin(), m_lines.begin() + lines);
    for (Line& line : m_lines)
        line.y -= lineHeight * static_cast<int>(lines);
    // Sets the opacity for the new heights at once and removes lines pushed past the top.
    OnTimer();
}

void ActAnnRollWindow::OnTimer()
{
    for (Line& line : m_lines)
        line.alpha = NextAlpha(--line.y, line.alpha);
    std::erase_if(m_lines, [](const Line& line) { return line.y <= 0 || line.alpha < 0; });
}

void ActAnnRollWindow::SetImageID(uint32_t imageId)
{
    m_nImageID = imageId;
    if (const auto size = GUIAPI::GetImageSize(GetScreenCanvas(), imageId))
        SetSizeM(size->width, size->height);
}

bool ActAnnRollWindow::DrawM(ICanvas* canvas)
{
    HideParts(*GetNode(), kTagFirstLine);
    SetPartZOrder(canvas->Draw(0, 0, m_nImageID, kTagBack, GetNode()), -1);

    const FontKeeper keeper(canvas);
    canvas->SetCurFont(kFontName);
    // Tags are dealt out afresh at each drawing, and only to visible lines.
    int tag = kTagFirstLine;
    for (const Line& line : m_lines) {
        // OnTimer removes lines with a negative alpha and NextAlpha stops at 255, so the value
        // fits the cast.
        const RDColor color = RDColor::COLORTABLE[RDColor::kYellow].WithAlpha(static_cast<uint8_t>(line.alpha));
        if (line.alpha > 0)
            canvas->TextOut(line.x, line.y, line.text, color, GetNode(), tag++);
    }
    return true;
}
