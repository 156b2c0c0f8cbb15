#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "QVGUI/Core/EnterConfirms.h"
#include "QVGUI/Core/OpenedWindowPlacement.h"
#include "QVGUI/Core/OpeningFocus.h"
#include "QVGUI/Core/RDIMECtrlCL.h"
#include "QVGUI/Core/RDWnd2DBaseCL.h"
#include "QVGUI/Core/ResumedTyping.h"
#include "QVGUI/Core/StrayPresses.h"
#include "QVGUI/Core/TapTip.h"

#include <optional>
#include <span>

enum class ENUM_UITYPE : int32_t;

/// Where the game meets the windows: owns the desktop, routes input, updates and draws the tree, and knows which
/// window is active, modal, under the pointer or tracking a touch. A window that is deleted drops out of all these.
class RDUIManagerCL : public T_Singleton<RDUIManagerCL> {
public:
    void InitialM() {}
    /// Deletes the desktop, and so every window.
    void DestroyM();

    /// Null until the game has made its canvas.
    ICanvas* GetCanvas() const;
    /// Null while there is no canvas.
    RDWnd2DBaseCL* GetDeskTopM() const { return GetCanvas() ? m_pDeskTop : nullptr; }
    /// The desktop, with or without a canvas.
    RDWnd2DBaseCL* GetRootWnd() const { return m_pDeskTop; }
    bool IsDeskTop(const RDWndBaseCL* window) const { return window == m_pDeskTop; }
    void SetDeskTopSizeM(int width, int height);

    /// Answers kMsgConsumed or kMsgPassed.
    int PostMessageM(const WndMsg& msg);
    int PostTouchesMessageM(const std::vector<WndMsg>&) { return kMsgPassed; }
    /// Updates the tree when more than 33 ms have passed since it last did.
    void UpDatedataM();
    void RenderM(ICanvas* canvas);
    void RenderHintM(ICanvas* canvas);
    void OnLostDevice();
    void OnResetDevice();

    // Who gets the input.

    void SetActiveWndM(RDWndBaseCL* window);
    RDWndBaseCL* GetActiveWndM() const { return m_activeWnd.Get(); }
    std::string GetActiveWndIDM() const { return NameOf(m_activeWnd.Get()); }
    /// That window gets, and consumes, every key and character.
    void SetKeyFocusM(RDWndBaseCL* window) { m_keyFocusWnd = WndHandle<>(window); }
    RDWndBaseCL* GetKeyFocusM() const { return m_keyFocusWnd.Get(); }
    void SetCurMouseInWndM(RDWndBaseCL* window) { m_curMouseInWnd = WndHandle<>(window); }
    /// Null over the bare desktop.
    RDWndBaseCL* GetCurMouseInWndM() const
    {
        return IsDeskTop(m_curMouseInWnd.Get()) ? nullptr : m_curMouseInWnd.Get();
    }
    std::string GetCurMouseInWndIDM() const { return NameOf(GetCurMouseInWndM()); }
    void SetActiveEditWnd(RDWndBaseCL* window) { m_activeEditWnd = WndHandle<>(window); }
    RDWndBaseCL* GetActiveEditWnd() const { return m_activeEditWnd.Get(); }
    void SetActiveItemCtrl(RDWndBaseCL* window) { m_activeItemCtrl = WndHandle<>(window); }
    RDWndBaseCL* GetActiveItemCtrl() const { return m_activeItemCtrl.Get(); }
    /// The desktop's child of that name (GBK) is offered input after the modal dialog and before the other windows.
    void SetHighPriorityUIName(std::string name) { m_strHighPriorityUIName = std::move(name); }
    /// The window at that path below the desktop (GBK, names joined by `\\`) is offered touches, while it is shown,
    /// before the windows drawn at its level or beneath it; those drawn over it, as the windows that it opens are, go
    /// before it.
    void SetTouchFirstWndPath(std::string path) { m_placement.SetTouchFirstPath(std::move(path)); }
    /// The panel at that path below the desktop (GBK, names joined by `\\`) belongs to a window beneath those that the
    /// player opens from it, and opens over them: while it is shown, the window that holds it stands over them; once it
    /// hides, they come back over that window, and those that opened meanwhile over them.
    void SetPanelOverOpenedPath(std::string path) { m_placement.SetPanelOverOpenedPath(std::move(path)); }

