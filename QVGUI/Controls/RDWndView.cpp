/*
 * Turns pages by shifting the window's own x. A press notes where the view stood, moves drag it
 * along, and a release picks a page start as the target, to which the per-frame update then
 * glides. Page starts run leftwards from m_homeX, one m_pageSize apart. m_dragStartX ties the
 * steps together: the press sets it, the choice of page starts from it, and the end of the glide
 * clears it.
 */
#include "QVGUI/Controls/RDWndView.h"

#include "Foundation/Core/TickCount.h"
#include "Platform/Engine/Window.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDragSlack = 25;
constexpr int kPageTurnDistance = 60;
constexpr int kRestingSlack = 2;
constexpr int kSnapDistance = 4;

float Slerp(float from, float to, float progress)
{
    // A straight interpolation; the cap at 1 keeps a long frame from carrying the view past its
    // target.
    return progress > 0 ? std::lerp(from, to, std::min(progress, 1.0f)) : from;
}

}  // namespace

void RDWndView::SetPosM(int x, int y)
{
    RDWnd2DBaseCL::SetPosM(x, y);
    // Drags and glides write m_nPosX directly, so m_homeX goes on holding the first page's place.
    m_homeX = x;
}

int RDWndView::GetPageStartX(int page) const
{
    return m_homeX - m_pageSize * std::max(std::min(page, GetPageCount() - 1), 0);
}

int RDWndView::FindPageAt(int x) const
{
    int page = 0;
    // With pages of 410 from 0, x = -100 passes page 0 (start 0) and stops at page 1 (start -410).
    while (page < GetPageCount() && GetPageStartX(page) > x)
        ++page;
    return page;
}

bool RDWndView::PtInWindowM(int x, int y)
{
    // Adding m_nPosX takes out the window's own shift: with the origin at 0 and the view at -410,
    // x = 500 becomes 90, inside the one page that can be hit.
    const int inPage = x - static_cast<int>(Engine::Window::Get().GetVisibleOrigin().x) + m_nPosX;
    return RDRect::FromSize(0, 0, m_pageSize, m_nHeight).Contains(inPage, y);
}

int RDWndView::PostMessageM(const WndMsg& msg)
{
    if (msg.id == WndMessage::LButtonDown) {
        m_dragStartX = m_nPosX;
        m_pressOnScreen = msg.Pixel();
        m_animating = false;
    } else if (msg.id == WndMessage::LButtonUp) {
        m_pressOnScreen = kNoPress;
        m_dragStarted = false;
    }
    return RDWnd2DBaseCL::PostMessageM(msg);
}

int RDWndView::MouseMessageM(const WndMsg& msg)
{
    // Both points are on the screen: in client coordinates the press would travel with the pages.
    const RDPoint point = msg.Pixel();
    const bool pressed = RDGetUIManager()->MounseLBtnDown() && m_pressOnScreen != kNoPress;
    if (pressed && std::abs(point.x - m_pressOnScreen.x) > kDragSlack)
        DoViewPageMouseMove(m_pressOnScreen.x, m_pressOnScreen.y, point.x, point.y);
    return RDWnd2DBaseCL::MouseMessageM(msg);
}

/// Every move applies the whole way since the press again, so a short swipe carries the view a full page.
void RDWndView::DoViewPageMouseMove(int downX, int, int x, int)
{
    // Checked before the step, so the last step may still overshoot a page.
    if (!GetBkSurface() || std::abs(m_nPosX - m_dragStartX) >= m_pageSize)
        return;
    int distance = downX - x;
    if (!m_dragStarted) {
        if (std::abs(distance) <= kDragSlack)
            return;
        m_dragStarted = true;
        distance += distance > 0 ? kDragSlack : -kDragSlack;
    }
    m_nPosX -= distance;
}

int RDWndView::LButtonUpM(int, RDPoint, int)
{
    m_animating = true;
    m_dragStarted = false;
    CalcTargetPos();
    return 0;
}

void RDWndView::CalcTargetPos()
{
    const int lastPage = GetPageCount() - 1;
    int page = m_homeX < 0 ? 0 : FindPageAt(m_dragStartX);
    if (std::min(m_homeX, 0) < GetPageStartX(lastPage))
        page = lastPage;

    // From page 1 at -410, a release at -480 has moved -70, so page 2 at -820 is the target;
    // GetPageStartX clamps a page beyond either end.
    const int moved = m_nPosX - m_dragStartX;
    if (moved > kPageTurnDistance)
        --page;
    else if (moved < -kPageTurnDistance)
        ++page;
    m_targetX = GetPageStartX(page);
}

/// For a drag whose release went elsewhere.
void RDWndView::SettleIfBetweenPages()
{
    if (GetPageCount() == 0 || std::abs(m_nPosX - GetPageStartX(FindPageAt(m_nPosX))) <= kRestingSlack)
        return;
    m_animating = true;
    CalcTargetPos();
}

void RDWndView::Glide(uint32_t elapsedMs)
{
    m_nPosX = static_cast<int>(Slerp(m_nPosX, m_targetX, elapsedMs / 1000.0f * m_autoScrollRatio));
    if (std::abs(m_nPosX - m_targetX) >= kSnapDistance)
        return;
    // IsAtRest compares for equality, so the view has to land exactly.
    m_nPosX = m_targetX;
    m_animating = false;
    m_dragStartX = 0;
}

void RDWndView::UpDatedataM()
{
    const uint32_t now = RDGetTickCount();
    // Zero in the first frame, which leaves the position as it is; the unsigned difference
    // survives a wrap of the tick count.
    const uint32_t elapsedMs = m_lastTick != 0 ? now - m_lastTick : 0;
    m_lastTick = now;

    const bool released = !RDGetUIManager()->MounseLBtnDown();
    if (!m_animating && released && m_dragStartX != 0)
        SettleIfBetweenPages();
    if (m_animating)
        Glide(elapsedMs);
    // At -410 this gives (410 + 410 - 25) / 410 = 1.
    if (!m_animating && released && m_pageSize > 0)
        m_curPage = (m_pageSize - std::min(m_nPosX, 0) - kDragSlack) / m_pageSize;
    m_bForceBkRender = m_animating;
    RDWnd2DBaseCL::UpDatedataM();
}
