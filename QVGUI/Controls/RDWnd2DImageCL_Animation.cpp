// The image control's frame, rotation and path animations.
#include "QVGUI/Controls/RDWnd2DImageCL.h"

#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ICanvas.h"
#include "QVGUI/Core/GameGUIDataBridge.h"

namespace {

// Caps the probe in UpdateFrameCount, so a longer run of existing image ids still counts as 99
// frames.
constexpr int kMaxFrames = 99;
// A full turn in the units of m_nRoteValue and m_nRoteStep, so 2500 is a quarter turn, or 90
// degrees.
constexpr int kFullTurn = 10000;
// A script of exactly this text is not run: EndCycle takes it as a request to stay on the last
// frame.
constexpr char kHoldLastFrame[] = "0";

/// True, and restarts the interval, when more than that has passed.
bool IsDue(uint32_t& lastTick, int intervalMs)
{
    const uint32_t now = RDGetTickCount();
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is 32.
    // With an interval of 100, a difference of 100 is not yet due and 101 is.
    if (now - lastTick <= static_cast<uint32_t>(intervalMs))
        return false;
    // Counts on from now and not from the missed moment, so a long pause gives one step and no
    // burst of them.
    lastTick = now;
    return true;
}

}  // namespace

void RDWnd2DImageCL::SetImageAnim(int intervalMs, int mode)
{
    m_nAnimInterval = intervalMs;
    m_nAnimMode = mode;
}

void RDWnd2DImageCL::SetAnimateEnable(bool enable, int intervalMs, int repeat, std::string script)
{
    m_nImageDrawType = enable ? kDrawAnimated : kDrawPicture;
    m_nAnimInterval = enable ? intervalMs : 0;
    m_nAnimRepeat = enable ? repeat : 0;
    m_strAnimScript = enable ? std::move(script) : std::string();
    m_nCurFrame = 0;
    m_nFrameCount = 0;
    if (enable) {
        // EndCycle counts this down at the end of each run through the frames, so a repeat of 3
        // plays them three times.
        m_nAnimMode = repeat != 0 ? kAnimCounted : kAnimLoop;
        // Zero marks the clock as not started; StepFrames then shows frame 0 and stamps the time,
        // so an old tick cannot make the first step due at once.
        m_dwAnimTick = 0;
    }
}

void RDWnd2DImageCL::SetImageRoteAnim(int intervalMs, int step, int mode)
{
    m_nRoteInterval = intervalMs;
    m_nRoteStep = step;
    m_nRoteMode = mode;
}

// Counts consecutive ids from m_nImageID up to the first gap: if 500, 501 and 503 exist, the count
// is 2.
void RDWnd2DImageCL::UpdateFrameCount(ICanvas* canvas)
{
    m_nFrameCount = 0;
    while (m_nFrameCount < kMaxFrames && canvas->IsTextureExist(m_nImageID + m_nFrameCount))
        ++m_nFrameCount;
}

void RDWnd2DImageCL::UpdataImageTweenParam(ICanvas* canvas)
{
    StepFrames(canvas);
    StepRotation();
    // A nonzero rotation replaces the base angle and is not added to it. The division is in
    // integers, so the angle moves in whole degrees: 125 gives 45000 / 10000 = 4.
    m_fAngle = m_nRoteValue != 0 ? static_cast<float>(m_nRoteValue * 360 / kFullTurn) : m_fBaseAngle;
}

void RDWnd2DImageCL::StepFrames(ICanvas* canvas)
{
    if (m_nAnimInterval == 0 || m_dwAnimTick == 0) {
        m_nCurFrame = 0;
        if (m_nAnimInterval != 0)
            m_dwAnimTick = RDGetTickCount();
        return;
    }
    if (m_nFrameCount == 0)
        UpdateFrameCount(canvas);
    if (!IsDue(m_dwAnimTick, m_nAnimInterval))
        return;
    if (m_nAnimMode < kAnimLoop || m_nAnimMode > kAnimCounted)
        m_nCurFrame = 0;
    else if (m_nCurFrame + 1 < m_nFrameCount)
        ++m_nCurFrame;
    else
        EndCycle(canvas);
}

void RDWnd2DImageCL::EndCycle(ICanvas* canvas)
{
    if (m_nAnimMode == kAnimOnceAndHold)
        return;
    if (m_nAnimMode == kAnimLoop || (m_nAnimMode == kAnimCounted && --m_nAnimRepeat > 0)) {
        m_nCurFrame = 0;
    } else if (m_nAnimMode == kAnimOnceThenClose || m_strAnimScript.empty()) {
        StopAndClose(canvas);
    } else if (m_strAnimScript == kHoldLastFrame) {
        m_nAnimMode = kAnimOnceAndHold;
    } else {
        // Stopped before the script runs; done afterwards, this would wipe out the interval of an
        // animation the script had just started.
        m_nCurFrame = 0;
        m_nAnimInterval = 0;
        // A copy, since the script may start the next animation.
        GameGUIDataBridge::GetInstance()->RunLuaString(std::string(m_strAnimScript));
    }
}

