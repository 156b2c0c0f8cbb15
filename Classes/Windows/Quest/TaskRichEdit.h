// A rich edit that lies over the world, and so takes only the touches that land on one of its links.
#pragma once

#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

class TaskRichEdit : public RDWnd2DRichEditCL {
public:
    using RDWnd2DRichEditCL::RDWnd2DRichEditCL;

    bool PtInWindowM(int x, int y) override;
    int PostMessageM(const WndMsg& msg) override;
    int MouseMessageM(const WndMsg& msg) override;

private:
    bool m_bMoving = false;  // meanwhile the whole rectangle counts
};