    /// A window that the player's input opens comes up over the window that took the input; one that opens by itself
    /// comes up over the others at its level, and over the touch-first window while that is shown or another window
    /// stands over it. Either takes the key focus from a field that it covers. The game calls this for the windows that
    /// it opens.
    void OnWindowOpened(RDWndBaseCL* window);
    /// A window of the desktop that comes to the top rises to the level of those that opened by themselves, while one
    /// stands there.
    void BringOverOpened(RDWndBaseCL* window);
    /// Presses on that place of the screen go nowhere, from the press to its release, for that many milliseconds:
    /// the window that stood there has just gone from under the player's hand, and they are meant for it, not for what
    /// lay beneath. A window that opens meanwhile takes its presses, unless it is made anew in place of one of its
    /// name that went by itself (StrayPresses::WentByItself), as the HUD is at a new login. A press or release that
    /// closes the window under it does this by itself, for a double click's time, and so does a window of the desktop
    /// that guards its place (SetGuardsPlaceWhenGone) when it closes by itself (a server's answer, a script, the game's
    /// own press), for kGoneWindowGraceMs, or kGoneUnderPointerGraceMs when it goes from under the pointer, and past
    /// that for the first press there within kGoneWindowFirstPressMs (StrayPresses::SwallowFirstPress).
    void SwallowPressesOn(const RDRect& place, uint32_t milliseconds);
    /// A player who has read a window and decided to press it is often already moving when it goes: seeing it go and
    /// holding back takes about a quarter of a second, and a click then needs a frame or two to arrive. Half a second
    /// covers that, and is still too short for a tap on what lay beneath, aimed after the window had gone, to be lost.
    static constexpr uint32_t kGoneWindowGraceMs = 500;
    /// A window that goes by itself from under the pointer (or the last touch) is the one that the player's hand is
    /// on: he has read it and is about to press it, or presses again after his last press there, and he may be well
    /// into that press when it goes, as when automatic questing accepts the offer that he is reading. The pointer
    /// resting there says that what lies beneath is not what he aims at, so the wait can be longer.
    static constexpr uint32_t kGoneUnderPointerGraceMs = 1500;
    /// A player who has been reading a window, his pointer resting on it or not, and decides to press it may press a
    /// second or three after it went by itself, as when automatic questing accepts the offer after its wait: he did
    /// not see it go, and his click is meant for it. So the first press on its place within that time goes nowhere,
    /// and a double click's second with it; but only that one: a player who saw the window go, pressed what it laid
    /// bare and found that press lost presses again, and gets his second press.
    static constexpr uint32_t kGoneWindowFirstPressMs = 3000;
    /// The window begins to close.
    void OnWindowClosing(const RDWnd2DBaseCL& window);
    /// The player's click has filled the window anew in place of closing it, as a hand-in turns the quest dialog into
    /// the next quest's offer: the second click of a double click on it is guarded as after a click that closed it,
    /// since it was meant for what the window showed before. Outside the player's input this does nothing.
    void OnWindowRefilled(const RDWndBaseCL& window);
    /// The window that a press at the point reaches first: the shown modal dialog, else the topmost window there that
    /// takes messages, on the desktop or drawn among its windows.
    RDWndBaseCL* FindWindowAt(RDPoint point) const;
    /// The innermost control on the desktop that a press at the point would reach, leaving out one window and what it
    /// holds; null for none.
    RDWndBaseCL* FindReceiverAt(RDPoint point, const RDWndBaseCL* leftOut) const;
    /// Where an element dragged out of `source` and let go at the point goes: the window that a press there reaches
    /// first (FindWindowAt), or the nearest window that holds it, if that takes drops (SetTakesDrops). Null for none,
    /// and when the press would reach `source` or a window within it.
    RDWndBaseCL* FindDropTargetAt(RDPoint point, const RDWndBaseCL* source) const;

    /// A window that has captured a touch gets its messages first. An earlier capture of that touch stays.
    void CaptureTouch(int touchIndex, RDWndBaseCL* window);
    void ReleaseTouch(int touchIndex) { m_mapTouchWnd.erase(touchIndex); }
    bool IsTouchCapturedBy(const std::string& windowName) const;

    /// The window is no longer active, focused, under the pointer or capturing. It is not told.
    void ForgetInput(const RDWndBaseCL* window);
    /// Drops every pointer to the window.
    void ForgetWindow(const RDWndBaseCL* window);

    // What lies over the other windows.

    /// The last of these modal dialogs swallows every touch while it is visible. When the player was typing in the
    /// window that opened it, the field that was last used takes the key focus back as soon as the dialog closes. Enter
    /// presses its default button, unless it came by itself while the player was typing elsewhere (EnterConfirms).
    void PushPopUpDialogM(RDWndBaseCL* window);
    /// The dialog asks a question (OK or Cancel) rather than tells: Escape may close it, answering no, but it is no
    /// notice that an Enter meant for a field elsewhere may dismiss (EnterConfirms).
    void SetAsksQuestion(const RDWndBaseCL* dialog, bool asks) { m_enterConfirms.SetAsksQuestion(dialog, asks); }
    /// A window that asks for text has come on show: its first field takes the keys, as a modal dialog's does, and
    /// Enter presses its default button (EnterConfirms).
    void OnAskingForText(const RDWndBaseCL* window) { m_openingFocus.OnOpened(window); }
    bool PopPopUpDialogM(const RDWndBaseCL* window);
    /// The last of them that has not been deleted.
    RDWndBaseCL* GetCurPopUpDialogM() const;
    /// Those that have not been deleted, the first pushed first.
    RDWndBaseCL::WndList GetPopUpDialogListM() const;

