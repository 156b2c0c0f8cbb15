/*
 * Draws a skill bar's cell from its slot's data and enlarges it while a finger is down. The touch
 * handlers only set m_pressed; GetZoom turns that into a scale, which the next DrawM applies. On
 * its turn DrawM hides the cell's parts and then draws those that the slot calls for, so a part
 * left out of a draw stays hidden. DrawBack comes first and also decides whether the cell takes
 * touches, and DrawSlot adds icon, glow, effect and rim.
 */
#include "Classes/Windows/Hud/SkillBarItemCtrl.h"

#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr int kTagPrepared = 118;
constexpr float kPressedZoom = 1.2f;
constexpr uint32_t kLastTileImage = 99999999;

/// The post image is a rim, so it lies above the cool-down's shade too.
enum Layer : int { kLayerBack = -2, kLayerIcon = 1, kLayerEffect = 3, kLayerRim = 101, kLayerPrepared = 102 };

}  // namespace

void SkillBarItemCtrl::SetSkillPrepareEffectImageID(int64_t imageId)
{
    if (imageId > 0)
        m_prepareEffectImage = imageId;
}

int SkillBarItemCtrl::LButtonDownM(int, RDPoint, int)
{
    m_pressed = true;
    return kMsgPassed;
}

int SkillBarItemCtrl::LButtonUpM(int, RDPoint, int)
{
    m_pressed = false;
    return kMsgPassed;
}

float SkillBarItemCtrl::GetZoom() const
{
    return m_pressed ? kPressedZoom : 1;
}

bool SkillBarItemCtrl::DrawM(ICanvas* canvas)
{
    if (!TakeDrawTurn())
        return true;
    // The release may have gone to another window.
    m_pressed = m_pressed && RDGetUIManager()->MounseLBtnDown();

    HideCellParts();
    const ItemGUIData* slot = GetItemData();
    if (!slot)
        return RDWnd2DImageCL::DrawM(canvas);
    if (slot->m_bFilled) {
        DrawBack(canvas, *slot);
        DrawSlot(canvas, *slot);
    } else {
        DrawPart(canvas, m_nBackImage, kTagBack, kLayerBack);
        DrawPart(canvas, kEmptySlotImage, kTagEmptySlot, kLayerIcon);
    }
    return RDWnd2DBaseCL::DrawM(canvas);
}

void SkillBarItemCtrl::DrawBack(ICanvas* canvas, const ItemGUIData& slot)
{
    const bool inGrid = m_style == kNineGridCell;
    const bool empty = slot.m_nConfigID == 0;
    // In the nine-cell grid an empty cell takes no touches and shows no back. A grid cell with a
    // skill shows its icon without a back, while a wheel cell has one in either case.
    SetCanRevMsg(!inGrid || !empty);
    if (!inGrid || (!empty && slot.m_nKind != kItemDataSkill))
        DrawZoomed(canvas, m_nBackImage, kTagBack, kLayerBack, GetZoom());
}

void SkillBarItemCtrl::DrawSlot(ICanvas* canvas, const ItemGUIData& slot)
{
    uint32_t icon = ConvertImageId::GetSkillIconImageID(slot.m_nIconID);
    // Only ids above the limit are looked up: 99999999 is used as it is, whereas 100000000 becomes
    // the unknown icon if the canvas has no such texture.
    if (icon > kLastTileImage && !canvas->IsTextureExist(icon))
        icon = kUnknownIconImage;
    if (icon == 0)
        return;

    if (slot.m_nKind == kItemDataSkill) {
        DrawZoomed(canvas, icon, kTagSkillIcon, kLayerIcon, GetZoom(), GetIconDrawSize());
        if (m_prepared)
            DrawPart(canvas, m_prepareEffectImage, kTagPrepared, kLayerPrepared);
    } else if (slot.m_nKind == kItemDataItem || slot.m_nKind == kItemDataHeroItem) {
        const RDColor color = slot.m_nCount == 0 || slot.m_bLocked ? kDimmed : RDColor(kOpaqueWhite);
        DrawZoomed(canvas, icon, kTagItemIcon, kLayerIcon, GetZoom(), GetIconDrawSize(), color);
        // The glow belongs to a skill, so a cell that has held an item does not glow again until
        // SetPrepared asks for it.
        m_prepared = false;
    }
    DrawZoomed(canvas, m_nEffectImage, kTagEffect, kLayerEffect, GetZoom() * m_fEffectScale);
    DrawZoomed(canvas, m_nDrawPostImage, kTagFront, kLayerRim, GetZoom(), GetSizeM());
    // Window y runs down and node y runs up, hence the minus.
    if (Engine::Node* rim = GetNode()->GetChildByTag(kTagFront); rim && rim->IsVisible())
        rim->SetPosition(rim->GetPosition() + Engine::Vec2{m_ptDrawPostOffset.x, -m_ptDrawPostOffset.y});
}

void SkillBarItemCtrl::DrawZoomed(ICanvas* canvas, int64_t image, int tag, int zOrder, float zoom,
                                  std::optional<RDSize> size, RDColor color)
{
    if (!size)
        size = GUIAPI::GetImageSize(canvas, image);
    if (!size)
        return;
    // Fractions are cut off: a side of 64 under a finger is 64 * 1.2 = 76.8 and becomes 76.
    const RDSize zoomed{static_cast<int>(size->width * zoom), static_cast<int>(size->height * zoom)};
    DrawPart(canvas, image, tag, zOrder, zoomed, color);
}
