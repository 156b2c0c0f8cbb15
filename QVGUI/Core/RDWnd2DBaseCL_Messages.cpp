// How a 2D window takes keys and touches, and how it hands a touch over to an ancestor.
#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include "Foundation/Core/SystemUtil.h"
#include "QVGUI/Core/DispatchScope.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/UIWndProperty.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDragAngle = 0.13089968f;  // 7.5 degrees
// Vertical pixels that a touch may stray before it scrolls: pressed at row 200, it still rests at
// 210 and scrolls at 211.
constexpr int kScrollSlack = 10;
constexpr int kScreenMargin = 10;

/// Whether two points lie far enough apart, as seen from the bottom right corner of the screen.
bool IsDrag(RDPoint from, Engine::Vec2 to)
{
    const Engine::Vec2 corner{SystemUtil::win_width, SystemUtil::win_height};
    const Engine::Vec2 a = Engine::Vec2{from.x, from.y} - corner;
    const Engine::Vec2 b = to - corner;
    // The cross and dot products give the signed angle between the two points at the corner.
    // Moving straight toward or away from the corner therefore never counts, and the path needed
    // grows with the distance: about 132 pixels across at 1000 from the corner, but 13 at 100.
    return std::abs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y)) > kDragAngle;
}

RDPoint KeepOffTheEdges(RDPoint screen)
{
    const RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    if (!desktop)
        return screen;
    const RDSize size = desktop->GetSizeM();
    // On a desktop 1000 wide, -5 becomes 10 and 1003 becomes 990. The upper limit is applied last,
    // so it wins if the desktop is too small for both margins.
    return {std::min(std::max(screen.x, kScreenMargin), size.width - kScreenMargin),
            std::min(std::max(screen.y, kScreenMargin), size.height - kScreenMargin)};
}

RDWnd2DBaseCL* To2D(RDWndBaseCL* window)
{
    return window ? window->As2D() : nullptr;
}

bool ScrollsWithTouch(RDWndBaseCL& window)
{
    const UIWndPropertyPtr record = window.GetUIWndProperty();
    return record && record->UIType == ENUM_UITYPE::Wnd;
}

/// The hit test takes a point of the content, which may be scrolled away from the client area.
bool IsOverContent(RDWnd2DBaseCL& window, RDPoint client)
{
    const RDPoint point = client - window.GetWndOffset();
    return window.PtInWindowM(point.x, point.y);
}

}  // namespace

int RDWnd2DBaseCL::PostMessageM(const WndMsg& msg)
{
    const DispatchScope scope;
    if (msg.IsPointer())
        return MouseMessageM(msg);
    if (msg.id == WndMessage::KeyDown || msg.id == WndMessage::KeyUp)
        return PostKeyMessage(msg);
    return msg.id == WndMessage::Char ? kMsgPassed : RDWndBaseCL::PostMessageM(msg);
}

int RDWnd2DBaseCL::PostKeyMessage(const WndMsg& msg)
{
    const bool down = msg.id == WndMessage::KeyDown;
    RaiseEventM(down ? WndEvent::KeyDown : WndEvent::KeyUp, EventDataD(this, msg.wparam));
    // The event is raised before the hook runs, and a hook that returns true keeps the key from
    // the children. The result is kMsgPassed either way, so a caller cannot tell that the key was
    // used.
    if (down ? OnKeyDownM(msg.wparam, msg.point) : OnKeyUpM(msg.wparam, msg.point))
        return kMsgPassed;
    for (RDWndBaseCL* child : WndList(m_vChildLst)) {
        if (child->PostMessageM(msg) != kMsgConsumed)
            break;
    }
    return kMsgPassed;
}

int RDWnd2DBaseCL::MouseMessageM(const WndMsg& msg)
{
    // Tested before the children are asked, so disabling a window cuts off its whole subtree.
    if (!m_bMouseEnableIN)
        return kMsgPassed;
    RDUIManagerCL* manager = RDGetUIManager();
    const RDPoint point = ChangeScreenToClientM(msg.Pixel()) - GetWndOffset();
    m_bMouseIn = PtInWindowM(point.x, point.y);

    // A window that holds the touch gets it directly, even outside its bounds, so a drag does not
    // break off at the edge. Otherwise the children come first. Those of a clipping window are
    // asked only while the pointer is inside it; other windows may have children reaching beyond
    // them.
    if (!manager->IsTouchCapturedBy(m_strID)) {
        if ((m_bMouseIn || !FlagsMask(kWndClipChildren)) && PostMessageToChildM(msg) == kMsgConsumed)
            return kMsgConsumed;
        if (!m_bMouseIn)
            return kMsgPassed;
    }
    TakePointer(msg, point);
    // The desktop can become the window under the pointer, but it takes no presses, releases or
    // moves here.
    if (manager->IsDeskTop(this))
        return kMsgPassed;

    int result = kMsgConsumed;
    if (msg.id == WndMessage::LButtonDown)
        result = HandlePress(msg, point);
    else if (msg.id == WndMessage::LButtonUp)
        result = HandleRelease(msg, point);
    else if (msg.id == WndMessage::MouseMove)
        result = DoMouseMove(msg);
    else if (msg.id == WndMessage::RButtonDown || msg.id == WndMessage::RButtonUp)
        HandleRightButton(msg, point);
    // The handlers have already run; IsCanRevMsg decides only whether the message counts as used
    // up.
    return result == kMsgConsumed && IsCanRevMsg() ? kMsgConsumed : kMsgPassed;
}

