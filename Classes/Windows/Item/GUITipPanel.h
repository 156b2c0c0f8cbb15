// The modal dialog that holds the tips of one tap. A press beside the tips closes them; one on a button beneath goes on
// to that button, so that the tap that ends a look at a tip (the hand-in after choosing a reward) is not lost. Escape
// closes them too.
#pragma once

#include "QVGUI/Controls/RDWndDlg.h"

class GUITipPanel : public RDWndDlg {
public:
    /// Of the one on the desktop.
    static constexpr char kName[] = "GUITipPanel";
    /// The name of its engine node while it is on show; no second one opens meanwhile.
    static constexpr char kNodeName[] = "TipsOrder";

    GUITipPanel(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y);

    int PostMessageM(const WndMsg& msg) override;
};
