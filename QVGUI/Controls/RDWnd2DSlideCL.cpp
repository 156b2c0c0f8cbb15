/*
 * Turns a finger's place along the bar into a percentage and draws the fill and knob to match.
 * PtInWindowM starts the hold when a point hits the slider, PostMessageM then follows moves and
 * raises SlideChange, and a release ends the hold. DrawM reads only the stored percentage.
 */
#include "QVGUI/Controls/RDWnd2DSlideCL.h"

#include "Foundation/Drawing/ICanvas.h"
#include "QVGUI/Controls/DrawnParts.h"

#include <algorithm>

namespace {

constexpr int kFullPercent = 100;
// A finger this far outside still holds the slider.
constexpr int kReachX = 15;
constexpr int kReachY = 10;

constexpr int kTagBack = 100;
constexpr int kTagFill = 101;
constexpr int kTagKnob = 102;

}  // namespace

RDWnd2DSlideCL::RDWnd2DSlideCL(std::string name, RDWndBaseCL* parent, uint32_t backImage, uint32_t fillImage,
                               uint32_t thumbImage, int x, int y, int width, int height)
    : RDWnd2DBaseCL(std::move(name), parent), m_nSlideBackImage(backImage), m_nSlideFillImage(fillImage),
      m_nSlideThumbImage(thumbImage)
{
    SetPosM(x, y);
    SetSizeM(width, height);
}

bool RDWnd2DSlideCL::PtInWindowM(int x, int y)
{
    // A hit test has a side effect here: at width 100, an x from -15 to 115 starts the hold that
    // PostMessageM requires.
    if (x < -kReachX || x > m_nWidth + kReachX || y < -kReachY || y > m_nHeight + kReachY)
        return RDWnd2DBaseCL::PtInWindowM(x, y);
    m_bCaptured = true;
    return true;
}

int RDWnd2DSlideCL::PostMessageM(const WndMsg& msg)
{
    const bool released = msg.id == WndMessage::LButtonUp;
    if (!released && msg.id != WndMessage::MouseMove)
        return RDWnd2DBaseCL::PostMessageM(msg);
    if (!m_bCaptured)
        return kMsgPassed;

    const RDPoint point = msg.Pixel();
    const int x = ChangeScreenToClientM(point).x;
    // Moves count only within the bar, but a release may lie slightly outside and snaps to the
    // end: at width 200, x = 210 gives 100. Farther out the last percentage stays, and the event
    // is still raised.
    const int reach = released ? kReachX : 0;
    if (m_nWidth > 0 && x >= -reach && x <= m_nWidth + reach)
        m_nPercent = std::clamp(x, 0, m_nWidth) * kFullPercent / m_nWidth;
    RaiseEventM(WndEvent::SlideChange, EventDataD(this, m_nPercent, point.x, point.y));

    const int result = RDWnd2DBaseCL::PostMessageM(msg);
    if (released)
        m_bCaptured = false;
    return result;
}

int RDWnd2DSlideCL::ItemCtrlLButtonUpM(int, RDPoint, int)
{
    m_bCaptured = false;
    return 0;
}

bool RDWnd2DSlideCL::DrawM(ICanvas* canvas)
{
    const auto back = LoadedTexture(canvas, m_nSlideBackImage);
    const auto fill = LoadedTexture(canvas, m_nSlideFillImage);
    const int height = back ? back->GetHeight() : m_nHeight;
    // Clears the last frame's parts first, since a fill of zero width or a missing image draws
    // nothing in their place.
    HideParts(*GetNode(), kTagBack);
    if (back)
        SetPartZOrder(back->Draw(0, 0, kTagBack, GetNode()), -1);
    if (!fill)
        return RDWnd2DBaseCL::DrawM(canvas);

    // A fill 180 wide at 50 percent shows its left 90 pixels.
    const int filled = fill->GetWidth() * std::clamp(m_nPercent, 0, kFullPercent) / kFullPercent;
    if (filled > 0) {
        const RDRect part = RDRect::FromSize(0, 0, filled, fill->GetHeight());
        fill->Draw(0, (height - fill->GetHeight()) / 2, part, kTagFill, GetNode());
    }
    if (const auto knob = LoadedTexture(canvas, m_nSlideThumbImage)) {
        // Centres the knob on the end of the fill: 90 filled and a knob 20 wide give x = 80, and
        // at 0 percent it starts at -10.
        const RDPoint place{filled - knob->GetWidth() / 2, (height - knob->GetHeight()) / 2};
        SetPartZOrder(knob->Draw(place.x, place.y, kTagKnob, GetNode()), 1);
    }
    return RDWnd2DBaseCL::DrawM(canvas);
}
