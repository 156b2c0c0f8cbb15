/*
 * Draws a picture over the button, picked by adding the button's state to the first image id:
 * state 2 draws m_nOverlayImage + 2.
 */
#include "Classes/Windows/Quest/TaskButton.h"

#include "Foundation/Drawing/ICanvas.h"

namespace {

constexpr int kTagOverlay = 200;
constexpr RDPoint kOverlayPos{60, 5};

}  // namespace

void TaskButton::DrawPostM(ICanvas* canvas)
{
    if (m_nOverlayImage != 0)
        canvas->Draw(kOverlayPos.x, kOverlayPos.y, m_nOverlayImage + GetBtnState(), kTagOverlay, GetNode());
    else
        HidePart(kTagOverlay);
    RDWnd2DButtonCL::DrawPostM(canvas);
}
