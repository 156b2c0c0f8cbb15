// Warns of worn-out equipment with a yellow and a red icon, each with its number of pieces and a tip that lists them.
// Unless the scripts ask for that with "ShowBrokenEquipTip", it leaves the warning to them.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class EquimentNoticWindow : public RDWnd2DBaseCL {
public:
    EquimentNoticWindow(const std::string& name, RDWndBaseCL* parent);

    void UpDatedataM() override;
    bool DrawM(ICanvas* canvas) override;
    void DrawPostM(ICanvas* canvas) override;

private:
    static void BrokenEquipTipInit(EventDataD& event);
    static void BrokenButton_OnClick(EventDataD& event);

    bool m_enabled;
};