void RDWnd2DBaseCL::RaisePointerEvent(WndEvent id, const WndMsg& msg, RDPoint point)
{
    RaiseEventM(id, EventDataD(this, msg.wparam, point.x, point.y));
}

/// Makes this the window under the pointer. Between a window and its ancestor only the inner one is told.
void RDWnd2DBaseCL::TakePointer(const WndMsg& msg, RDPoint point)
{
    RDUIManagerCL* manager = RDGetUIManager();
    RDWndBaseCL* previous = manager->GetCurMouseInWndM();
    if (previous == this)
        return;
    // Going from a panel to its button, the button gets MouseIn and the panel no MouseOut; going
    // back, the button gets MouseOut and the panel no MouseIn. Between siblings both are told.
    if (!previous || !previous->IsHaveFatherM(this)) {
        MouseInM(msg.wparam, point);
        RaisePointerEvent(WndEvent::MouseIn, msg, point);
    }
    if (previous && !IsHaveFatherM(previous)) {
        previous->MouseOutM(msg.wparam, point);
        previous->RaiseEventM(WndEvent::MouseOut, EventDataD(previous, msg.wparam, point.x, point.y));
    }
    // Set last, because the code above still needs the previous window.
    manager->SetCurMouseInWndM(this);
}

int RDWnd2DBaseCL::MouseOutM(int, RDPoint)
{
    if (m_bHasTip && m_bTipAutoRemove)
        m_vTipData.clear();
    return 0;
}

/// False when the window is busy with another touch.
bool RDWnd2DBaseCL::BeginTracking(const WndMsg& msg, RDPoint point)
{
    if (!LButtonDownCheckTouchID(msg.touchIndex))
        return false;
    RDGetUIManager()->CaptureTouch(msg.touchIndex, this);
    // Recorded before the hook, so that LButtonDownM already finds the window pressed.
    m_ptDown = point;
    LButtonDownM(msg.wparam, point, msg.touchIndex);
    return true;
}

/// Gives the touch up before its release.
void RDWnd2DBaseCL::StopTracking(const WndMsg& msg, RDPoint point)
{
    // Needs m_nTouchID, so it must come before ResetTouchID. No release or click is raised;
    // ItemCtrlLButtonUpM is the only notice, and it runs while m_ptDown still holds the press.
    RDGetUIManager()->ReleaseTouch(m_nTouchID);
    ItemCtrlLButtonUpM(msg.wparam, point, msg.touchIndex);
    m_ptDown = kNoPress;
    ResetTouchID();
}

void RDWnd2DBaseCL::GiveUpTouch(const WndMsg& msg)
{
    StopTracking(msg, ChangeScreenToClientM(msg.Pixel()) - GetWndOffset());
}

int RDWnd2DBaseCL::HandlePress(const WndMsg& msg, RDPoint point)
{
    if (!BeginTracking(msg, point))
        return kMsgPassed;
    if (IsInside(point))
        RDGetUIManager()->SetActiveWndM(this);
    RaisePointerEvent(WndEvent::LButtonDown, msg, point);
    return kMsgConsumed;
}

int RDWnd2DBaseCL::HandleRelease(const WndMsg& msg, RDPoint point)
{
    // A touch that this window does not track is refused, unless m_bDragItemIn is set.
    if (!m_bDragItemIn && !CheckTouchID(msg.touchIndex))
        return kMsgPassed;
    RDGetUIManager()->ReleaseTouch(m_nTouchID);
    LButtonUpM(msg.wparam, point, msg.touchIndex);
    // Only a release inside the client rectangle makes a click, and the click is reported before
    // the LButtonUp event. m_ptUp still holds the earlier release while click handlers run.
    if (IsInside(point)) {
        LButtonClickM(msg.wparam, point, msg.touchIndex);
        RaisePointerEvent(WndEvent::LButtonClick, msg, point);
    }
    m_ptUp = point;
    RaisePointerEvent(WndEvent::LButtonUp, msg, point);
    ResetTouchID();
    // Cleared after the handlers, which may still want to know where the press began.
    m_ptDown = kNoPress;

    // A paging ancestor was fed this touch's moves by DoMouseMove without tracking it, so it must
    // be told of the end here.
    if (RDWndBaseCL* pages = GetParentPenetratCtrl(kPenetratPage)) {
        pages->LButtonUpM(msg.wparam, point, msg.touchIndex);
        return kMsgConsumed;
    }
    return m_bMouseIn ? kMsgConsumed : kMsgPassed;
}

