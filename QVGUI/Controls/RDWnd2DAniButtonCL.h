#pragma once

#include "QVGUI/Controls/RDWnd2DButtonCL.h"

/// A button that, while at rest, shows only an animation of consecutive images.
class RDWnd2DAniButtonCL : public RDWnd2DButtonCL {
public:
    RDWnd2DAniButtonCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y, int width = kUnsetSize,
                       int height = kUnsetSize, uint32_t flags = 0);

    /// With no frames it is a plain button.
    virtual void SetImageCount(int count) { m_nImageCount = count; }
    bool DrawM(ICanvas* canvas) override;

private:
    uint32_t m_firstFrameId;
    uint32_t m_drawCount = 0;
    int m_nImageCount = 0;
};
