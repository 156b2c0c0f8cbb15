// Holds the controls of a talk that is a form. It lies over the talk's text, and takes only the touches on a control.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

class NpcContainer : public RDWnd2DBaseCL {
public:
    NpcContainer(std::string name, RDWndBaseCL* parent) : RDWnd2DBaseCL(std::move(name), parent, kWndClipChildren) {}

    void SetSizeM(int width, int height) override;
    bool PtInWindowM(int x, int y) override;
};
