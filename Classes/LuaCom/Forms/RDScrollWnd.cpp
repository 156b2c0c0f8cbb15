/*
 * Scrolls a window's children vertically through one offset, which runs from 0 at the top down to
 * minus the hidden height. The wheel, the bar and the regular update all change it through
 * ScrollTo, which keeps it in that range. Updates measure the content from time to time and then
 * set the bar from the offset, without raising the bar's event.
 */
#include "Classes/LuaCom/Forms/RDScrollWnd.h"

#include "QVGUI/Controls/RDWnd2DScrollBarVCL.h"

#include <algorithm>

namespace {

constexpr uint32_t kUpImage = 1906300010;
constexpr uint32_t kDownImage = 1906300014;
constexpr uint32_t kThumbImage = 1906300018;
constexpr uint32_t kTrackImage = 1906300009;
constexpr int kBarWidth = 20;
constexpr int kBarRange = 100;
constexpr int kStep = 15;
// Content is measured on passes 0, 7, 14 and so on, since it walks the whole tree of children.
constexpr uint32_t kPassesPerMeasure = 7;

}  // namespace

RDScrollWnd::RDScrollWnd(std::string name, RDWndBaseCL* parent)
    : RDWnd2DBaseCL(std::move(name), parent, kWndClipChildren)
{
    auto* bar = new RDWnd2DScrollBarVCL(GetIDM() + "_scrollbar", this, kUpImage, kDownImage, kThumbImage, kTrackImage,
                                        0, 0, kBarWidth, true);
    bar->AttachNode(2);
    bar->SetStep(kStep);
    bar->SetOnScrollChange([this](EventDataD& event) { OnScrollPosChange(event); });
    m_scrollBar = WndHandle<RDWnd2DScrollBarVCL>(bar);
    RDScrollWnd::SetSizeM(0, 0);
}

void RDScrollWnd::SetSizeM(int width, int height)
{
    // Neither side gets smaller than the bar is wide.
    RDWnd2DBaseCL::SetSizeM(std::max(width, kBarWidth), std::max(height, kBarWidth));
    SetWndViewPortSize(m_nWidth, m_nHeight);
    if (RDWnd2DScrollBarVCL* bar = m_scrollBar.Get()) {
        bar->SetPosM(m_nWidth - kBarWidth, 0);
        bar->SetHeight(m_nHeight);
    }
}

void RDScrollWnd::UpDatedataM()
{
    if (m_passes++ % kPassesPerMeasure == 0) {
        // Repeated so that children added since the last measuring get the handler too. Scrolling
        // to the present offset afterwards pulls it back into range if the content has shrunk.
        RegisterMouseWheel(*this);
        m_contentHeight = GetIncHeight(*this, 0);
        ScrollTo(m_nWndOffsetY);
    }
    UpdateScrollBar();
    RDWnd2DBaseCL::UpDatedataM();
}

void RDScrollWnd::RenderM(ICanvas* canvas)
{
    RDWnd2DBaseCL::RenderM(canvas);
    // The offset moves only the touches; the children's nodes move with this one, inside its clip region.
    AddOffset(m_nPosX, m_nPosY + m_nWndOffsetY);
}

void RDScrollWnd::UpdateScrollBar()
{
    RDWnd2DScrollBarVCL* bar = m_scrollBar.Get();
    if (!bar)
        return;
    const int hidden = GetHiddenHeight();
    bar->SetEnableM(hidden > 0);
    bar->SetVisibleM(hidden > 0);
    // Also keeps the division below from dividing by zero.
    if (hidden == 0)
        return;
    // The bar is a child and would scroll along; the opposite offset holds it in place. With 300
    // hidden and an offset of -150 it stands at 150 and shows position 50.
    bar->SetPosM(bar->GetPosM().x, -m_nWndOffsetY);
    bar->SetCurPosNoEvent(static_cast<int>(int64_t{-m_nWndOffsetY} * kBarRange / hidden));
}

/// The lowest bottom edge of the window, which stands at `y`, and of its visible descendants.
int RDScrollWnd::GetIncHeight(const RDWndBaseCL& window, int y) const
{
    const int height = window.GetSizeM().height;
    // A window without a usable height adds nothing itself, but its children still count.
    int bottom = height < 1 || height == kUnsetSize ? y : y + height;
    for (const RDWndBaseCL* child : window.GetAllChildren()) {
        // The own bar is left out, as its shifted position would enlarge the content it measures.
        if (child->GetVisibleM() && child->GetGUIID() != m_scrollBar.Id())
            bottom = std::max(bottom, GetIncHeight(*child, y + child->GetPosM().y));
    }
    return bottom;
}

void RDScrollWnd::ScrollTo(int offset)
{
    SetWndOffset(m_nWndOffsetX, std::clamp(offset, -GetHiddenHeight(), 0));
    Invalidate();
}

void RDScrollWnd::RegisterMouseWheel(const RDWndBaseCL& parent)
{
    for (RDWndBaseCL* child : parent.GetAllChildren()) {
        // Skips the child's descendants as well.
        if (!child->IsLiveM() || !child->IsCanRevMsg())
            continue;
        child->SetOnMouseWheel([this](EventDataD& event) {
            MouseWheelM(static_cast<int>(event.m_lParam), {event.m_nX, event.m_nY}, 0);
        });
        RegisterMouseWheel(*child);
    }
}

int RDScrollWnd::MouseWheelM(int delta, RDPoint, int)
{
    // A negative delta moves towards the top, any other towards the bottom, 15 at a time.
    ScrollTo(m_nWndOffsetY + (delta < 0 ? kStep : -kStep));
    return kMsgConsumed;
}

void RDScrollWnd::OnScrollPosChange(const EventDataD& event)
{
    // The reverse of UpdateScrollBar: position 50 with 300 hidden gives -150.
    ScrollTo(static_cast<int>(-event.m_lParam * GetHiddenHeight() / kBarRange));
}

int RDScrollWnd::MouseMessageM(const WndMsg& msg)
{
    // While set, PtInWindowM answers for the whole rectangle, so that the base class can handle
    // touches between the children.
    m_handlingMessage = true;
    const int result = RDWnd2DBaseCL::MouseMessageM(msg);
    m_handlingMessage = false;
    return result;
}

/// To anybody but its own touch handling, the window is only where its children are.
bool RDScrollWnd::PtInWindowM(int x, int y)
{
    if (m_handlingMessage)
        return RDWnd2DBaseCL::PtInWindowM(x, y);
    const auto isUnderPoint = [&](RDWndBaseCL* child) {
        return child->IsCanRevMsg() && child->GetVisibleM() &&
               child->PtInWindowM(x - child->GetPosM().x, y - child->GetPosM().y);
    };
    // `y` counts within the content: 250 at an offset of -150 is shown at 100. Points scrolled out
    // of view are refused.
    const int shownY = y + m_nWndOffsetY;
    return y >= 0 && shownY >= 0 && shownY <= m_nHeight && std::ranges::any_of(m_vChildLst, isUnderPoint);
}
