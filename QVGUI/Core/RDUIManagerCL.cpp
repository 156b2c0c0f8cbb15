#include "QVGUI/Core/RDUIManagerCL.h"

#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/CanvasManagerCL.h"
#include "QVGUI/Core/DispatchScope.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/RDGUIEventDefine.h"

#include <algorithm>

namespace {

constexpr char kDeskTopName[] = "UIManager_DeskTop";
constexpr uint32_t kUpdateIntervalMs = 33;

/// A handle finds nothing once its window is deleted; this also lets go of a window that only stopped taking input.
template <class... Handles>
void ClearMatching(const RDWndBaseCL* window, WndHandle<Handles>&... handles)
{
    const WndHandle<> gone(window);
    ((handles = handles.Id() == gone.Id() ? WndHandle<Handles>() : handles), ...);
}

bool ClosesByEscape(const RDWndBaseCL* window)
{
    return window->GetIsESCClose() && window->IsLiveM();
}

bool VisiblyClosesByEscape(const RDWndBaseCL* window)
{
    return ClosesByEscape(window) && window->GetVisibleM();
}

RDWndBaseCL::WndList TopmostFirst(const RDWndBaseCL::WndList& windows)
{
    return {windows.rbegin(), windows.rend()};
}

bool CloseTopmost(const RDWndBaseCL::WndList& windows, bool (*qualifies)(const RDWndBaseCL*))
{
    const auto found = std::find_if(windows.rbegin(), windows.rend(), qualifies);
    if (found == windows.rend())
        return false;
    (*found)->CloseByEscapeM();
    return true;
}

}  // namespace

RDUIManagerCL::RDUIManagerCL() : m_pDeskTop(new RDWnd2DBaseCL(kDeskTopName, nullptr))
{
    CanvasManagerCL::GetInstance();  // so that it outlives the windows
    RDGUIEventDefine::InitEvent();
}

RDUIManagerCL::~RDUIManagerCL()
{
    DestroyM();
}

void RDUIManagerCL::DestroyM()
{
    // The panels go first, so that their destructors still find the desktop.
    DispatchScope::FreeDeferred();
    if (m_pDeskTop)
        m_pDeskTop->DestroyM();
    DispatchScope::FreeDeferred();
    RDWndBaseCL::SafeDelete(std::exchange(m_pDeskTop, nullptr));
    // What the game named for its windows goes with them.
    m_placement.SetTouchFirstPath({});
    m_placement.SetPanelOverOpenedPath({});
    m_strayPresses.Clear();
}

ICanvas* RDUIManagerCL::GetCanvas() const
{
    return CanvasManagerCL::GetInstance()->GetScreenCanvas();
}

void RDUIManagerCL::SetDeskTopSizeM(int width, int height)
{
    if (m_pDeskTop)
        m_pDeskTop->SetSizeM(width, height);
}

void RDUIManagerCL::UpDatedataM()
{
    const uint32_t now = RDGetTickCount();
    if (now - m_dwLastUpdateTick <= kUpdateIntervalMs)
        return;
    m_dwLastUpdateTick = now;
    if (m_pDeskTop) {
        m_pDeskTop->UpDatedataM();
        m_placement.FollowPanelOverOpened(*m_pDeskTop);
    }
    GiveOpeningFocus();
    DispatchScope::FreeDeferred();
}

void RDUIManagerCL::RenderM(ICanvas* canvas)
{
    {
        const DispatchScope scope;
        GiveOpeningFocus();  // in the frame in which the dialog shows, between the updates
        if (m_pDeskTop)
            m_pDeskTop->RenderM(canvas);
        if (m_dragDownBox.Get())
            m_dragDownBox.Get()->RenderM(canvas);
        if (m_popupMenu.Get())
            m_popupMenu.Get()->RenderMenu(canvas);
        if (RDWndBaseCL* dialog = GetCurPopUpDialogM())
            dialog->RenderM(canvas);
        RenderHintM(canvas);
        m_ImeCtrl.DrawM(canvas);
    }
    DispatchScope::FreeDeferred();
}

void RDUIManagerCL::RenderHintM(ICanvas* canvas)
{
    if (m_curMouseInWnd.Get() && m_curMouseInWnd.Get()->GetShowHint())
        m_curMouseInWnd.Get()->RenderHintM(canvas);
}

