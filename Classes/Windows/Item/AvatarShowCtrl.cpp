/*
 * Draws a worn figure from item ids, with one child image per layer instead of item cells. Setting
 * an item id, sex or job leads to UpdataCtr, which looks up the pictures anew, picks a placement
 * by the body's pack type and then puts each layer in place. Wing data is only stored and shows at
 * the next layout. Weapon places come from the table in AvatarShowContainer, so an entry added
 * later has no effect until UpdataCtr runs again.
 */
#include "Classes/Windows/Item/AvatarShowCtrl.h"

#include "Classes/Windows/Item/AvatarShowContainer.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "Foundation/Resources/MPKFileData.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

namespace {

/// The wing lies behind everything.
constexpr int kLayerZOrders[] = {0, 1, -1, 3, 4};
constexpr int kPreviewWeapon = 8;
constexpr RDSize kShieldSize{256, 256};
constexpr RDSize kWingSize{600, 600};

struct Offset {
    int x = 0;
    int y = 0;
};

/// Where the layers lie over a body of one kind.
struct Placement {
    Offset body;
    float bodyScale = 1.5f;
    Offset shield;
    Offset weapon;
    Offset mirroredWeapon;
    Offset hair;
    float hairScale = 1.5f;
    uint32_t hairImage = 0;  ///< for a head without an item
};

// The offsets differ from those of AvatarShowContainer because they move whole images here, not
// icons inside their cells. Sex matters for type 2 alone. Other types get the member defaults: no
// shift, scale 1.5 and no hair for a bare head.
Placement PlacementOf(int bodyType, bool man)
{
    switch (bodyType) {
    case 2:
        return man ? Placement{{}, 1.5f, {115, 96}, {-10, -9}, {40, 16}, {-1, 1}, 1.5f, 1890900000}
                   : Placement{{}, 1.5f, {115, 96}, {5, -12}, {35, 13}, {-1, 1}, 1.5f, 1890900001};
    case 4:
        return {{-40, 17}, 1.0f, {115, 96}, {0, -13}, {45, 12}, {-40, 17}, 1.0f, 1894800000};
    case 5:
        return {{-40, 17}, 1.0f, {115, 96}, {6, -6}, {31, 19}, {-40, 17}, 1.0f, 1894700000};
    default:
        return {};
    }
}

// 0 stands for no picture, whether the id is 0, the item is unknown or it has no big icon;
// UpdataCtr hides such a layer.
uint32_t BigIconOf(int itemId)
{
    const DATA::Item* item = itemId != 0 ? DBManager::GetInstance()->GetItemData(itemId) : nullptr;
    return item && item->bigIcon != 0 ? ConvertImageId::ConverBigIconID(item->bigIcon) : 0;
}

int PackTypeOf(uint32_t image)
{
    return image != 0 ? MPKFileData::GetMpkTypeInfoByImageID(image) : 0;
}

}  // namespace

AvatarShowCtrl::AvatarShowCtrl(std::string name, RDWndBaseCL* parent, int x, int y, bool mirror)
    : RDWnd2DBaseCL(std::move(name), parent), m_bMirror(mirror)
{
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // The number in the name is the layer's index, by which Layer finds the child again, so
        // both formats must stay the same.
        auto* image = new RDWnd2DImageCL(Format("Avatar%d", layer), this, 0, 0, 0);
        image->AttachNode(kLayerZOrders[layer]);
        image->SetVisibleM(false);
        image->SetCanRevMsg(false);
        if (layer == AvatarShowContainer::kWeapon || layer == AvatarShowContainer::kWing)
            image->SetDrawCenter(true);
    }
    SetPosM(x, y);
}

RDWnd2DImageCL* AvatarShowCtrl::Layer(int layer) const
{
    return dynamic_cast<RDWnd2DImageCL*>(GetChildM(Format("Avatar%d", layer)));
}

void AvatarShowCtrl::SetAvatarItemID(int layer, int itemId)
{
    // An unchanged id returns early, which saves a full layout.
    if (layer < 0 || layer >= kLayerCount || m_ItemIDs[layer] == itemId)
        return;
    m_ItemIDs[layer] = itemId;
    UpdataCtr();
}

void AvatarShowCtrl::SetShowPlayerInfo(int sex, int job)
{
    m_nSex = sex;
    m_nJob = job;
    UpdataCtr();
}

