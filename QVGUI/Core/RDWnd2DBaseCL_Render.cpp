// A 2D window from frame to frame: placing its node, the open and close effect, and clipping.
#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Drawing/SenceSurface.h"
#include "Foundation/Text/Format.h"
#include "Platform/Engine/ClipNode.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>
#include <cmath>

namespace {

// Scales and opacities arrive in ten-thousandths: 10000 stands for 1.0, 8500 for 0.85.
constexpr float kEffectUnit = 10000;
// The effect counts rendered frames, not time, and takes each for this long: at a lower frame rate
// it lasts longer than asked.
constexpr float kEffectFrameMs = 17;
constexpr uint32_t kLongestCloseMs = 3000;
constexpr uint32_t kClippedRedrawMs = 50;

constexpr int kTagEditLabel = 2;
constexpr int kTagEditLabelBack = 3;
constexpr int kTagEditOutline = 4;
constexpr int kTagSurface = 5;  // under the parent's node
constexpr int kTagStencil = 6;  // under the surface's stencil

constexpr int kEditLabelHeight = 14;
constexpr RDColor kEditLabelColor = 0xFFFFFF32;

constexpr Engine::Vec2 kAnchorMiddle{0.5f, 0.5f};
constexpr Engine::Vec2 kAnchorTopLeft{0, 1};

// Clamped first, because converting a float outside the range of uint8_t is undefined. The product
// is cut, not rounded: 0.5 gives 127.
uint8_t ToOpacity(float alpha)
{
    return static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255);
}

}  // namespace

// Splits the way from min to max into one step per frame: 8000 to 10000 in 170 ms makes 10 frames,
// so steps of 0.02 from 0.8 up to 1.0.
RDWnd2DBaseCL::Tween RDWnd2DBaseCL::Tween::Between(int from, int to, int milliseconds)
{
    const float min = from / kEffectUnit;
    const float max = to / kEffectUnit;
    // Without any time, the first step passes the limit, wherever that lies.
    const float step = milliseconds > 0 ? (max - min) / (milliseconds / kEffectFrameMs) : INFINITY;
    return {.current = min, .step = step, .min = min, .max = max};
}

// True only once a step passes the limit; landing exactly on it takes one more call. The value is
// then held at the limit, and with a step above 0 further calls in that direction answer true
// again.
bool RDWnd2DBaseCL::Tween::Advance(bool rising)
{
    current += rising ? step : -step;
    const bool beyond = rising ? current > max : current < min;
    if (beyond)
        current = rising ? max : min;
    return beyond;
}

void RDWnd2DBaseCL::SetMagicUIWithParam(int scaleFrom, int scaleTo, int scaleMs, int alphaFrom, int alphaTo,
                                        int alphaMs)
{
    m_scale = Tween::Between(scaleFrom, scaleTo, scaleMs);
    m_alpha = Tween::Between(alphaFrom, alphaTo, alphaMs);
}

// Both tweens advance before their answers are combined; in a single && expression, an unfinished
// scale would hold the opacity still. The shorter one keeps answering true until the longer one is
// through.
void RDWnd2DBaseCL::StepEffect()
{
    const bool scaleDone = m_scale.Advance(m_bOpening);
    const bool alphaDone = m_alpha.Advance(m_bOpening);
    m_bEffectDone = scaleDone && alphaDone;
    m_pNode->SetScale(m_scale.current);
    m_pNode->SetOpacity(ToOpacity(m_alpha.current));
}

bool RDWnd2DBaseCL::IsParentMagicUIOngoing() const
{
    const RDWnd2DBaseCL* parent = GetParent2D();
    return parent && parent->IsMagicUIOngoing();
}

// With an effect the window stays live while it closes, so its parent keeps updating it until
// UpDatedataM calls FinishClose. A second call does not restart the effect, but once the type is
// set to 0 it finishes the closing at once.
void RDWnd2DBaseCL::CloseM()
{
    RDUIManagerCL* manager = RDGetUIManager();
    if (manager->GetMobilePopupMenu() == this)
        manager->CloseMobilePopupMenu();
    if (m_bLive && !m_bClosing)
        manager->OnWindowClosing(*this);
    if (m_nMagicUIType == 0) {
        FinishClose();
    } else if (m_bLive && !m_bClosing) {
        m_bClosing = true;
        m_bEffectDone = false;
        // The tweens turn round where they stand: a window closed halfway through opening shrinks
        // from its present scale, not from max.
        m_bOpening = false;
        m_dwCloseTick = RDGetTickCount();
    }
}

void RDWnd2DBaseCL::FinishClose()
{
    m_bClosing = false;
    m_bEffectDone = false;
    m_pNode->RemoveFromParent();
    RDWndBaseCL::CloseM();
}

// Turns a closing effect back into an opening one from the values reached. m_bLive is not set, so
// a window that went through FinishClose stays closed.
void RDWnd2DBaseCL::Relive()
{
    m_bClosing = false;
    m_bEffectDone = false;
    m_bOpening = true;
}

/// The client point about which the effect scales the window.
RDPoint RDWnd2DBaseCL::GetEffectPivot() const
{
    if (m_nWidth != 0 && m_nHeight != 0)
        return {m_nWidth / 2, m_nHeight / 2};
    return {static_cast<int>(SystemUtil::win_width / 2), static_cast<int>(SystemUtil::win_height / 2)};
}

