#include "Classes/Windows/Item/GUITipPanel.h"

#include "Classes/Windows/Common/WndBuilding.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

/// The veil of the script, which covers the screen.
constexpr char kBackdrop[] = "Backdrop";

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

/// A press beside the tips on an enabled button is meant for that button.
bool IsOnButton(RDPoint screen, const RDWndBaseCL* tips)
{
    RDWndBaseCL* desktop = RDGetWndDeskTop();
    const auto* button = desktop ? dynamic_cast<RDWnd2DButtonCL*>(ReachedBy(*desktop, screen, tips)) : nullptr;
    return button && button->GetEnableM();
}

}  // namespace

GUITipPanel::GUITipPanel(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y)
    : RDWndDlg(std::move(name), parent, imageId, x, y)
{
    BuildFromScript(*this, kName);
    // The veil only shows; a press on it is one beside the tips.
    if (RDWndBaseCL* backdrop = FindChildM(kBackdrop))
        backdrop->SetCanRevMsg(false);
    RDGetUIManager()->PushPopUpDialogM(this);
}

int GUITipPanel::PostMessageM(const WndMsg& msg)
{
    if (msg.id != WndMessage::LButtonDown)
        return RDWndDlg::PostMessageM(msg);
    if (IsLiveM() && PostMessageToChildM(msg) == kMsgConsumed)
        return kMsgConsumed;
    // A press beside the tips closes them; on a button beneath, it presses that too.
    const bool forButton = IsOnButton(msg.Pixel(), this);
    CloseM();
    return forButton ? kMsgPassed : kMsgConsumed;
}
