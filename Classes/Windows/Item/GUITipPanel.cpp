#include "Classes/Windows/Item/GUITipPanel.h"

#include "Classes/Windows/Common/WndBuilding.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

/// The veil of the script, which covers the screen.
constexpr char kBackdrop[] = "Backdrop";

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
    CloseM();
    return kMsgPassed;
}
