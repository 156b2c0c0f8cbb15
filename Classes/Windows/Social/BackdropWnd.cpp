/*
 * Changes background and size together: SetImageID keeps a known picture's number or 0, and DrawM
 * goes by that number.
 */
#include "Classes/Windows/Social/BackdropWnd.h"

#include "Foundation/Drawing/ICanvas.h"
#include "QVGUI/Core/GUIAPI.h"

namespace {

constexpr int kTagBackground = 100;

}  // namespace

// Needs KeepOwnSize to have run first, as an unknown picture brings back the size kept there.
void BackdropWnd::SetImageID(uint32_t imageId)
{
    ICanvas* canvas = GetScreenCanvas();
    m_nImageID = canvas->IsTextureExist(imageId) ? imageId : 0;
    const RDSize size = m_nImageID != 0 ? GUIAPI::GetImageSize(canvas, imageId).value_or(RDSize{}) : m_sizeWithoutImage;
    SetSizeM(size.width, size.height);
}

bool BackdropWnd::DrawM(ICanvas* canvas)
{
    if (m_nImageID != 0)
        canvas->Draw(0, 0, m_nImageID, kTagBackground, GetNode());
    else
        HidePart(kTagBackground);
    return GameWnd::DrawM(canvas);
}