void RDUIManagerCL::OnLostDevice()
{
    if (m_pDeskTop)
        m_pDeskTop->LostDevice();
}

void RDUIManagerCL::OnResetDevice()
{
    if (m_pDeskTop)
        m_pDeskTop->ResetDevice();
}

void RDUIManagerCL::SetActiveWndM(RDWndBaseCL* window)
{
    if (window == m_activeWnd.Get())
        return;
    // Both windows call back here; by then the state that they ask for already holds.
    const DispatchScope scope;
    // What the key focus does is the outer call's: the inner ones only pass through null.
    const bool outer = !std::exchange(m_bSwitchingActive, true);
    if (outer) {
        m_resumedTyping.OnActivating(window, m_activeWnd, m_activeEditWnd.Get(), m_pDeskTop);
    }
    if (m_activeWnd.Get())
        m_activeWnd.Get()->SetActiveM(false);
    m_activeWnd = WndHandle<>(window);
    if (window)
        window->SetActiveM(true);
    if (outer)
        m_bSwitchingActive = false;
}

void RDUIManagerCL::CaptureTouch(int touchIndex, RDWndBaseCL* window)
{
    // A window that was deleted holds the touch no longer.
    if (const auto found = m_mapTouchWnd.find(touchIndex); found != m_mapTouchWnd.end() && !found->second.Get())
        m_mapTouchWnd.erase(found);
    m_mapTouchWnd.emplace(touchIndex, WndHandle<>(window));
}

bool RDUIManagerCL::IsTouchCapturedBy(const std::string& windowName) const
{
    return std::ranges::any_of(m_mapTouchWnd, [&](const auto& entry) {
        const RDWndBaseCL* window = entry.second.Get();
        return window && window->GetIDM() == windowName;
    });
}

void RDUIManagerCL::ForgetInput(const RDWndBaseCL* window)
{
    ClearMatching(window, m_curMouseInWnd, m_activeWnd, m_keyFocusWnd);
    std::erase_if(m_mapTouchWnd, [gone = WndHandle<>(window)](const auto& entry) { return entry.second == gone; });
}

void RDUIManagerCL::ForgetWindow(const RDWndBaseCL* window)
{
    ForgetInput(window);
    ClearMatching(window, m_activeEditWnd, m_activeItemCtrl);
    ClearMatching(window, m_dragDownBox, m_popupMenu, m_mobilePopupMenu);
    m_resumedTyping.Forget(window);
    PopPopUpDialogM(window);
}

RDWndBaseCL* RDUIManagerCL::GetCurPopUpDialogM() const
{
    for (auto dialog = m_vPopUpDialog.rbegin(); dialog != m_vPopUpDialog.rend(); ++dialog) {
        if (RDWndBaseCL* window = dialog->Get())
            return window;
    }
    return nullptr;
}

RDWndBaseCL::WndList RDUIManagerCL::GetPopUpDialogListM() const
{
    RDWndBaseCL::WndList dialogs;
    for (const WndHandle<>& dialog : m_vPopUpDialog) {
        if (RDWndBaseCL* window = dialog.Get())
            dialogs.push_back(window);
    }
    return dialogs;
}

/// The pointer's position, moved back as far as the window needs to fit on the desktop.
RDPoint RDUIManagerCL::PlaceAtPointer(const RDWndBaseCL& window) const
{
    const RDSize room = m_pDeskTop ? m_pDeskTop->GetSizeM() : RDSize{};
    const RDSize size = window.GetSizeM();
    return {std::min(m_nMouseX, room.width - size.width), std::min(m_nMouseY, room.height - size.height)};
}

void RDUIManagerCL::SetDragDownBox(RDWnd2DBaseCL* box, bool placeAtPointer)
{
    m_dragDownBox = WndHandle<RDWnd2DBaseCL>(box);
    if (box && placeAtPointer) {
        const RDPoint place = PlaceAtPointer(*box);
        box->SetPosM(place.x, place.y);
    }
}

