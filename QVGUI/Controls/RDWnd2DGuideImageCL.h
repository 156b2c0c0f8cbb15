#pragma once

#include "QVGUI/Controls/RDWnd2DImageCL.h"

/// An image control whose image parameter can turn it into a tiled background of its given size.
class RDWnd2DGuideImageCL : public RDWnd2DImageCL {
public:
    /// Values of SetImageParam; any other draws nothing.
    enum Mode : int { kModeImage = 0, kModeFlat = 1, kModeThreeParts = 2, kModeNineParts = 4 };

    RDWnd2DGuideImageCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, RDColor color, int x, int y, int width,
                        int height, uint32_t flags = 0);

    void SetImageID(uint32_t imageId) override;
    bool DrawM(ICanvas* canvas) override;
    bool PtInWindowM(int x, int y) override;
};
