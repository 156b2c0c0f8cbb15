// The order in which windows are offered a message, and the rules that the manager applies around it. Each rule keeps
// its own state: stray presses (StrayPresses), a held touch that a window comes over (LetGoOfCoveredTouch), tap tips
// (TapTip), resumed typing (ResumedTyping), the placing of a window that opens (OpenedWindowPlacement), the field that
// takes the keys when a dialog opens (OpeningFocus) and the button that Enter presses in a box (EnterConfirms).
#include "QVGUI/Core/RDUIManagerCL.h"

#include "Foundation/Core/TickCount.h"
#include "Platform/Engine/Input.h"
#include "QVGUI/Core/DispatchScope.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/WndQueries.h"

#include <algorithm>
#include <utility>

using WndQueries::IsClosed;
using WndQueries::IsLeaving;
using WndQueries::IsVisible;
using WndQueries::IsWithin;
using WndQueries::LevelOf;
using WndQueries::TopLevelOf;

namespace {

/// True when the window is visible and consumes the message.
bool Offer(RDWndBaseCL* window, const WndMsg& msg)
{
    return IsVisible(window) && window->PostMessageM(msg) == kMsgConsumed;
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

bool Overlap(const RDRect& a, const RDRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

/// The order in which the windows are offered a pointer message (a move, a press or a release of either button),
/// after the popup menu and the drop-down list, which are offered every message first (OfferToPopups). Each step
/// answers the message's result, or passes it on to the next.
const RDUIManagerCL::RouteStep RDUIManagerCL::kPointerOrder[] = {
    &RDUIManagerCL::OfferToTrackingWnds,  // the windows that track the touch since its press (m_mapTouchWnd)
    &RDUIManagerCL::OfferToWebView,
    &RDUIManagerCL::OfferToPopUpDialog,  // the current modal dialog swallows every touch while it is shown
    &RDUIManagerCL::EndWithoutDesktop,
    &RDUIManagerCL::OfferToHighPriority,  // SetHighPriorityUIName
    &RDUIManagerCL::OfferToTouchFirst,    // SetTouchFirstWndPath, after the windows drawn over it
    &RDUIManagerCL::OfferToDesktop,       // its windows in the order in which they are drawn, the topmost first
};

/// The order in which keys and characters are offered, after the popup menu.
const RDUIManagerCL::RouteStep RDUIManagerCL::kKeyOrder[] = {
    &RDUIManagerCL::OfferToKeyFocus,  // consumes every key, whether it takes it or not
    &RDUIManagerCL::OfferToHighPriority,
    &RDUIManagerCL::OfferToActiveOrDesktop,  // answers for itself
    &RDUIManagerCL::OfferKeysToPopUpDialog,  // while there is no desktop
};

int RDUIManagerCL::PostMessageM(const WndMsg& msg)
{
    if (LetGoOfCoveredTouch(msg))
        return kMsgConsumed;
    if (m_strayPresses.Swallows(msg, msg.id == WndMessage::LButtonDown ? FindWindowAt(msg.Pixel()) : nullptr))
        return kMsgConsumed;
    if (msg.id == WndMessage::MouseMove || msg.id == WndMessage::LButtonDown)
        m_ptLastTouch = msg.Pixel();
    // A dialog that the press closes still hides what lies under it from the tap's tip.
    RDWndBaseCL* dialog = GetCurPopUpDialogM();
    const WndHandle<> shownDialog(IsVisible(dialog) ? dialog : nullptr);
    // Quick clicks that follow the one that closed a window are meant for it, not for what lay beneath.
    ClosingClick closing;
    const int lastWindowBefore = RDWndBaseCL::GetLastGUIID();
    if (msg.id == WndMessage::LButtonUp)
        closing = NoteClosingClick(msg.touchIndex);
    const bool wasInInput = std::exchange(m_bInPlayerInput, msg.id != WndMessage::Timer);
    m_refilledByInput = WndHandle<>();
    const int result = Route(msg);
    m_bInPlayerInput = wasInInput;
    if (msg.id != WndMessage::Timer) {
        m_lastWindowOfInput = RDWndBaseCL::GetLastGUIID();
        m_openedByItself = nullptr;
    }
    if (msg.id == WndMessage::LButtonDown)
        closing = NoteClosingClick(msg.touchIndex);
    // So are those that follow a click which filled its window anew: they were meant for what it showed before.
    RDWndBaseCL* window = closing.window.Get();
    if (closing.window.Id() && (!window || IsLeaving(window) || IsWithin(m_refilledByInput.Get(), window)))
        m_strayPresses.AfterClosingClick(msg.Pixel(), closing.place, lastWindowBefore);
    m_refilledByInput = WndHandle<>();
    if (m_tapTip.Track(msg, shownDialog))
        ShowTappedTip(msg.Pixel());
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
    return window2D ? ClosingClick{WndHandle<>(window), window2D->GetWindowRectM()} : ClosingClick{};
}

bool RDUIManagerCL::LetGoOfCoveredTouch(const WndMsg& msg)
{
    if (msg.id != WndMessage::MouseMove && msg.id != WndMessage::LButtonUp)
        return false;
    const auto found = m_mapTouchWnd.find(msg.touchIndex);
    RDWndBaseCL* holder = found != m_mapTouchWnd.end() ? found->second.Get() : nullptr;
    RDWnd2DBaseCL* holder2D = holder && !IsDeskTop(holder) ? holder->As2D() : nullptr;
    // One that the player's own press or move opened is no newcomer: the touch goes on as it began.
    RDWndBaseCL* over = holder2D ? FindWindowAt(m_ptLastTouch) : nullptr;
    const bool came = over && (over->GetGUIID() > m_lastWindowOfInput || over == m_openedByItself.Get());
    if (!came || IsWithin(holder, over))
        return false;
    holder2D->GiveUpTouch(msg);
    if (msg.id == WndMessage::LButtonUp)
        m_bMouseLBtnDown = false;
    else
        m_strayPresses.SwallowRestOfTap();
    return true;
}

RDWndBaseCL* RDUIManagerCL::FindReceiverAt(RDPoint point, const RDWndBaseCL* leftOut) const
{
    RDWnd2DBaseCL* desktop = GetDeskTopM();
    return desktop ? ReachedBy(*desktop, point, leftOut) : nullptr;
}

void RDUIManagerCL::SwallowPressesOn(const RDRect& place, uint32_t milliseconds)
{
    m_strayPresses.Swallow(place, milliseconds, RDWndBaseCL::GetLastGUIID());
}

void RDUIManagerCL::OnWindowClosing(const RDWnd2DBaseCL& window)
{
    // The player may have been reaching for a window that goes by itself; one that a touch or key of the player's
    // closes is swallowed after by the closing click, if at all.
    const bool onDesktop = window.GetParentM() == m_pDeskTop ||
                           std::ranges::find(m_vPopUpDialog, WndHandle<>(&window)) != m_vPopUpDialog.end();
    if (m_bInPlayerInput || !m_pDeskTop || !onDesktop)
        return;
    // One that came and went before the player could have read it, such as a flash of a window, is left out. One that
    // sets no guard is remembered: made anew under its name, as the HUD is at a new login, it is no newcomer.
    if (!window.GuardsPlaceWhenGone() || !IsVisible(&window) || !window.IsCanRevMsg() ||
        window.GetAgeMs() < kGoneWindowGraceMs) {
        m_strayPresses.WentByItself(window, kGoneWindowFirstPressMs);
        return;
    }
    const RDRect place = window.GetWindowRectM();
    const bool underPointer = place.Contains(m_nMouseX, m_nMouseY);
    m_strayPresses.SwallowFirstPress(place, underPointer ? kGoneUnderPointerGraceMs : kGoneWindowGraceMs,
                                     kGoneWindowFirstPressMs, RDWndBaseCL::GetLastGUIID());
}

void RDUIManagerCL::OnWindowRefilled(const RDWndBaseCL& window)
{
    if (m_bInPlayerInput)
        m_refilledByInput = WndHandle<>(&window);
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

void RDUIManagerCL::OnWindowOpened(RDWndBaseCL* window)
{
    RDWnd2DBaseCL* desktop = GetDeskTopM();
    RDWndBaseCL* opened = window && desktop ? TopLevelOf(window, desktop) : nullptr;
    if (!opened || !opened->As2D())
        return;
    const RDWndBaseCL* source = IsVisible(m_curMouseInWnd.Get()) ? m_curMouseInWnd.Get() : m_activeWnd.Get();
    m_placement.Place(*opened, *desktop, m_bInPlayerInput, m_bInPlayerInput ? source : nullptr);
    if (!m_bInPlayerInput)
        m_openedByItself = WndHandle<>(opened);
    // The field that it covers no longer shows where the key focus is.
    const RDWnd2DBaseCL* field = m_keyFocusWnd.Get() ? m_keyFocusWnd.Get()->As2D() : nullptr;
    if (field && !IsWithin(field, opened) && Overlap(field->GetWindowRectM(), opened->As2D()->GetWindowRectM())) {
        m_keyFocusWnd = nullptr;
        SetActiveWndM(opened);
    }
}

void RDUIManagerCL::BringOverOpened(RDWndBaseCL* window)
{
    if (window && m_pDeskTop)
        m_placement.BringOverOpened(*window, *m_pDeskTop);
}

int RDUIManagerCL::Route(const WndMsg& msg)
{
    const DispatchScope scope;
    if (OfferToPopups(msg))
        return kMsgConsumed;

    switch (msg.id) {
    case WndMessage::KeyDown:
    case WndMessage::KeyUp:
        GiveOpeningFocus();  // a key may come before the update that would have given it
        return RouteKey(msg);
    case WndMessage::Char:
        GiveOpeningFocus();
        return RouteBy(kKeyOrder, msg);
    case WndMessage::MouseMove:
        TrackPointer(msg);
        return RouteBy(kPointerOrder, msg);
    case WndMessage::LButtonDown:
        m_bMouseLBtnDown = true;
        [[fallthrough]];
    case WndMessage::RButtonDown: {
        // A touch may begin without a move before it, and what it opens belongs where it is.
        TrackPointer(msg);
        const int result = RouteBy(kPointerOrder, msg);
        ClosePopups();
        return result;
    }
    case WndMessage::LButtonUp:
        m_bMouseLBtnDown = false;
        [[fallthrough]];
    case WndMessage::RButtonUp:
        ClosePopups();
        return RouteBy(kPointerOrder, msg);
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
    if (EnterConfirms::IsEnter(msg.wparam)) {
        RDWndBaseCL* receiver = KeyReceiver();
        RDWndBaseCL* box = KeyBoxOf(receiver);
        // A modal dialog on top answers before the field beneath it that had the keys, which keeps no Enter of its own.
        if (box && box == ShownDialogOnTop() && !IsWithin(receiver, box))
            receiver = nullptr;
        if (RDWndBaseCL* button = m_enterConfirms.Pressed(msg, box, receiver)) {
            EnterConfirms::Press(*button);
            return kMsgConsumed;
        }
    }
    if (msg.id == WndMessage::KeyUp && msg.wparam == kKeyEscape)
        CloseWindowByESC();
    if (msg.id == WndMessage::KeyUp && msg.wparam == kKeyNextWindow && ActivateNextSibling())
        return kMsgPassed;
    return RouteBy(kKeyOrder, msg);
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

int RDUIManagerCL::RouteBy(std::span<const RouteStep> order, const WndMsg& msg)
{
    RouteState state;
    for (const RouteStep step : order) {
        if (const std::optional<int> result = (this->*step)(msg, state))
            return *result;
    }
    return kMsgPassed;
}

/// The windows that track a touch are walked in the order of their touches; the desktop, when it tracks one, is asked
/// first whatever the touch. The step ends the route when the window that tracks the message's touch consumes it.
std::optional<int> RDUIManagerCL::OfferToTrackingWnds(const WndMsg& msg, RouteState& state)
{
    std::erase_if(m_mapTouchWnd, [](const auto& entry) { return !entry.second.Get(); });
    const auto captures = m_mapTouchWnd;
    for (const auto& [touchIndex, capture] : captures) {
        RDWndBaseCL* window = capture.Get();
        if (!window)
            continue;  // deleted by an earlier one's handler
        if (IsDeskTop(window)) {
            if (window->PostMessageM(msg) != kMsgConsumed) {
                state.captureResult = kMsgPassed;
                return std::nullopt;
            }
        } else if (window->CheckTouchID(msg.touchIndex)) {
            state.captureResult = window->PostMessageM(msg);
            if (state.captureResult == kMsgConsumed)
                return kMsgConsumed;
            if (m_mapTouchWnd.size() != captures.size())
                break;
        }
    }
    return std::nullopt;
}

std::optional<int> RDUIManagerCL::OfferToWebView(const WndMsg& msg, RouteState& state)
{
    if (Offer(GameGUIDataBridge::GetInstance()->GetWebViewWnd(), msg))
        return state.captureResult;
    return std::nullopt;
}

/// A visible modal dialog takes every pointer message, unless it closes itself on one that it leaves alone: that goes
/// on to the dialog beneath, or to the windows, but never to the world.
std::optional<int> RDUIManagerCL::OfferToPopUpDialog(const WndMsg& msg, RouteState& state)
{
    std::erase_if(m_vPopUpDialog, [](const WndHandle<>& dialog) { return !dialog.Get() || IsClosed(dialog.Get()); });
    // By place from the top: a dialog may open or close others while it takes the message.
    for (size_t place = m_vPopUpDialog.size(); place > 0; --place) {
        place = std::min(place, m_vPopUpDialog.size());
        RDWndBaseCL* dialog = place > 0 ? m_vPopUpDialog[place - 1].Get() : nullptr;
        if (!IsVisible(dialog))
            return std::nullopt;
        if (dialog->PostMessageM(msg) == kMsgConsumed || !IsLeaving(dialog))
            return kMsgConsumed;
        state.dialogLeft = true;
    }
    return std::nullopt;
}

std::optional<int> RDUIManagerCL::EndWithoutDesktop(const WndMsg&, RouteState& state)
{
    return GetDeskTopM() ? std::nullopt : std::optional(state.captureResult);
}

std::optional<int> RDUIManagerCL::OfferToHighPriority(const WndMsg& msg, RouteState&)
{
    const bool taken =
        m_pDeskTop && !m_strHighPriorityUIName.empty() && Offer(m_pDeskTop->FindChildM(m_strHighPriorityUIName), msg);
    return taken ? std::optional(kMsgConsumed) : std::nullopt;
}

/// The game's touch-first window (its open chat) takes touches before the panels drawn at its level or beneath it; a
/// window that came up over it, as one that it opened does, comes first.
std::optional<int> RDUIManagerCL::OfferToTouchFirst(const WndMsg& msg, RouteState&)
{
    RDWndBaseCL* layer = m_pDeskTop ? m_placement.FindTouchFirst(*m_pDeskTop, true) : nullptr;
    const bool taken = layer && (OfferToWindowsAbove(*layer, msg) || Offer(layer, msg));
    return taken ? std::optional(kMsgConsumed) : std::nullopt;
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

/// The touch that dismissed a dialog may reach a window, but does not walk the player.
std::optional<int> RDUIManagerCL::OfferToDesktop(const WndMsg& msg, RouteState& state)
{
    const int result = GetDeskTopM()->PostMessageM(msg);
    return state.dialogLeft ? kMsgConsumed : result;
}

/// A closed dialog keeps the key focus until it is gone, but no longer takes keys.
std::optional<int> RDUIManagerCL::OfferToKeyFocus(const WndMsg& msg, RouteState&)
{
    if (m_keyFocusWnd.Get() && IsClosed(m_keyFocusWnd.Get())) {
        const RDWndBaseCL* closed = std::exchange(m_keyFocusWnd, nullptr).Get();
        HandBackKeys(closed);
    }
    if (!m_keyFocusWnd.Get())
        return std::nullopt;
    m_keyFocusWnd.Get()->PostMessageM(msg);
    return kMsgConsumed;
}

std::optional<int> RDUIManagerCL::OfferToActiveOrDesktop(const WndMsg& msg, RouteState&)
{
    if (RDWndBaseCL* receiver = m_activeWnd.Get() ? m_activeWnd.Get() : GetDeskTopM())
        return receiver->PostMessageM(msg);
    return std::nullopt;
}

std::optional<int> RDUIManagerCL::OfferKeysToPopUpDialog(const WndMsg& msg, RouteState&)
{
    RDWndBaseCL* dialog = GetCurPopUpDialogM();
    if (!dialog)
        return std::nullopt;
    dialog->PostMessageM(msg);
    return kMsgConsumed;
}

/// The windows drawn over the one that took the tap let it through; a modal dialog hides everything else.
void RDUIManagerCL::ShowTappedTip(RDPoint point)
{
    RDWnd2DBaseCL* desktop = GetDeskTopM();
    if (!desktop)
        return;
    const RDWndBaseCL* taker = TopLevelOf(IsVisible(m_curMouseInWnd.Get()) ? m_curMouseInWnd.Get() : nullptr, desktop);
    if (RDWnd2DBaseCL* owner = m_tapTip.FindOwner(point, *desktop, taker))
        GameGUIDataBridge::GetInstance()->ShowWndTip(*owner);
}

void RDUIManagerCL::PushPopUpDialogM(RDWndBaseCL* window)
{
    if (!window || !window->IsLiveM() || std::ranges::find(m_vPopUpDialog, WndHandle<>(window)) != m_vPopUpDialog.end())
        return;
    m_vPopUpDialog.emplace_back(window);
    const bool interrupts = m_resumedTyping.OnDialogOpened(window, m_activeWnd.Get(), m_activeEditWnd.Get());
    m_enterConfirms.OnDialogOpened(window, interrupts && !m_bInPlayerInput);
    m_openingFocus.OnOpened(window);
}

RDWndBaseCL* RDUIManagerCL::KeyReceiver() const
{
    RDWndBaseCL* focus = m_keyFocusWnd.Get();
    return focus && !IsClosed(focus) ? focus : m_activeWnd.Get();
}

RDWndBaseCL* RDUIManagerCL::ShownDialogOnTop() const
{
    // One that opened later may be drawn beneath, as the tips of a tapped item are beneath the notice that the tap
    // brought meanwhile.
    RDWnd2DBaseCL* desktop = GetDeskTopM();
    for (RDWndBaseCL* window : desktop ? desktop->TouchOrder() : RDWndBaseCL::WndList()) {
        for (auto dialog = m_vPopUpDialog.rbegin(); dialog != m_vPopUpDialog.rend(); ++dialog) {
            if (RDWndBaseCL* shown = dialog->Get(); IsVisible(shown) && IsWithin(shown, window))
                return shown;
        }
    }
    RDWndBaseCL* dialog = GetCurPopUpDialogM();
    return IsVisible(dialog) ? dialog : nullptr;
}

bool RDUIManagerCL::IsUnderDialog(const RDWndBaseCL* window) const
{
    const RDWndBaseCL* dialog = ShownDialogOnTop();
    if (!dialog || IsWithin(window, dialog))
        return false;
    // The open chat, drawn over the dialogs, stays in sight above them.
    RDWnd2DBaseCL* desktop = GetDeskTopM();
    for (RDWndBaseCL* level : desktop ? desktop->TouchOrder() : RDWndBaseCL::WndList()) {
        if (IsWithin(dialog, level))
            return true;
        if (IsWithin(window, level))
            return false;
    }
    return true;
}

RDWndBaseCL* RDUIManagerCL::KeyBoxOf(RDWndBaseCL* receiver) const
{
    if (RDWndBaseCL* dialog = ShownDialogOnTop())
        return dialog;
    for (RDWndBaseCL* window = receiver; window && !IsDeskTop(window); window = window->GetParentM()) {
        if (const RDWnd2DBaseCL* window2D = window->As2D(); window2D && window2D->AsksForText())
            return IsVisible(window) ? window : nullptr;
    }
    // Else the window on top, when it has a default button: a question that a script raised over the others.
    RDWnd2DBaseCL* desktop = GetDeskTopM();
    for (RDWndBaseCL* window : desktop ? desktop->TouchOrder() : RDWndBaseCL::WndList()) {
        if (IsVisible(window) && window->IsCanRevMsg() && window->As2D() && window->As2D()->GetSizeM().width > 0)
            return EnterConfirms::DefaultButtonOf(*window) ? window : nullptr;
    }
    return nullptr;
}

void RDUIManagerCL::GiveOpeningFocus()
{
    RDWndBaseCL* field = m_openingFocus.TakeField(m_activeWnd.Get());
    if (!field)
        return;
    // A touch beside it may have closed the keyboard of the field that is active already.
    if (field == m_activeWnd.Get())
        field->ResumeTypingM();
    else
        SetActiveWndM(field);
}

bool RDUIManagerCL::PopPopUpDialogM(const RDWndBaseCL* window)
{
    const bool popped = std::erase(m_vPopUpDialog, WndHandle<>(window)) > 0;
    HandBackKeys(window);
    return popped;
}

void RDUIManagerCL::HandBackKeys(const RDWndBaseCL* dialog)
{
    const std::optional<WndHandle<>> interrupted = m_resumedTyping.TakeField(dialog);
    if (!interrupted)
        return;
    if (m_keyFocusWnd == WndHandle<>(dialog))
        m_keyFocusWnd = nullptr;
    RDWndBaseCL* field = interrupted->Get();
    if (!WndQueries::IsOnShow(field))
        return;
    SetActiveWndM(field);
    field->ResumeTypingM();
}