void AvatarShowCtrl::SetWingData(int scale, int x, int y)
{
    m_nWingX = x;
    m_nWingY = y;
    // 10000 is full size, so 15000 gives 1.5.
    m_fWingScale = static_cast<float>(scale) / 10000.0f;
}

void AvatarShowCtrl::UpdataCtr()
{
    ++m_redraws;
    const bool man = m_nSex == 1;
    std::array<uint32_t, kLayerCount> images{};
    for (int layer = 0; layer < kLayerCount; ++layer) {
        images[layer] = BigIconOf(m_ItemIDs[layer]);
        // Without a body picture the bare body comes from the user data, slot 0 for a man and 1
        // otherwise. This must happen before the placement is chosen, since that goes by the pack
        // type of this very image.
        if (layer == AvatarShowContainer::kBody && images[layer] == 0)
            images[layer] = static_cast<uint32_t>(GetUserData(man ? 0 : 1));
        if (RDWnd2DImageCL* image = Layer(layer)) {
            image->SetImageID(images[layer]);
            image->SetPosM(0, 0);
            image->SetVisibleM(images[layer] != 0);
        }
    }

    const Placement place = PlacementOf(PackTypeOf(images[AvatarShowContainer::kBody]), man);
    const uint32_t weaponImage = images[AvatarShowContainer::kWeapon];
    Offset weaponOffset{-183, -140};
    float weaponScale = 1.5f;
    const auto listed = AvatarShowContainer::m_WeapBigIconData.find(weaponImage);
    // The order decides: a preview weapon ignores the table, unlike in AvatarShowContainer, where
    // both offsets add up. A weapon in neither group keeps -183, -140 and scale 1.5.
    if (PackTypeOf(weaponImage) == kPreviewWeapon) {
        weaponOffset = {-42, 28};
        weaponScale = 1.0f;
    } else if (weaponImage == 0) {
        weaponOffset = {};
        weaponScale = 1.0f;
    } else if (listed != AvatarShowContainer::m_WeapBigIconData.end()) {
        weaponOffset = {listed->second.nCtrlX, listed->second.nCtrlY};
        weaponScale = static_cast<float>(listed->second.nScale) / 10000.0f;
    }

    if (RDWnd2DImageCL* body = Layer(AvatarShowContainer::kBody)) {
        body->SetImageScale(place.bodyScale, place.bodyScale, 0);
        body->SetPosM(place.body.x, place.body.y);
    }
    if (RDWnd2DImageCL* shield = Layer(AvatarShowContainer::kShield)) {
        shield->SetDrawCenter(true);
        shield->SetImageScale(1, 1, 0);
        shield->SetPosM(place.shield.x, place.shield.y);
        shield->SetSizeM(kShieldSize.width, kShieldSize.height);
    }
    if (RDWnd2DImageCL* weapon = Layer(AvatarShowContainer::kWeapon)) {
        const Offset base = m_bMirror ? place.mirroredWeapon : place.weapon;
        // A negative horizontal scale flips the picture. Only the base changes with it, not the
        // weapon's own offset: an unlisted weapon on a man of body type 2 lies at -10 - 183 = -193
        // unmirrored and at 40 - 183 = -143 mirrored.
        weapon->SetImageScale(m_bMirror ? -weaponScale : weaponScale, weaponScale, 0);
        weapon->SetPosM(base.x + weaponOffset.x, base.y + weaponOffset.y);
    }
    if (RDWnd2DImageCL* hair = Layer(AvatarShowContainer::kHair)) {
        hair->SetPosM(place.hair.x, place.hair.y);
        hair->SetImageScale(place.hairScale, place.hairScale, 0);
        // Tests the item id, not the picture, so a hair item without a big icon stays hidden
        // instead of showing the bare head. The loop above has hidden the layer, hence the call to
        // show it again.
        if (m_ItemIDs[AvatarShowContainer::kHair] == 0 && place.hairImage != 0) {
            hair->SetImageID(place.hairImage);
            hair->SetVisibleM(true);
        }
    }
    if (RDWnd2DImageCL* wing = Layer(AvatarShowContainer::kWing)) {
        // The wing's place is absolute and does not follow the body's placement.
        wing->SetPosM(m_nWingX, m_nWingY);
        wing->SetImageScale(m_fWingScale, m_fWingScale, 0);
        wing->SetSizeM(kWingSize.width, kWingSize.height);
    }
}
