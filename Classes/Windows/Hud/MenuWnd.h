// The main interface's menu of features: a button beside the mini-map that opens a panel of one button for each
// feature. Its script lays the panel out from the buttons that the features' library scripts add; the panel opens over
// the windows that the player has opened from it (RDUIManagerCL::SetPanelOverOpenedPath).
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class MenuWnd : public GameWnd {
public:
    MenuWnd(const std::string& name, RDWndBaseCL* parent);
};