    void SetDragDownBox(RDWnd2DBaseCL* box, bool placeAtPointer);
    RDWnd2DBaseCL* GetDragDownBox() const { return m_dragDownBox.Get(); }
    /// Leaves it open while the pointer is on it.
    void CloseDragDownBox();
    void SetPopupMenu(RDWnd2DBaseCL* menu, bool placeAtPointer);
    RDWnd2DBaseCL* GetPopupMenu() const { return m_popupMenu.Get(); }
    void ClosePopupMenu() { CloseMenu(m_popupMenu); }
    void SetMobilePopupMenu(RDWnd2DBaseCL* menu) { m_mobilePopupMenu = WndHandle<RDWnd2DBaseCL>(menu); }
    RDWnd2DBaseCL* GetMobilePopupMenu() const { return m_mobilePopupMenu.Get(); }
    void CloseMobilePopupMenu() { CloseMenu(m_mobilePopupMenu); }
    RDIMECtrlCL* GetImeCtrlM() { return &m_ImeCtrl; }
    /// A shown modal dialog is drawn over the window: a field there shows no caret through the dialog.
    bool IsUnderDialog(const RDWndBaseCL* window) const;

    // The escape key.

    /// Closes the topmost window that asks for it: a modal dialog, else a panel's child, else the panel.
    bool CloseWindowByESC();
    bool CloseChildByESC(RDWndBaseCL* window);
    void CloseAllESCWindow();
    bool HasESCCloseWindow() const;
    int GetESCCloseWndNum() const;

    // Layouts; both answer null for a type that is not built from layouts.

    UIWndPropertyPtr CreateUIProperty(ENUM_UITYPE type) const;
    /// `record` is of the class that CreateUIProperty makes for its type. The control's node is attached.
    RDWnd2DBaseCL* CreateGUIWnd(const UIWndProperty& record, RDWndBaseCL* parent);

    // The pointer, and switches.

    /// Where the pointer last moved to, kept inside the desktop.
    RDPoint GetMousePos() const { return {m_nMouseX, m_nMouseY}; }
    /// Where it last moved to or went down.
    RDPoint GetLastTouchPos() const { return m_ptLastTouch; }
    void SetMounseLBtnDown(bool down) { m_bMouseLBtnDown = down; }
    bool MounseLBtnDown() const { return m_bMouseLBtnDown; }
    void SetMouseOnLinkItem(bool onLink) { m_bMouseOnLinkItem = onLink; }
    bool GetMouseOnLinkItem() const { return m_bMouseOnLinkItem; }
    /// While a layout is being edited, the arrow keys move the active window.
    void SetIsInEditMode(bool editing) { m_bInEditMode = editing; }
    bool GetIsInEditMode() const { return m_bInEditMode; }
    void SetTabEnable(bool enable) { m_bTabEnable = enable; }
    void SetUITypeM(std::string type) { m_strUIType = std::move(type); }
    const std::string& GetUITypeM() const { return m_strUIType; }

    // Fixed answers: a touch screen has no hover or composition, and every frame is drawn whole.

    bool IsUseIME() const { return false; }
    bool IsMouseIn() const { return false; }
    void SetInvalidate(bool) {}
    bool GetInvalidate() const { return true; }
    void SetFocusM(RDWndBaseCL*) {}
    RDWndBaseCL* GetFocusM() const { return nullptr; }
    std::string GetFocusWndIDM() const { return {}; }

private:
    friend class T_Singleton<RDUIManagerCL>;

    RDUIManagerCL();
    ~RDUIManagerCL() override;

    static std::string NameOf(const RDWndBaseCL* window) { return window ? window->GetIDM() : std::string(); }
    static void CloseMenu(WndHandle<RDWnd2DBaseCL>& menu);
    void ClosePopups();
    bool IsPointerOnDragDownBox() const;
    RDPoint PlaceAtPointer(const RDWndBaseCL& window) const;
    RDWndBaseCL::WndList GetPanels() const;

    int Route(const WndMsg& msg);
    bool OfferToPopups(const WndMsg& msg);
    int RouteKey(const WndMsg& msg);
    void NudgeActiveWnd(int key);
    bool ActivateNextSibling();
    void TrackPointer(const WndMsg& msg);

