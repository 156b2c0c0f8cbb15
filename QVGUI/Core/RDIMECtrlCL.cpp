/*
 * Draws the caret as one node that is moved to the desktop's end and placed at the position last
 * given to SetIMEPosM. DrawM decides anew in each call whether the active window wants it.
 */
#include "QVGUI/Core/RDIMECtrlCL.h"

#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ICanvas.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr uint32_t kBlinkPeriodMs = 600;
constexpr int kCaretWidth = 2;
constexpr int kCaretGap = 2;
constexpr int kTagCaret = 1;
constexpr int kCaretZOrder = 1000;
constexpr char kCaretNodeName[] = "cursor_base";

/// A field shows its caret only while every window that holds it is visible too.
bool IsSeen(const RDWndBaseCL* window)
{
    for (; window; window = window->GetParentM()) {
        if (!window->GetVisibleM())
            return false;
    }
    return true;
}

}  // namespace

void RDIMECtrlCL::SetIMEPosM(int x, int y, int height)
{
    m_nCaretX = x;
    m_nCaretY = y;
    m_nCursorHeight = height;
}

bool RDIMECtrlCL::DrawM(ICanvas* canvas)
{
    RDWndBaseCL* active = RDGetUIManager()->GetActiveWndM();
    const RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    const bool wanted =
        desktop && active && IsSeen(active) && !RDGetUIManager()->IsUnderDialog(active) && active->IsShowCursor();
    // In each 600 ms period the caret is hidden for remainders 0 to 300 and shown for 301 to 599.
    // When unwanted it is hidden before the early return, or it would stay on screen.
    m_pRootNode->SetVisible(wanted && RDGetTickCount() % kBlinkPeriodMs > kBlinkPeriodMs / 2);
    if (!wanted)
        return true;

    // Dialogs share the caret's z order, and one that opened after it would cover it.
    Engine::Node* top = desktop->GetNode();
    if (!m_pRootNode->GetParent() || top->GetChildren().back() != m_pRootNode) {
        m_pRootNode->RemoveFromParent();
        top->AddChild(m_pRootNode, kCaretZOrder, kCaretNodeName);
    }
    // The node's y axis runs upward, so a caret at (40, 120) goes to (42, -120).
    m_pRootNode->SetPosition({m_nCaretX + kCaretGap, -m_nCaretY});
    canvas->FillRect(-kCaretWidth / 2, 0, kCaretWidth / 2, m_nCursorHeight, m_CursorColor, m_pRootNode.Get(),
                     kTagCaret);
    return true;
}
