// The main interface's menu of features: a button beside the mini-map that opens a panel of one button for each
// feature. Its script lays the panel out from the buttons that the features' library scripts add.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "QVGUI/Core/WndHandle.h"

#include <vector>

class MenuWnd : public GameWnd {
public:
    MenuWnd(const std::string& name, RDWndBaseCL* parent);

    void UpDatedataM() override;

private:
    static std::vector<RDWndBaseCL*> WindowsOver(const RDWndBaseCL& hud);
    void RaiseOverWindows(RDWndBaseCL& hud);
    void LowerUnderWindows(const RDWndBaseCL& hud);

    bool m_raised = false;
    /// The windows that stood over the interface when the panel opened, from the lowest; they come back over it.
    std::vector<WndHandle<>> m_covered;
};
