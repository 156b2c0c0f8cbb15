#include "Classes/Windows/Item/GUITipPanel.h"

#include "Classes/Windows/Common/WndBuilding.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

/// The backdrop of the script, which covers the screen.
constexpr char kBackdrop[] = "Backdrop";

/// A press beside the tips on an enabled button is meant for that button.
bool IsOnButton(RDPoint screen, const RDWndBaseCL* tips)
{
    const auto* button = dynamic_cast<RDWnd2DButtonCL*>(RDGetUIManager()->FindReceiverAt(screen, tips));
    return button && button->GetEnableM();
}

}  // namespace

GUITipPanel::GUITipPanel(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y)
    : RDWndDlg(std::move(name), parent, imageId, x, y)
{
    BuildFromScript(*this, kName);
    // The backdrop only shows; a press on it is one beside the tips.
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