// During its effect, a window of 200 x 100 at (10, 20) has its node at (110, -70), as node heights
// grow upwards. Its child at (5, 5) goes to (-95, 45) below that, which adds up to (15, -25), the
// same place as without an effect.
void RDWnd2DBaseCL::AddOffset(int x, int y)
{
    if (!m_pParent && RDGetUIManager()->IsDeskTop(this)) {
        m_pNode->SetPosition({x, SystemUtil::win_height});
        return;
    }
    // A node scales about its origin. During an effect that lies at the pivot, and the children make up for it.
    RDPoint origin{x, y};
    if (IsMagicUIOngoing())
        origin = origin + GetEffectPivot();
    else if (IsParentMagicUIOngoing())
        origin = origin - GetParent2D()->GetEffectPivot();
    if (!m_bFixNodePos)
        m_pNode->SetPosition({origin.x, -origin.y});
    m_pNode->SetAnchor(IsMagicUIOngoing() ? kAnchorMiddle : kAnchorTopLeft);
}

void RDWnd2DBaseCL::RenderM(ICanvas* canvas)
{
    // Comes before the early return, because drawing is retained: the node of a hidden window
    // would otherwise stay on the screen.
    m_pNode->SetVisible(m_bVisible);
    if (!m_bIsShow || !m_bVisible)
        return;
    if (m_nMagicUIType != 0)
        StepEffect();
    AddOffset(m_nPosX, m_nPosY);
    // The update draws a clipped window.
    if (DrawClipRegion(canvas) || (m_bClosing && m_bEffectDone))
        return;
    RDWndBaseCL::RenderM(canvas);
}

void RDWnd2DBaseCL::UpDatedataM()
{
    // The time limit serves a window hidden while it closes: RenderM then returns before
    // StepEffect, and m_bEffectDone is not set.
    if (m_bClosing && (m_bEffectDone || RDGetTickCount() - m_dwCloseTick > kLongestCloseMs)) {
        FinishClose();
        return;
    }
    RDWndBaseCL::UpDatedataM();
    if (FlagsMask(kWndClipChildren) && m_bVisible)
        UpdataBackBuff();
}

RDSize RDWnd2DBaseCL::GetClipSize() const
{
    return m_nViewPortWidth != 0 && m_nViewPortHeight != 0 ? RDSize{m_nViewPortWidth, m_nViewPortHeight} : GetSizeM();
}

bool RDWnd2DBaseCL::DrawClipRegion(ICanvas* canvas)
{
    // Until the surface exists the answer is false, and RenderM draws the window without clipping.
    if (!m_pBkSurface || !FlagsMask(kWndClipChildren))
        return false;
    const RDPoint origin = m_pBkSurface->GetPosition();
    const RDRect region = RDRect::FromSize(origin.x, origin.y, m_pBkSurface->GetWidth(), m_pBkSurface->GetHeight());
    canvas->FillRect(region, kOpaqueWhite, m_pBkSurface->GetStencil(), kTagStencil);
    return true;
}

bool RDWnd2DBaseCL::CreateBkBuffer()
{
    if (!FlagsMask(kWndClipChildren))
        return false;
    const RDSize size = GetClipSize();
    Engine::Node* holder = m_pNode->GetParent();
    // A node that hangs nowhere yet gets no surface; UpdataBackBuff tries again in later updates.
    if (size.width > 0 && size.height > 0 && !m_pBkSurface && holder) {
        m_pBkSurface = std::make_unique<SenceSurface>();
        m_pBkSurface->SurfaceCreate(GetScreenCanvas(), size.width, size.height, 0, 0, holder, kTagSurface);
        m_pBkSurface->SetPosition(m_nPosX, m_nPosY);
        // The surface takes the window's place among its siblings, its level too.
        m_pBkSurface->GetRender()->SetZOrder(m_pNode->GetZOrder());
        m_pBkSurface->GetRender()->SetInsertionOrder(m_pNode->GetInsertionOrder());
        m_pNode->RemoveFromParent(Engine::Node::Cleanup::No);
        m_pBkSurface->GetContent()->AddChild(m_pNode);
    }
    Invalidate();
    return true;
}

void RDWnd2DBaseCL::UpdataBackBuff()
{
    const RDSize size = GetClipSize();
    ICanvas* canvas = GetScreenCanvas();
    if (size.width < 1 || size.height < 1 || !canvas)
        return;
    // A window without a surface, or with a new size, is handled at once. Otherwise more than 50
    // ms must pass between drawings, unless m_bForceBkRender is set.
    if (!m_pBkSurface || m_bSizeChanged) {
        m_bSizeChanged = false;
        CreateBkBuffer();
        if (m_pBkSurface)
            RenderClipped(canvas);
    } else if (m_bForceBkRender || RDGetTickCount() - m_dwLastBkRender > kClippedRedrawMs) {
        RenderClipped(canvas);
        m_dwLastBkRender = RDGetTickCount();
    }
}

// Calls the base class's render, because this class's own would step the effect again and stop at
// DrawClipRegion. The canvas gets its former offset back for whoever draws next.
void RDWnd2DBaseCL::RenderClipped(ICanvas* canvas)
{
    RDPoint savedOffset;
    canvas->GetOffset(savedOffset.x, savedOffset.y);
    canvas->SetOffset(m_nWndOffsetX, m_nWndOffsetY);
    SetSelfFontM(canvas);
    RDWndBaseCL::RenderM(canvas);
    ResumeSelfFontM(canvas);
    canvas->SetOffset(savedOffset.x, savedOffset.y);
}

void RDWnd2DBaseCL::RenderEditFrame(ICanvas* canvas, RDColor color)
{
    const std::string label = Format("%s-%d,%d", m_strID, m_nPosX, m_nPosY);
    canvas->FillRect(0, 0, canvas->GetStrWidth(label) + 2, kEditLabelHeight, color, GetNode(), kTagEditLabelBack);
    canvas->DrawRect(GetClientRectM(), color, GetNode(), kTagEditOutline);
    canvas->TextOut(1, 1, label, kEditLabelColor, GetNode(), kTagEditLabel);
}