/// The right button tracks no touch: its press and release go to whatever window is under the pointer.
void RDWnd2DBaseCL::HandleRightButton(const WndMsg& msg, RDPoint point)
{
    if (msg.id == WndMessage::RButtonDown) {
        RButtonDownM(msg.wparam, point, msg.touchIndex);
        RaisePointerEvent(WndEvent::RButtonDown, msg, point);
        return;
    }
    RButtonUpM(msg.wparam, point, msg.touchIndex);
    // No press is remembered for this button, so a release inside is enough for a click.
    if (IsInside(point)) {
        RButtonClickM(msg.wparam, point, msg.touchIndex);
        RaisePointerEvent(WndEvent::RButtonClick, msg, point);
    }
    RaisePointerEvent(WndEvent::RButtonUp, msg, point);
}

int RDWnd2DBaseCL::DoMouseMove(const WndMsg& msg)
{
    if (!CheckTouchID(msg.touchIndex))
        return kMsgPassed;
    // The limit applies to the point used for this window; the handover functions work out the
    // ancestor's point from the unlimited pixel.
    const RDPoint point = ChangeScreenToClientM(KeepOffTheEdges(msg.Pixel()));
    RDWnd2DBaseCL* dragger = To2D(GetParentPenetratCtrl(kPenetratDrag));
    if (dragger && m_dwWndParam != kKeepsTouchParam)
        return HandOverDrag(*dragger, msg, point);

    // With a paging ancestor the moves go there in screen coordinates, and this window's own
    // MouseMoveM is not called.
    if (RDWnd2DBaseCL* pages = To2D(GetParentPenetratCtrl(kPenetratPage))) {
        const RDPoint down = GetPosInScreenM(m_ptDown);
        pages->DoViewPageMouseMove(down.x, down.y, static_cast<int>(msg.point.x), static_cast<int>(msg.point.y));
    } else if (m_nPenetratType != kPenetratDrag || IsDrag(m_ptDown, {point.x, point.y})) {
        MouseMoveM(msg.wparam, point, msg.touchIndex);
        RaisePointerEvent(WndEvent::MouseMove, msg, point);
    }

    // Only vertical travel leads to scrolling. A dragger can still be set here when
    // kKeepsTouchParam kept the touch from it; such a touch does not scroll either.
    if (dragger || m_nPenetratType == kPenetratDrag || std::abs(m_ptDown.y - point.y) <= kScrollSlack)
        return kMsgConsumed;
    if (!FlagsMask(kWndClipChildren))
        return HandOverScroll(msg, point);
    if (ScrollsWithTouch(*this) && IsOverContent(*this, point)) {
        MouseWheelM(msg.wparam, point, msg.touchIndex);
        RaisePointerEvent(WndEvent::MouseWheel, msg, point);
    }
    return kMsgConsumed;
}

int RDWnd2DBaseCL::HandOverDrag(RDWnd2DBaseCL& dragger, const WndMsg& msg, RDPoint point)
{
    // Converted now, because StopTracking resets m_ptDown to kNoPress.
    const RDPoint down = GetPosInScreenM(m_ptDown);
    if (!IsDrag(down, msg.point))
        return kMsgConsumed;
    // This window must let go before the dragger captures the touch; in the reverse order the
    // release would come after the new capture. If the pointer is not over the dragger, nobody
    // tracks the touch from here on.
    StopTracking(msg, point);

    const RDPoint inDragger = dragger.ChangeScreenToClientM(msg.Pixel());
    if (!dragger.PtInWindowM(inDragger.x, inDragger.y))
        return kMsgConsumed;
    // The dragger starts from the original press point, so the way already travelled counts toward
    // its drag. It refuses if another touch occupies it.
    if (!dragger.BeginTracking(msg, dragger.ChangeScreenToClientM(down)))
        return kMsgPassed;
    RDGetUIManager()->SetActiveWndM(&dragger);
    // Passes on the current position at once, so the dragger need not wait for the next message to
    // catch up.
    dragger.MouseMoveM(msg.wparam, inDragger, msg.touchIndex);
    return kMsgConsumed;
}

int RDWnd2DBaseCL::HandOverScroll(const WndMsg& msg, RDPoint point)
{
    RDWnd2DBaseCL* scroller = To2D(FindParentFlagUseBkBuffer());
    // Without a clipping ancestor of the scrolling kind, this window keeps its touch.
    if (!scroller || !ScrollsWithTouch(*scroller))
        return kMsgConsumed;
    const RDPoint down = GetPosInScreenM(m_ptDown);
    StopTracking(msg, point);

    const RDPoint inScroller = scroller->ChangeScreenToClientM(msg.Pixel());
    if (!IsOverContent(*scroller, inScroller))
        return kMsgConsumed;
    if (!scroller->BeginTracking(msg, scroller->ChangeScreenToClientM(down)))
        return kMsgPassed;
    RDGetUIManager()->SetActiveWndM(scroller);
    scroller->MouseWheelM(msg.wparam, inScroller, msg.touchIndex);
    // The event is raised on the scroller, but its data names this window, where the touch began;
    // the point is in the scroller's coordinates.
    scroller->RaiseEventM(WndEvent::MouseWheel, EventDataD(this, msg.wparam, inScroller.x, inScroller.y));
    return kMsgConsumed;
}