bool RDUIManagerCL::IsPointerOnDragDownBox() const
{
    const RDPoint point = m_dragDownBox.Get()->ChangeScreenToClientM(GameGUIDataBridge::GetInstance()->GetMousePos());
    return m_dragDownBox.Get()->PtInWindowM(point.x, point.y);
}

void RDUIManagerCL::CloseDragDownBox()
{
    if (m_dragDownBox.Get() && !IsPointerOnDragDownBox())
        std::exchange(m_dragDownBox, nullptr).Get()->SetVisibleM(false);
}

void RDUIManagerCL::SetPopupMenu(RDWnd2DBaseCL* menu, bool placeAtPointer)
{
    m_popupMenu = WndHandle<RDWnd2DBaseCL>(menu);
    if (menu && placeAtPointer) {
        const RDPoint place = PlaceAtPointer(*menu);
        menu->SetPosM(place.x - 1, place.y - 1);
    }
}

void RDUIManagerCL::CloseMenu(WndHandle<RDWnd2DBaseCL>& menu)
{
    RDWnd2DBaseCL* open = std::exchange(menu, nullptr).Get();
    if (!open)
        return;
    open->SetAllItemVisiable(true);
    open->SetVisibleM(false);
    // A popup menu is rendered only while it is open, so no later frame would hide its node.
    open->GetNode()->SetVisible(open->GetVisibleM());
}

void RDUIManagerCL::ClosePopups()
{
    CloseDragDownBox();
    ClosePopupMenu();
    CloseMobilePopupMenu();
}

/// The desktop's children, topmost first.
RDWndBaseCL::WndList RDUIManagerCL::GetPanels() const
{
    return m_pDeskTop ? TopmostFirst(m_pDeskTop->GetChildLstM()) : RDWndBaseCL::WndList();
}

/// The panels in the order in which they are drawn, the topmost first, and with them the windows of a panel that are
/// drawn among the panels (the open chat over the dialogs, say): escape closes the one that the player sees on top.
bool RDUIManagerCL::CloseWindowByESC()
{
    if (CloseTopmost(GetPopUpDialogListM(), ClosesByEscape))
        return true;
    if (!m_pDeskTop)
        return false;
    for (RDWndBaseCL* panel : m_pDeskTop->TouchOrder()) {
        if (CloseChildByESC(panel))
            return true;
        // A panel's own window is on show only while it is visible.
        const bool isPanel = panel->GetParentM() == m_pDeskTop;
        if (isPanel ? ClosesByEscape(panel) : VisiblyClosesByEscape(panel)) {
            panel->CloseByEscapeM();
            return true;
        }
    }
    return false;
}

bool RDUIManagerCL::CloseChildByESC(RDWndBaseCL* window)
{
    return window && CloseTopmost(window->GetChildLstM(), VisiblyClosesByEscape);
}

void RDUIManagerCL::CloseAllESCWindow()
{
    const DispatchScope scope;
    for (const RDWndBaseCL::WndList& windows : {TopmostFirst(GetPopUpDialogListM()), GetPanels()}) {
        for (RDWndBaseCL* window : windows) {
            if (ClosesByEscape(window))
                window->CloseM();
        }
    }
}

bool RDUIManagerCL::HasESCCloseWindow() const
{
    return std::ranges::any_of(GetPopUpDialogListM(), ClosesByEscape) ||
           std::ranges::any_of(GetPanels(), VisiblyClosesByEscape);
}

int RDUIManagerCL::GetESCCloseWndNum() const
{
    return static_cast<int>(std::ranges::count_if(GetPanels(), &RDWndBaseCL::GetIsESCClose));
}

RDWnd2DBaseCL* RDGetWndDeskTop()
{
    return RDGetUIManager()->GetDeskTopM();
}

int RDPostMessageGUI(const WndMsg& msg)
{
    return RDGetUIManager()->PostMessageM(msg);
}

int RDPostTouchesMessageGUI(const std::vector<WndMsg>& touches)
{
    return RDGetUIManager()->PostTouchesMessageM(touches);
}

void RDGuiUpDatedataM()
{
    RDGetUIManager()->UpDatedataM();
}

void RDGuiRender(ICanvas* canvas)
{
    RDGetUIManager()->RenderM(canvas);
}

void RDDestroyGUI()
{
    RDGetUIManager()->DestroyM();
}
