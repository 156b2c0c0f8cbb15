// The order in which windows are offered a message.
#include "QVGUI/Core/RDUIManagerCL.h"

#include "Foundation/Core/TickCount.h"
#include "Platform/Engine/Input.h"
#include "QVGUI/Core/DBLMessageBase.h"
#include "QVGUI/Core/DispatchScope.h"
#include "QVGUI/Core/GameGUIDataBridge.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

/// How far a finger may stray between its press and its release for a tap.
constexpr int kTapSlack = 25;

/// Closed, or inside a closed window. It may wait some frames for its deletion, and must swallow nothing meanwhile.
bool IsClosed(const RDWndBaseCL* window)
{
    return window && (!window->IsLiveM() || IsClosed(window->GetParentM()));
}

/// Closed, or playing its closing effect.
bool IsLeaving(RDWndBaseCL* window)
{
    const RDWnd2DBaseCL* window2D = window->As2D();
    return IsClosed(window) || (window2D && window2D->IsClosing());
}

bool IsVisible(const RDWndBaseCL* window)
{
    return window && window->GetVisibleM() && !IsClosed(window);
}

/// True when the window is visible and consumes the message.
bool Offer(RDWndBaseCL* window, const WndMsg& msg)
{
    return IsVisible(window) && window->PostMessageM(msg) == kMsgConsumed;
}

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

bool IsWithin(const RDWndBaseCL* window, const RDWndBaseCL* ancestor)
{
    for (; window; window = window->GetParentM()) {
        if (window == ancestor)
            return true;
    }
    return false;
}

/// The window on the desktop that holds this one.
RDWndBaseCL* TopLevelOf(RDWndBaseCL* window, const RDWndBaseCL* desktop)
{
    while (window && window->GetParentM() && window->GetParentM() != desktop)
        window = window->GetParentM();
    return window && window->GetParentM() == desktop ? window : nullptr;
}

/// What a press at the point would reach in the window, the topmost first, leaving out one window; null for nothing.
RDWndBaseCL* ReachedBy(RDWndBaseCL& window, RDPoint screen, const RDWndBaseCL* left)
{
    for (RDWndBaseCL* child : window.TouchOrder()) {
        RDWnd2DBaseCL* child2D = child->As2D();
        if (child == left || !child2D || !child->GetVisibleM() || !child->IsLiveM())
            continue;
        const bool inside = child2D->GetWindowRectM().Contains(screen.x, screen.y);
        if (!inside && child->FlagsMask(kWndClipChildren))
            continue;
        if (RDWndBaseCL* found = ReachedBy(*child, screen, left))
            return found;
        const RDPoint client = child2D->ChangeScreenToClientM(screen);
        if (inside && child->IsCanRevMsg() && child2D->PtInWindowM(client.x, client.y))
            return child;
    }
    return nullptr;
}

/// The level at which the window is drawn among the desktop's windows: the order of its branch there.
int LevelOf(const RDWndBaseCL& window, const RDWndBaseCL& desktop)
{
    const Engine::Node* node = window.GetNode();
    while (node && node->GetParent() != desktop.GetNode())
        node = node->GetParent();
    return node ? node->GetZOrder() : INT32_MIN;
}

RDRect Intersection(const RDRect& a, const RDRect& b)
{
    return {std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom), std::min(a.right, b.right)};
}

