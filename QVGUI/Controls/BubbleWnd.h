#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

/// What a stack of bubbles and each bubble share: one optional picture that gives the window its size.
class BubbleWnd : public RDWnd2DBaseCL {
public:
    using RDWnd2DBaseCL::RDWnd2DBaseCL;

    /// An unknown id removes the picture and leaves the size.
    void SetImageID(uint32_t imageId) override;
    bool DrawM(ICanvas* canvas) override;
};
