#include "QVGUI/Core/TapTip.h"

#include "QVGUI/Core/RDWnd2DBaseCL.h"
#include "QVGUI/Core/WndQueries.h"

#include <cstdlib>
#include <utility>

namespace {

bool HasTipAt(RDWndBaseCL& window, RDPoint point)
{
    const RDWnd2DBaseCL* window2D = window.As2D();
    return window2D && window2D->HasTip() && window2D->GetWindowRectM().Contains(point.x, point.y);
}

/// The innermost shown window under the point that has a tip, the topmost first. Hit tests are not asked, since the
/// pictures that carry tips often let touches through, and containers need not cover their children.
RDWnd2DBaseCL* FindTipOwner(RDWndBaseCL& window, RDPoint point)
{
    for (RDWndBaseCL* child : window.TouchOrder()) {
        if (!child->GetVisibleM() || !child->IsLiveM())
            continue;
        if (RDWnd2DBaseCL* owner = FindTipOwner(*child, point))
            return owner;
    }
    return HasTipAt(window, point) ? window.As2D() : nullptr;
}

}  // namespace

bool TapTip::Track(const WndMsg& msg, const WndHandle<>& shownDialog)
{
    const RDPoint point = msg.Pixel();
    const bool near = std::abs(point.x - m_start.x) <= kSlack && std::abs(point.y - m_start.y) <= kSlack;
    if (msg.id == WndMessage::LButtonDown) {
        m_start = point;
        m_moved = false;
        m_dialog = shownDialog;
    } else if (msg.id == WndMessage::MouseMove) {
        m_moved = m_moved || !near;
    } else if (msg.id == WndMessage::LButtonUp) {
        return !std::exchange(m_moved, true) && near;
    }
    return false;
}

RDWnd2DBaseCL* TapTip::FindOwner(RDPoint point, RDWndBaseCL& desktop, const RDWndBaseCL* taker) const
{
    if (m_dialog.Id() != 0) {
        RDWndBaseCL* dialog = m_dialog.Get();
        return WndQueries::IsVisible(dialog) ? FindTipOwner(*dialog, point) : nullptr;
    }
    for (RDWndBaseCL* window : desktop.TouchOrder()) {
        RDWnd2DBaseCL* owner = window->GetVisibleM() && window->IsLiveM() ? FindTipOwner(*window, point) : nullptr;
        if (owner || window == taker)
            return owner;
    }
    return nullptr;
}
