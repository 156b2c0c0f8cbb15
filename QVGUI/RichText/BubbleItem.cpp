/*
 * Draws a speech bubble from a middle piece, caps and a tail, with text above them. Render picks
 * the stretched or the plain form by the ratio of the wanted width to a piece's width, and the
 * voice icon belongs to the stretched form. The icon's animation has no timer of its own: after
 * PlayAnim(true) it moves on only as the bubble is rendered.
 */
#include "QVGUI/RichText/BubbleItem.h"

#include "Foundation/Core/TickCount.h"
#include "QVGUI/Core/CanvasTransform.h"

namespace {

// Offsets from Look::imageSet: with 500 there, the left cap is 499 and the right tail 503.
enum Piece { kLeftCap = -1, kMiddle = 0, kRightCap = 1, kLeftTail = 2, kRightTail = 3 };
enum Slot { kSlotText = 105, kSlotTail = 200, kSlotLeftCap, kSlotMiddle, kSlotRightCap, kSlotIcon };

constexpr int kPieceWidth = 5;
constexpr int kIconInset = 5;
constexpr int64_t kVoiceIcon = 3031100002;  // the frames of its animation come before it
constexpr uint32_t kIconStepMs = 200;
constexpr int kAbovePieces = 1;

}  // namespace

BubbleItem::BubbleItem(const RDWnd2DRichEditCL& owner, Look look, std::string voiceParam)
    : RichEditRenderItem(owner), m_look(std::move(look)), m_voiceParam(std::move(voiceParam))
{}

void BubbleItem::PlayAnim(bool play)
{
    m_playing = play;
    // Only the clock restarts; m_iconStep is kept, so playback resumes at the frame where it
    // stopped.
    if (play)
        m_stepTick = RDGetTickCount();
}

void BubbleItem::Render(ICanvas* canvas)
{
    const FontScope font(canvas, m_fontName);
    const RDPoint at = GetDrawPos(canvas);
    if (const float stretch = static_cast<float>(m_look.width) / kPieceWidth; IsScaled(stretch)) {
        DrawStretched(canvas, at, stretch);
        DrawIcon(canvas, at);
    } else {
        canvas->Draw(at.x - 2 * kPieceWidth, at.y, m_look.imageSet + kLeftTail, kSlotTail, GetNode());
        canvas->Draw(at.x, at.y, m_look.imageSet + kMiddle, kSlotMiddle, GetNode());
    }
    if (m_look.text.empty())
        return;
    const RDPoint textAt = at + m_look.textOffset;
    if (Engine::Node* label = canvas->TextOut(textAt.x, textAt.y, m_look.text, m_look.textColor, GetNode(), kSlotText))
        label->SetZOrder(kAbovePieces);
}

void BubbleItem::DrawStretched(ICanvas* canvas, RDPoint at, float stretch)
{
    const auto draw = [&](Piece piece, int x, Slot slot) {
        canvas->Draw(at.x + x, at.y, m_look.imageSet + piece, slot, GetNode());
    };
    // With a width of 40, the left tail goes to -10, the left cap to -5, the right cap to 40 and
    // the right tail to 45.
    if (m_right)
        draw(kRightTail, m_look.width + kPieceWidth, kSlotTail);
    else
        draw(kLeftTail, -2 * kPieceWidth, kSlotTail);
    draw(kLeftCap, -kPieceWidth, kSlotLeftCap);
    draw(kRightCap, m_look.width, kSlotRightCap);
    // Created after the caps and tail are drawn, so that the stretch applies to the middle alone;
    // a width of 40 gives a factor of 8.
    const CanvasTransform stretched(canvas, {}, {stretch, 1});
    draw(kMiddle, 0, kSlotMiddle);
}

void BubbleItem::DrawIcon(ICanvas* canvas, RDPoint at)
{
    const int64_t frame = kVoiceIcon + (m_playing ? m_iconStep : 0);
    // By z order, since its picture can arrive before those of the pieces.
    if (Engine::Node* icon = canvas->Draw(at.x + kIconInset, at.y, frame, kSlotIcon, GetNode()))
        icon->SetZOrder(kAbovePieces);
    if (m_playing && RDGetTickCount() - m_stepTick > kIconStepMs) {
        m_stepTick = RDGetTickCount();
        // The steps run -3, -2, -1, 0 and back to -3, so the cycle ends on kVoiceIcon, the frame
        // shown when idle.
        m_iconStep = m_iconStep == 0 ? kFirstIconStep : m_iconStep + 1;
    }
}
