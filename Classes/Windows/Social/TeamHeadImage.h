// The picture and the health bar of a team member's head. Set pass-through, it is never hit, so a touch on the head
// reaches the world below; it consumes no touch in any case.
#pragma once

#include "QVGUI/Controls/RDWnd2DImageCL.h"

class TeamHeadImage : public RDWnd2DImageCL {
public:
    using RDWnd2DImageCL::RDWnd2DImageCL;

    void SetPassThrough(bool passThrough) { m_passThrough = passThrough; }

    bool PtInWindowM(int x, int y) override { return !m_passThrough && RDWnd2DImageCL::PtInWindowM(x, y); }
    int MouseMessageM(const WndMsg&) override { return kMsgPassed; }

private:
    bool m_passThrough = false;
};