bool Overlap(const RDRect& a, const RDRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

int RDUIManagerCL::PostMessageM(const WndMsg& msg)
{
    if (SwallowsStrayPress(msg))
        return kMsgConsumed;
    if (msg.id == WndMessage::MouseMove || msg.id == WndMessage::LButtonDown)
        m_ptLastTouch = msg.Pixel();
    // A dialog that the press closes still hides what lies under it from the tap's tip.
    RDWndBaseCL* dialog = GetCurPopUpDialogM();
    const WndHandle<> shownDialog = IsVisible(dialog) ? dialog : nullptr;
    // Quick clicks that follow the one that closed a window are meant for it, not for what lay beneath.
    ClosingClick closing;
    const int lastWindowBefore = RDWndBaseCL::GetLastGUIID();
    if (msg.id == WndMessage::LButtonUp)
        closing = NoteClosingClick(msg.touchIndex);
    const bool wasInInput = std::exchange(m_bInPlayerInput, msg.id != WndMessage::Timer);
    const int result = Route(msg);
    m_bInPlayerInput = wasInInput;
    if (msg.id == WndMessage::LButtonDown)
        closing = NoteClosingClick(msg.touchIndex);
    if (RDWndBaseCL* window = closing.window.Get(); closing.window.Id() && (!window || IsLeaving(window))) {
        // As for a double click, the next one must come near the first.
        const RDPoint at = msg.Pixel();
        const RDRect near{at.y - kTapSlack, at.x - kTapSlack, at.y + kTapSlack + 1, at.x + kTapSlack + 1};
        SwallowPressesOn(Intersection(near, closing.place), DBLMessageBase::kDoubleClickMs);
        m_swallowBefore = lastWindowBefore;  // what the click opened takes the next ones
    }
    TrackTap(msg, shownDialog);
    DispatchScope::FreeDeferred();
    return result;
}

/// The window that the control which tracks the touch belongs to: its modal dialog, else its window on the desktop.
RDUIManagerCL::ClosingClick RDUIManagerCL::NoteClosingClick(int touchIndex) const
{
    const auto found = m_mapTouchWnd.find(touchIndex);
    RDWndBaseCL* control = found != m_mapTouchWnd.end() ? found->second.Get() : nullptr;
    if (!control || IsDeskTop(control))
        return {};
    const RDWndBaseCL::WndList dialogs = GetPopUpDialogListM();
    const auto dialog = std::ranges::find_if(dialogs, [control](auto* d) { return IsWithin(control, d); });
    RDWndBaseCL* window = dialog != dialogs.end() ? *dialog : TopLevelOf(control, m_pDeskTop);
    const RDWnd2DBaseCL* window2D = window ? window->As2D() : nullptr;
    return window2D ? ClosingClick{window, window2D->GetWindowRectM()} : ClosingClick{};
}

RDWndBaseCL* RDUIManagerCL::FindReceiverAt(RDPoint point, const RDWndBaseCL* leftOut) const
{
    RDWnd2DBaseCL* desktop = GetDeskTopM();
    return desktop ? ReachedBy(*desktop, point, leftOut) : nullptr;
}

void RDUIManagerCL::SwallowPressesOn(const RDRect& place, uint32_t milliseconds)
{
    m_swallowPlace = place;
    m_swallowFrom = RDGetTickCount();
    m_swallowMs = milliseconds;
    m_swallowBefore = RDWndBaseCL::GetLastGUIID();
}

void RDUIManagerCL::OnWindowClosing(const RDWnd2DBaseCL& window)
{
    // The player may have been reaching for a window that goes by itself; one that a touch or key of the player's
    // closes is swallowed after by the closing click, if at all.
    const bool onDesktop = window.GetParentM() == m_pDeskTop ||
                           std::ranges::find(m_vPopUpDialog, WndHandle<>(&window)) != m_vPopUpDialog.end();
    // One that came and went before the player could have read it, such as a flash of a window, is left out.
    if (!window.GuardsPlaceWhenGone() || m_bInPlayerInput || !m_pDeskTop || !onDesktop || !IsVisible(&window) ||
        !window.IsCanRevMsg() || window.GetAgeMs() < kGoneWindowGraceMs)
        return;
    SwallowPressesOn(window.GetWindowRectM(), kGoneWindowGraceMs);
}

RDWndBaseCL* RDUIManagerCL::FindWindowAt(RDPoint point) const
{
    if (RDWndBaseCL* dialog = GetCurPopUpDialogM(); IsVisible(dialog))
        return dialog;
    RDWnd2DBaseCL* desktop = GetDeskTopM();
    for (RDWndBaseCL* window : desktop ? desktop->TouchOrder() : RDWndBaseCL::WndList()) {
        const RDWnd2DBaseCL* window2D = window->As2D();
        if (window2D && IsVisible(window) && window->IsCanRevMsg() &&
            window2D->GetWindowRectM().Contains(point.x, point.y))
            return window;
    }
    return nullptr;
}

RDWndBaseCL* RDUIManagerCL::FindDropTargetAt(RDPoint point, const RDWndBaseCL* source) const
{
    RDWndBaseCL* reached = FindWindowAt(point);
    if (IsWithin(reached, source))
        return nullptr;
    for (RDWndBaseCL* window = reached; window; window = window->GetParentM()) {
        if (window->TakesDrops())
            return window;
    }
    return nullptr;
}

/// A swallowed press renews the wait, so that a third quick click goes where the second went.
bool RDUIManagerCL::SwallowsStrayPress(const WndMsg& msg)
{
    if (msg.id == WndMessage::LButtonDown) {
        const RDPoint point = msg.Pixel();
        const RDWndBaseCL* reached = FindWindowAt(point);
        m_bSwallowingTap = RDGetTickCount() - m_swallowFrom < m_swallowMs &&
                           m_swallowPlace.Contains(point.x, point.y) &&
                           (!reached || reached->GetGUIID() <= m_swallowBefore);
        if (m_bSwallowingTap)
            m_swallowFrom = RDGetTickCount();
    }
    if (!m_bSwallowingTap)
        return false;
    if (msg.id == WndMessage::LButtonUp)
        m_bSwallowingTap = false;
    return msg.id == WndMessage::LButtonDown || msg.id == WndMessage::MouseMove || msg.id == WndMessage::LButtonUp;
}

void RDUIManagerCL::OnWindowOpened(RDWndBaseCL* window)
{
    RDWnd2DBaseCL* desktop = GetDeskTopM();
    RDWndBaseCL* opened = window && desktop ? TopLevelOf(window, desktop) : nullptr;
    if (!opened || !opened->As2D())
        return;
    // One that the player opened comes over the window that took the input. One that opened by itself comes to the
    // front of its level, and over the touch-first window while that is shown. Either joins the windows that stand
    // over the touch-first window.
    const RDWndBaseCL* layer = FindTouchFirstWnd(false);
    int top = FindTouchFirstWnd(true) || StandsOverTouchFirst(opened) ? OpenedLevel() : INT32_MIN;
    if (m_bInPlayerInput) {
        const RDWndBaseCL* source = IsVisible(m_curMouseInWnd.Get()) ? m_curMouseInWnd.Get() : m_activeWnd.Get();
        const int overSource = source && !IsWithin(source, opened)
                                   ? LevelOf(*source, *desktop) + (layer && IsWithin(source, layer) ? 1 : 0)
                                   : INT32_MIN;
        // Nor does a window that the player opens from beside the touch-first window come up beneath it.
        const bool overLayer = (FindTouchFirstWnd(true) && opened != layer) || StandsOverTouchFirst(opened);
        top = std::max(overLayer ? OpenedLevel() : INT32_MIN, overSource);
    }
    if (LevelOf(*opened, *desktop) < top)
        opened->GetNode()->SetZOrder(top);
    else if (!m_bInPlayerInput)
        opened->GetNode()->BringToFront();
    // The field that it covers no longer shows where the key focus is.
    const RDWnd2DBaseCL* field = m_keyFocusWnd.Get() ? m_keyFocusWnd.Get()->As2D() : nullptr;
    if (field && !IsWithin(field, opened) && Overlap(field->GetWindowRectM(), opened->As2D()->GetWindowRectM())) {
        m_keyFocusWnd = nullptr;
        SetActiveWndM(opened);
    }
}

int RDUIManagerCL::Route(const WndMsg& msg)
{
    const DispatchScope scope;
    if (OfferToPopups(msg))
        return kMsgConsumed;

    switch (msg.id) {
    case WndMessage::KeyDown:
    case WndMessage::KeyUp:
        return RouteKey(msg);
    case WndMessage::Char:
        return RouteToFocus(msg);
    case WndMessage::MouseMove:
        TrackPointer(msg);
        return RoutePointer(msg);
    case WndMessage::LButtonDown:
        m_bMouseLBtnDown = true;
        [[fallthrough]];
    case WndMessage::RButtonDown: {
        // A touch may begin without a move before it, and what it opens belongs where it is.
        TrackPointer(msg);
        const int result = RoutePointer(msg);
        ClosePopups();
        return result;
    }
    case WndMessage::LButtonUp:
        m_bMouseLBtnDown = false;
        [[fallthrough]];
    case WndMessage::RButtonUp:
        ClosePopups();
        return RoutePointer(msg);
    case WndMessage::LButtonDbClick:
        if (m_activeWnd.Get())
            m_activeWnd.Get()->PostMessageM(msg);
        return kMsgPassed;
    default:
        return m_activeWnd.Get() ? m_activeWnd.Get()->PostMessageM(msg) : kMsgPassed;
    }
}

bool RDUIManagerCL::OfferToPopups(const WndMsg& msg)
{
    if (m_popupMenu.Get() && !IsClosed(m_popupMenu.Get()) && m_popupMenu.Get()->PostMessageM(msg) == kMsgConsumed)
        return true;
    const bool isFinger = msg.id >= WndMessage::MouseMove && msg.id <= WndMessage::LButtonUp;
    return isFinger && m_dragDownBox.Get() && IsPointerOnDragDownBox() && Offer(m_dragDownBox.Get(), msg);
}

int RDUIManagerCL::RouteKey(const WndMsg& msg)
{
    if (msg.id == WndMessage::KeyDown && m_bInEditMode)
        NudgeActiveWnd(msg.wparam);
    ClosePopups();
    if (msg.id == WndMessage::KeyUp && msg.wparam == kKeyEscape)
        CloseWindowByESC();
    if (msg.id == WndMessage::KeyUp && msg.wparam == kKeyNextWindow && ActivateNextSibling())
        return kMsgPassed;
    return RouteToFocus(msg);
}

void RDUIManagerCL::NudgeActiveWnd(int key)
{
    RDWnd2DBaseCL* window = m_activeWnd.Get() ? m_activeWnd.Get()->As2D() : nullptr;
    if (!window || key < kKeyNudgeLeft || key > kKeyNudgeDown)
        return;
    constexpr RDPoint kSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    const RDPoint place = window->GetPosM() + kSteps[key - kKeyNudgeLeft];
    window->SetPosM(place.x, place.y);
}

bool RDUIManagerCL::ActivateNextSibling()
{
    const RDWndBaseCL* parent = m_activeWnd.Get() ? m_activeWnd.Get()->GetParentM() : nullptr;
    if (!m_bTabEnable || !parent || parent->GetChildLstM().size() < 2)
        return false;
    const RDWndBaseCL::WndList& siblings = parent->GetChildLstM();
    const auto active = std::ranges::find(siblings, m_activeWnd.Get());
    const size_t next = active == siblings.end() ? 0 : size_t(active - siblings.begin()) + 1;
    // A label or a hidden window takes no typing, so the key passes over it to the next one that does.
    for (size_t step = 0; step < siblings.size(); ++step) {
        RDWndBaseCL* candidate = siblings[(next + step) % siblings.size()];
        if (candidate->IsCanRevMsg() && candidate->GetVisibleM() && candidate->GetEnableM()) {
            SetActiveWndM(candidate);
            return true;
        }
    }
    SetActiveWndM(siblings[next % siblings.size()]);
    return true;
}

int RDUIManagerCL::RouteToFocus(const WndMsg& msg)
{
    // A closed dialog keeps the key focus until it is gone, but no longer takes keys.
    if (m_keyFocusWnd.Get() && IsClosed(m_keyFocusWnd.Get())) {
        const RDWndBaseCL* closed = std::exchange(m_keyFocusWnd, nullptr).Get();
        HandBackKeys(closed);
    }
    if (m_keyFocusWnd.Get()) {
        m_keyFocusWnd.Get()->PostMessageM(msg);
        return kMsgConsumed;
    }
    if (OfferToHighPriority(msg))
        return kMsgConsumed;
    if (RDWndBaseCL* receiver = m_activeWnd.Get() ? m_activeWnd.Get() : GetDeskTopM())
        return receiver->PostMessageM(msg);
    RDWndBaseCL* dialog = GetCurPopUpDialogM();
    if (!dialog)
        return kMsgPassed;
    dialog->PostMessageM(msg);
    return kMsgConsumed;
}

void RDUIManagerCL::TrackPointer(const WndMsg& msg)
{
    const Engine::Vec2 point = msg.touch ? msg.touch->position : msg.point;
    m_nMouseX = static_cast<int>(point.x);
    m_nMouseY = static_cast<int>(point.y);
    if (const RDWnd2DBaseCL* desktop = GetDeskTopM()) {
        m_nMouseX = std::min(std::max(m_nMouseX, 0), desktop->GetSizeM().width);
        m_nMouseY = std::min(std::max(m_nMouseY, 0), desktop->GetSizeM().height);
    }
}

int RDUIManagerCL::RoutePointer(const WndMsg& msg)
{
    bool finished = false;
    const int captureResult = RouteToCaptures(msg, finished);
    if (finished || Offer(GameGUIDataBridge::GetInstance()->GetWebViewWnd(), msg))
        return captureResult;
    bool dialogLeft = false;
    if (RouteToPopUpDialog(msg, dialogLeft))
        return kMsgConsumed;
    RDWnd2DBaseCL* desktop = GetDeskTopM();
    if (!desktop)
        return captureResult;
    const int result = OfferToHighPriority(msg) || OfferToTouchFirst(msg) ? kMsgConsumed : desktop->PostMessageM(msg);
    // The touch that dismissed a dialog may reach a window, but does not walk the player.
    return dialogLeft ? kMsgConsumed : result;
}

/// A visible modal dialog takes every pointer message, unless it closes itself on one that it leaves alone: that
/// goes on to the dialog beneath, or to the windows, and `left` is set.
bool RDUIManagerCL::RouteToPopUpDialog(const WndMsg& msg, bool& left)
{
    std::erase_if(m_vPopUpDialog, [](const WndHandle<>& dialog) { return !dialog.Get() || IsClosed(dialog.Get()); });
    // By place from the top: a dialog may open or close others while it takes the message.
    for (size_t place = m_vPopUpDialog.size(); place > 0; --place) {
        place = std::min(place, m_vPopUpDialog.size());
        RDWndBaseCL* dialog = place > 0 ? m_vPopUpDialog[place - 1].Get() : nullptr;
        if (!IsVisible(dialog))
            return false;
        if (dialog->PostMessageM(msg) == kMsgConsumed || !IsLeaving(dialog))
            return true;
        left = true;
    }
    return false;
}

/// `finished` is set when the window that tracks the message's touch consumes it.
int RDUIManagerCL::RouteToCaptures(const WndMsg& msg, bool& finished)
{
    int result = kMsgConsumed;
    std::erase_if(m_mapTouchWnd, [](const auto& entry) { return !entry.second.Get(); });
    const auto captures = m_mapTouchWnd;
    for (const auto& [touchIndex, capture] : captures) {
        RDWndBaseCL* window = capture.Get();
        if (!window)
            continue;  // deleted by an earlier one's handler
        if (IsDeskTop(window)) {
            if (window->PostMessageM(msg) != kMsgConsumed)
                return kMsgPassed;
        } else if (window->CheckTouchID(msg.touchIndex)) {
            result = window->PostMessageM(msg);
            finished = result == kMsgConsumed;
            if (finished || m_mapTouchWnd.size() != captures.size())
                break;
        }
    }
    return result;
}

bool RDUIManagerCL::OfferToHighPriority(const WndMsg& msg)
{
    return m_pDeskTop && !m_strHighPriorityUIName.empty() &&
           Offer(m_pDeskTop->FindChildM(m_strHighPriorityUIName), msg);
}

/// The game's touch-first window (its open chat) takes touches before the panels drawn at its level or beneath it; a
/// window that came up over it, as one that it opened does, comes first.
bool RDUIManagerCL::OfferToTouchFirst(const WndMsg& msg)
{
    RDWndBaseCL* layer = FindTouchFirstWnd(true);
    return layer && (OfferToWindowsAbove(*layer, msg) || Offer(layer, msg));
}

RDWndBaseCL* RDUIManagerCL::FindTouchFirstWnd(bool shownOnly) const
{
    RDWndBaseCL* layer =
        m_pDeskTop && !m_strTouchFirstPath.empty() ? m_pDeskTop->GetChildM(m_strTouchFirstPath) : nullptr;
    return !shownOnly || IsVisible(layer) ? layer : nullptr;
}

int RDUIManagerCL::OpenedLevel() const
{
    const RDWndBaseCL* layer = FindTouchFirstWnd(false);
    return layer ? LevelOf(*layer, *m_pDeskTop) + 1 : INT32_MIN;
}

bool RDUIManagerCL::StandsOverTouchFirst(const RDWndBaseCL* besides) const
{
    const int level = OpenedLevel();
    return m_pDeskTop && level != INT32_MIN && std::ranges::any_of(m_pDeskTop->GetChildLstM(), [&](RDWndBaseCL* other) {
               return other != besides && IsVisible(other) && LevelOf(*other, *m_pDeskTop) == level;
           });
}

void RDUIManagerCL::BringOverOpened(RDWndBaseCL* window)
{
    const int level = OpenedLevel();
    if (window && m_pDeskTop && window->GetParentM() == m_pDeskTop && LevelOf(*window, *m_pDeskTop) < level &&
        StandsOverTouchFirst(window))
        window->GetNode()->SetZOrder(level);
}

bool RDUIManagerCL::OfferToWindowsAbove(const RDWndBaseCL& layer, const WndMsg& msg)
{
    const int level = LevelOf(layer, *m_pDeskTop);
    for (RDWndBaseCL* window : m_pDeskTop->TouchOrder()) {
        if (LevelOf(*window, *m_pDeskTop) <= level)
            return false;
        if (window->IsCanRevMsg() && Offer(window, msg))
            return true;
    }
    return false;
}

void RDUIManagerCL::TrackTap(const WndMsg& msg, const WndHandle<>& shownDialog)
{
    const RDPoint point = msg.Pixel();
    const bool near =
        std::abs(point.x - m_ptTapStart.x) <= kTapSlack && std::abs(point.y - m_ptTapStart.y) <= kTapSlack;
    if (msg.id == WndMessage::LButtonDown) {
        m_ptTapStart = point;
        m_bTapMoved = false;
        m_tapDialog = shownDialog;
    } else if (msg.id == WndMessage::MouseMove) {
        m_bTapMoved = m_bTapMoved || !near;
    } else if (msg.id == WndMessage::LButtonUp && !std::exchange(m_bTapMoved, true) && near) {
        ShowTappedTip(point);
    }
}

/// The windows drawn over the one that took the tap let it through, so an element of theirs counts first; those
/// under it are hidden by it. A modal dialog hides everything else, and a tap that closed it shows nothing.
void RDUIManagerCL::ShowTappedTip(RDPoint point)
{
    RDWnd2DBaseCL* desktop = GetDeskTopM();
    if (!desktop)
        return;
    RDWnd2DBaseCL* owner = nullptr;
    if (m_tapDialog.Id() != 0) {
        RDWndBaseCL* dialog = m_tapDialog.Get();
        if (!IsVisible(dialog))
            return;
        owner = FindTipOwner(*dialog, point);
    } else {
        const RDWndBaseCL* taker =
            TopLevelOf(IsVisible(m_curMouseInWnd.Get()) ? m_curMouseInWnd.Get() : nullptr, desktop);
        for (RDWndBaseCL* window : desktop->TouchOrder()) {
            if (window->GetVisibleM() && window->IsLiveM())
                owner = FindTipOwner(*window, point);
            if (owner || window == taker)
                break;
        }
    }
    if (owner)
        GameGUIDataBridge::GetInstance()->ShowWndTip(*owner);
}

void RDUIManagerCL::PushPopUpDialogM(RDWndBaseCL* window)
{
    if (!window || !window->IsLiveM() || std::ranges::find(m_vPopUpDialog, WndHandle<>(window)) != m_vPopUpDialog.end())
        return;
    m_vPopUpDialog.push_back(window);
    // The field has the key focus, or the window that opened the dialog, such as the button that the player tapped
    // after typing, has just taken them from it.
    RDWndBaseCL* field =
        m_activeWnd.Get() && m_activeWnd.Get() == m_activeEditWnd.Get() ? m_activeWnd.Get() : m_keysTakenFrom.Get();
    if (field && IsVisible(field) && !IsWithin(field, window))
        m_typingInterrupted.push_back({window, field});
}

bool RDUIManagerCL::PopPopUpDialogM(const RDWndBaseCL* window)
{
    const bool popped = std::erase(m_vPopUpDialog, WndHandle<>(window)) > 0;
    HandBackKeys(window);
    return popped;
}

void RDUIManagerCL::HandBackKeys(const RDWndBaseCL* dialog)
{
    const auto found = std::ranges::find(m_typingInterrupted, WndHandle<>(dialog), &InterruptedTyping::dialog);
    if (found == m_typingInterrupted.end())
        return;
    const InterruptedTyping interrupted = *found;
    m_typingInterrupted.erase(found);
    if (m_keyFocusWnd == WndHandle<>(dialog))
        m_keyFocusWnd = nullptr;
    RDWndBaseCL* field = interrupted.field.Get();
    if (!IsVisible(field))
        return;
    SetActiveWndM(field);
    field->ResumeTypingM();
}

void RDUIManagerCL::ForgetInterruptedTyping(const RDWndBaseCL* activated)
{
    // The dialog's own windows may take the key focus, and the button that opened it may let it go; the field that lets
    // them go, or any other window that takes them, sends them elsewhere.
    std::erase_if(m_typingInterrupted, [&](const InterruptedTyping& entry) {
        return activated ? !IsWithin(activated, entry.dialog.Get()) : m_activeWnd == entry.field;
    });
}

void RDUIManagerCL::TrackKeysTaken(RDWndBaseCL* activated)
{
    // A tap takes the key focus from the field through the windows that hold the control tapped; a field that lets them
    // go to none, or a window elsewhere, ends the typing.
    if (m_activeWnd.Get() && m_activeWnd.Get() == m_activeEditWnd.Get())
        m_keysTakenFrom = m_activeWnd.Get();
    if (!activated || TopLevelOf(activated, m_pDeskTop) != TopLevelOf(m_keysTakenFrom.Get(), m_pDeskTop))
        m_keysTakenFrom = nullptr;
}
