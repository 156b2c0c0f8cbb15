#pragma once

#include "Foundation/Core/RDSmartPtr.h"

class ICanvas;

/// What draws a list cell in place of its text. That of a row's first column also sets the row's height.
class RDWnd2DListBoxItemBaseCL : public RDSmartPointBaseCL {
public:
    virtual int GetHeight() const = 0;
    /// The canvas's offset is at the cell's corner.
    virtual void Draw(ICanvas* canvas, bool mouseOnRow) = 0;
};
