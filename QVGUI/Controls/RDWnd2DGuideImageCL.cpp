/*
 * Shows either a plain picture or a background stretched to a size the control keeps, built from
 * consecutively numbered images that start at m_nImageID. The mode sits in the inherited
 * m_nImageParam and is read afresh at each draw, hit test and image change. Picture mode hands
 * over to RDWnd2DImageCL, while the other modes go past it to RDWnd2DBaseCL.
 */
#include "QVGUI/Controls/RDWnd2DGuideImageCL.h"

#include "QVGUI/Core/GUIAPI.h"

namespace {

constexpr int kTagFlat = 1000;
constexpr int kTagThreeParts = 1001;
constexpr int kTagNineParts = 1003;

}  // namespace

RDWnd2DGuideImageCL::RDWnd2DGuideImageCL(std::string name, RDWndBaseCL* parent, uint32_t imageId, RDColor color, int x,
                                         int y, int width, int height, uint32_t flags)
    : RDWnd2DImageCL(std::move(name), parent, imageId, color, x, y, width, height, flags)
{
    m_nImageParam = kModeImage;
    // The base constructor has taken the picture's size where it found one; this puts the
    // requested size back.
    SetSizeM(width, height);
}

void RDWnd2DGuideImageCL::SetImageID(uint32_t imageId)
{
    if (m_nImageParam == kModeImage)
        RDWnd2DImageCL::SetImageID(imageId);
    else
        m_nImageID = imageId;
}

bool RDWnd2DGuideImageCL::DrawM(ICanvas* canvas)
{
    const uint32_t id = m_nImageID;
    switch (m_nImageParam) {
    case kModeImage:
        return RDWnd2DImageCL::DrawM(canvas);
    case kModeFlat:
        GUIAPI::DrawFlat(canvas, id, 0, 0, m_nWidth, m_nHeight, kOpaqueWhite, GetNode(), kTagFlat);
        break;
    case kModeThreeParts:
        GUIAPI::DrawFlatLR(canvas, id, id + 1, id + 2, 0, 0, m_nWidth, m_nHeight, kOpaqueWhite, GetNode(),
                           kTagThreeParts);
        break;
    case kModeNineParts:
        // Nine consecutive ids are needed: id 500 passes 500, 505, 501, 507, 504, 508, 502, 506,
        // 503.
        GUIAPI::DrawFlatAround(canvas, 0, 0, m_nWidth, m_nHeight,
                               {id, id + 5, id + 1, id + 7, id + 4, id + 8, id + 2, id + 6, id + 3}, GetNode(),
                               kTagNineParts);
        break;
    }
    return RDWnd2DBaseCL::DrawM(canvas);
}

bool RDWnd2DGuideImageCL::PtInWindowM(int x, int y)
{
    return m_nImageParam == kModeImage ? RDWnd2DImageCL::PtInWindowM(x, y) : RDWnd2DBaseCL::PtInWindowM(x, y);
}
