// The picture of a BuffInfo. It always follows the pointer, for the sake of its tip, but takes clicks only on request.
#pragma once

#include "QVGUI/Controls/RDWnd2DImageCL.h"

class BuffInfoImage : public RDWnd2DImageCL {
public:
    using RDWnd2DImageCL::RDWnd2DImageCL;

    void SetMouseClickEnable(bool enable) { m_clicksEnabled = enable; }

    int MouseMessageM(const WndMsg& msg) override
    {
        return m_clicksEnabled || msg.id == WndMessage::MouseMove ? RDWnd2DImageCL::MouseMessageM(msg) : kMsgPassed;
    }

private:
    bool m_clicksEnabled = false;
};
