/*
 * Sizes a window to its picture and draws that picture under a fixed tag before the base class
 * draws.
 */
#include "QVGUI/Controls/BubbleWnd.h"

#include "Foundation/Drawing/ICanvas.h"
#include "QVGUI/Core/GUIAPI.h"

namespace {

constexpr int kTagPicture = 100;

}  // namespace

void BubbleWnd::SetImageID(uint32_t imageId)
{
    const auto size = GUIAPI::GetImageSize(GetScreenCanvas(), imageId);
    m_nImageID = size ? imageId : 0;
    if (size)
        SetSizeM(size->width, size->height);
}

bool BubbleWnd::DrawM(ICanvas* canvas)
{
    canvas->Draw(0, 0, m_nImageID, kTagPicture, GetNode());
    return RDWnd2DBaseCL::DrawM(canvas);
}