void RDWnd2DImageCL::StopAndClose(ICanvas* canvas)
{
    m_nCurFrame = 0;
    m_nAnimInterval = 0;
    if (const auto texture = canvas->GetTexture(m_nImageID); texture && texture->GetAnimPoint())
        texture->GetAnimPoint()->SetCurCount(0);
    CloseM();
}

void RDWnd2DImageCL::StepRotation()
{
    if (m_nRoteStep == 0 || m_dwRoteTick == 0) {
        m_nRoteValue = 0;
        if (m_nRoteStep != 0)
            m_dwRoteTick = RDGetTickCount();
        return;
    }
    if (!IsDue(m_dwRoteTick, m_nRoteInterval))
        return;
    // Added in 64 bits, so a very large step cannot overflow.
    const int64_t next = int64_t{m_nRoteValue} + m_nRoteStep;
    const bool turns = m_nRoteMode == kRoteEndless || m_nRoteMode == kRoteOnce;
    // Passing a full turn goes back to 0 without carrying the rest over: a step of 3000 gives
    // 3000, 6000, 9000, 0. Modes that do not turn stay at 0.
    m_nRoteValue = turns && next < kFullTurn ? static_cast<int>(next % kFullTurn) : 0;
    if (m_nRoteMode == kRoteOnce && next >= kFullTurn)
        m_nRoteStep = 0;
}

void RDWnd2DImageCL::AddTracePoint(float x, float y, int durationMs, bool fadeIn, int waitMs, uint8_t flags)
{
    // DrawTrace divides by the duration, so a point without a positive one is dropped.
    if (durationMs <= 0)
        return;
    // Only the first point of a path takes the control's position as its start; DrawTrace moves
    // the base on to each target as it is reached.
    if (m_vTracePoints.empty())
        m_traceBase = {m_nPosX, m_nPosY};
    m_vTracePoints.push_back({{x, y}, waitMs, durationMs, flags, fadeIn});
    ApplyFade(m_vTracePoints.back(), 0);
    m_bDrawCenter = true;
    m_dwTraceWaitTick = m_dwTraceMoveTick = RDGetTickCount();
}

void RDWnd2DImageCL::ApplyFade(const TraceData& point, float progress)
{
    // At progress 0.25 a fade-in point has presence 0.25, or alpha 63, and a fade-out point 0.75,
    // or alpha 191.
    const float presence = point.fadeIn ? progress : 1 - progress;
    if (point.flags & kTraceAlpha)
        m_dwImageColor = m_dwImageColor.WithAlpha(static_cast<uint8_t>(presence * 255));
    if (point.flags & kTraceScaleX)
        m_fImageScaleX = presence;
    if (point.flags & kTraceScaleY)
        m_fImageScaleY = presence;
}

// Needs at least one trace point, since it reads the front one.
void RDWnd2DImageCL::DrawTrace(ICanvas* canvas)
{
    const TraceData point = m_vTracePoints.front();
    const uint32_t now = RDGetTickCount();
    if (static_cast<int32_t>(now - m_dwTraceWaitTick) < point.waitMs) {
        // Pushed forward during the wait, so the move is timed from the end of the wait.
        m_dwTraceMoveTick = now;
        DrawNormal(canvas);
        if (point.fadeIn)
            HidePart(kTagPicture);
        return;
    }

    const uint32_t elapsed = now - m_dwTraceMoveTick;
    const bool arrived = elapsed > static_cast<uint32_t>(point.durationMs);
    const float progress = arrived ? 1 : static_cast<float>(elapsed) / point.durationMs;
    // Part way it interpolates: from 100 to 200, after 250 of 1000 ms, gives 125. On arrival the
    // exact target is used.
    const Engine::Vec2 place = arrived ? point.target : m_traceBase + (point.target - m_traceBase) * progress;
    SetPosM(static_cast<int>(place.x), static_cast<int>(place.y));
    ApplyFade(point, progress);
    DrawNormal(canvas);
    if (!arrived)
        return;

    m_traceBase = point.target;
    m_vTracePoints.erase(m_vTracePoints.begin());
    m_dwTraceWaitTick = m_dwTraceMoveTick = now;
    if (m_bRemoveOnTraceEnd)
        GetNode()->RemoveFromParent();
}
