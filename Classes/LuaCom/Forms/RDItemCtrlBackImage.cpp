/*
 * Draws an item cell in layers: the back, the base class's cell, then the default picture. The
 * first and last appear only while the cell holds no item data.
 */
#include "Classes/LuaCom/Forms/RDItemCtrlBackImage.h"

#include "QVGUI/Core/CanvasTransform.h"

namespace {

constexpr int kSide = 32;
constexpr uint32_t kBackImage = 1904500013;
constexpr int kBackOverhang = 6;
constexpr RDSize kUnscaledSize{33, 32};
constexpr int kTagOverhangBack = 900;
constexpr int kTagDefault = 901;

}  // namespace

RDItemCtrlBackImage::RDItemCtrlBackImage(std::string name, RDWndBaseCL* parent)
    : RDItemCtrlCL(std::move(name), parent, 0, kOpaqueWhite, 0, 0, kSide, kSide, 0)
{
    SetItemDataAutoManager(true);
    SetRBtnUse(false);
    if (ItemGUIData* data = GetItemData())
        data->m_bGameFlag = true;
}

bool RDItemCtrlBackImage::DrawM(ICanvas* canvas)
{
    const bool empty = !GetItemData() || !GetItemData()->HasData();
    // Both parts outlive a draw, so they are hidden first and shown again only if still wanted;
    // otherwise they would stay once an item arrives.
    HidePart(kTagOverhangBack);
    HidePart(kTagDefault);
    if (m_useBack && empty)
        canvas->Draw(-kBackOverhang, -kBackOverhang, kBackImage, kTagOverhangBack, GetNode());
    const bool drawChildren = RDItemCtrlCL::DrawM(canvas);
    if (m_nDefaultImage != 0 && empty)
        DrawDefaultImage(canvas);
    return drawChildren;
}

void RDItemCtrlBackImage::DrawDefaultImage(ICanvas* canvas)
{
    const auto texture = canvas->GetTexture(m_nDefaultImage);
    if (!texture)
        return;
    // A cell of exactly this size shows the picture unscaled from its corner. Others scale it to
    // fit around the middle, (32, 32) for a 64 by 64 cell.
    if (GetSizeM() == kUnscaledSize) {
        texture->Draw(0, 0, kTagDefault, GetNode());
        return;
    }
    const CanvasTransform fitted(canvas, MiddleOf(*texture), ScaleToFit(*texture, GetSizeM()));
    texture->Draw(m_nWidth / 2, m_nHeight / 2, kTagDefault, GetNode());
}
