/*
 * Cycles through consecutive images while the button is at rest, and leaves the other states to
 * the plain button's drawing.
 */
#include "QVGUI/Controls/RDWnd2DAniButtonCL.h"

#include "Foundation/Drawing/ICanvas.h"

namespace {

constexpr uint32_t kDrawsPerFrame = 10;

}  // namespace

RDWnd2DAniButtonCL::RDWnd2DAniButtonCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, int x, int y, int width,
                                       int height, uint32_t flags)
    : RDWnd2DButtonCL(std::move(name), parent, imageId, x, y, width, height, flags), m_firstFrameId(imageId)
{}

bool RDWnd2DAniButtonCL::DrawM(ICanvas* canvas)
{
    if (m_nImageCount <= 0 || m_nBtnState != kNormal)
        return RDWnd2DButtonCL::DrawM(canvas);
    // Each frame lasts 10 draws, so the speed follows the drawing rate: with 4 frames, draws 0 to
    // 9 show frame 0 and draw 40 starts again.
    const uint32_t frame = m_drawCount++ / kDrawsPerFrame % m_nImageCount;
    canvas->Draw(0, 0, m_firstFrameId + frame, kTagImage, GetNode());
    return true;
}
