// The tracker's fold button, with a picture over it that tells which way it will go.
#pragma once

#include "QVGUI/Controls/RDWnd2DButtonCL.h"

class TaskButton : public RDWnd2DButtonCL {
public:
    using RDWnd2DButtonCL::RDWnd2DButtonCL;

    /// The first of four state images; 0 is none.
    void SetOverlayImage(uint32_t imageId) { m_nOverlayImage = imageId; }
    void DrawPostM(ICanvas* canvas) override;

private:
    uint32_t m_nOverlayImage = 0;
};