    /// What the steps of one message's route tell those after them.
    struct RouteState {
        int captureResult = kMsgConsumed;  // of the windows that track the touch
        bool dialogLeft = false;           // a modal dialog closed itself on the message, and let it by
    };
    /// One step of a route: the message's result, or none to go on to the next step.
    using RouteStep = std::optional<int> (RDUIManagerCL::*)(const WndMsg&, RouteState&);
    static const RouteStep kPointerOrder[];
    static const RouteStep kKeyOrder[];
    int RouteBy(std::span<const RouteStep> order, const WndMsg& msg);
    std::optional<int> OfferToTrackingWnds(const WndMsg& msg, RouteState& state);
    std::optional<int> OfferToWebView(const WndMsg& msg, RouteState& state);
    std::optional<int> OfferToPopUpDialog(const WndMsg& msg, RouteState& state);
    std::optional<int> EndWithoutDesktop(const WndMsg& msg, RouteState& state);
    std::optional<int> OfferToHighPriority(const WndMsg& msg, RouteState& state);
    std::optional<int> OfferToTouchFirst(const WndMsg& msg, RouteState& state);
    std::optional<int> OfferToDesktop(const WndMsg& msg, RouteState& state);
    std::optional<int> OfferToKeyFocus(const WndMsg& msg, RouteState& state);
    std::optional<int> OfferToActiveOrDesktop(const WndMsg& msg, RouteState& state);
    std::optional<int> OfferKeysToPopUpDialog(const WndMsg& msg, RouteState& state);
    bool OfferToWindowsAbove(const RDWndBaseCL& layer, const WndMsg& msg);

    struct ClosingClick {
        WndHandle<> window;
        RDRect place;
    };
    ClosingClick NoteClosingClick(int touchIndex) const;
    /// A window that has come over the held touch by itself, between two of the player's messages, takes it from the
    /// window beneath that tracks it; the rest of the touch goes nowhere. True when it did.
    bool LetGoOfCoveredTouch(const WndMsg& msg);
    /// The dialog has gone or closed: its field, if it is still there, takes the key focus back.
    void HandBackKeys(const RDWndBaseCL* dialog);
    /// The field of a dialog that has just come on show takes the keys (OpeningFocus).
    void GiveOpeningFocus();
    /// The window that a key goes to first: the key focus, else the active window.
    RDWndBaseCL* KeyReceiver() const;
    /// The shown modal dialog that is drawn over the others; null for none.
    RDWndBaseCL* ShownDialogOnTop() const;
    /// The box that the key answers: the shown modal dialog on top, else the window that asks for text and holds
    /// `receiver`, else the window on top when it has a default button.
    RDWndBaseCL* KeyBoxOf(RDWndBaseCL* receiver) const;
    void ShowTappedTip(RDPoint point);

    RDWnd2DBaseCL* m_pDeskTop;  // owned
    RDIMECtrlCL m_ImeCtrl;

    WndHandle<> m_activeWnd;
    WndHandle<> m_activeEditWnd;
    bool m_bSwitchingActive = false;
    WndHandle<> m_activeItemCtrl;
    WndHandle<> m_keyFocusWnd;
    WndHandle<> m_curMouseInWnd;
    WndHandle<RDWnd2DBaseCL> m_dragDownBox;
    WndHandle<RDWnd2DBaseCL> m_popupMenu;
    WndHandle<RDWnd2DBaseCL> m_mobilePopupMenu;
    std::vector<WndHandle<>> m_vPopUpDialog;
    std::map<int, WndHandle<>> m_mapTouchWnd;

    std::string m_strUIType;
    std::string m_strHighPriorityUIName;
    bool m_bInPlayerInput = false;
    int m_lastWindowOfInput = 0;    // the newest window when the player's last message had been served
    WndHandle<> m_refilledByInput;  // filled anew by the player's message that is being served
    WndHandle<> m_openedByItself;   // came on show by itself since the player's last message
    // The rules, each with its own state.
    StrayPresses m_strayPresses;
    TapTip m_tapTip;
    ResumedTyping m_resumedTyping;
    OpenedWindowPlacement m_placement;
    OpeningFocus m_openingFocus;
    EnterConfirms m_enterConfirms;
    int m_nMouseX = 0;
    int m_nMouseY = 0;
    RDPoint m_ptLastTouch;
    bool m_bMouseLBtnDown = false;
    bool m_bMouseOnLinkItem = false;
    bool m_bInEditMode = false;
    bool m_bTabEnable = true;
    uint32_t m_dwLastUpdateTick = 0;
};

inline RDUIManagerCL* RDGetUIManager()
{
    return RDUIManagerCL::GetInstance();
}

/// The parent of every game window; null while there is no canvas.
RDWnd2DBaseCL* RDGetWndDeskTop();
/// What is not consumed goes on to the game world.
int RDPostMessageGUI(const WndMsg& msg);
int RDPostTouchesMessageGUI(const std::vector<WndMsg>& touches);
void RDGuiUpDatedataM();
void RDGuiRender(ICanvas* canvas);
void RDDestroyGUI();
