/*
 * Lays item cells over each other as one figure, with offsets chosen by the pack type of the
 * body's image. Cells, sex and job are merely stored when set, so a change shows after the next
 * UpdataCtr. That call takes one of two paths: the plain one shifts weapon and hair inside their
 * cells, while the auto layout first gathers the cells on the body's place and also sets scales.
 * Both clear the inner offsets before choosing new ones, so that no shift from the former outfit
 * is left.
 */
#include "Classes/Windows/Item/AvatarShowContainer.h"

#include "Classes/LuaCom/LuaAux.h"
#include "Foundation/Resources/MPKFileData.h"
#include "QVGUI/Controls/RDWnd2DItemCtrl.h"

namespace {

// Pack types of big icons that have placements of their own.
constexpr int kTallBody = 2;
constexpr int kMountedBody = 3;
constexpr int kWideBody = 4;
constexpr int kWideBody2 = 5;
constexpr int kPreviewWeapon = 8;
constexpr int kBigShield = 9;
/// Hair of these pack types keeps its own size beside a body of another kind.
constexpr int kSmallHair = 6;
constexpr int kSmallHair2 = 7;

/// The auto layout draws most layers half as large again; weapon scales are stored times 10000.
constexpr float kLargeScale = 1.5f;
constexpr float kScaleUnit = 10000.0f;

constexpr uint32_t kTallHairMan = 1890900000;
constexpr uint32_t kTallHairWoman = 1890900001;
constexpr uint32_t kAutoTallHairWoman = 1890920000;
constexpr uint32_t kWideHair = 1894800000;
constexpr uint32_t kWideHair2 = 1894700000;

struct Offset {
    int x = 0;
    int y = 0;
};

/// The hair of a tall body differs by class: 0, 2 or 4 past the first image.
uint32_t TallHairOfJob(int job)
{
    return job == 2 ? 2 : job == 3 ? 4 : 0;
}

}  // namespace

// The script globals are read once here, so a later change to them reaches only containers built
// afterwards; SetAutoPos can still switch the layout of this one.
AvatarShowContainer::AvatarShowContainer()
    : m_bAutoLayout(LuaAux::GetLuaGlobal("BigEuqimentAutoLay", false)),
      m_nNewWeapOffsetX(LuaAux::GetLuaGlobal("NewWeapOffsetX", 35)),
      m_nNewWeapOffsetY(LuaAux::GetLuaGlobal("NewWeapOffsetY", 51))
{}

void AvatarShowContainer::SetItemCtrl(RDWnd2DItemCtrl* ctrl, int index)
{
    if (index < 0 || index >= kLayerCount)
        return;
    m_Ctrls[index] = ctrl;
    // Remembered now because UpdataCtr puts a tall body's hair into the cell as its default, and
    // needs this image to go back to.
    if (index == kHair && ctrl)
        m_nDefaultHairImage = ctrl->GetDefaultImageID();
}

void AvatarShowContainer::SetShowPlayerInfo(int sex, int job)
{
    m_nSex = sex;
    m_nJob = job;
}

void AvatarShowContainer::SetDefaultHairImage(uint32_t image)
{
    if (image == 0)
        return;
    m_nDefaultHairImage = image;
    if (m_Ctrls[kHair])
        m_Ctrls[kHair]->SetDefaultID(image);
}

void AvatarShowContainer::SetContainerPos(int x, int y)
{
    m_nContainerX = x;
    m_nContainerY = y;
}

// Gives 0 for a missing cell or one without an image. That matches none of the named pack types,
// so callers fall through to their default placement.
int AvatarShowContainer::PackTypeOf(int layer) const
{
    const RDWnd2DItemCtrl* ctrl = m_Ctrls[layer];
    if (!ctrl)
        return 0;
    const uint32_t image = ctrl->GetBigIconImageID() != 0 ? ctrl->GetBigIconImageID() : ctrl->GetDefaultImageID();
    return image != 0 ? MPKFileData::GetMpkTypeInfoByImageID(image) : 0;
}

void AvatarShowContainer::UpdataCtr()
{
    if (m_bAutoLayout) {
        UpdataAutoLayoutPos();
        return;
    }
    for (RDWnd2DItemCtrl* ctrl : m_Ctrls) {
        if (ctrl)
            ctrl->SetBigIconInnerOffset(0, 0);
    }
    RDWnd2DItemCtrl* weapon = m_Ctrls[kWeapon];
    RDWnd2DItemCtrl* hair = m_Ctrls[kHair];
    const bool man = m_nSex == 1;
    const int body = PackTypeOf(kBody);
    if (body == kTallBody) {
        // Men start at the even number and women at the odd one, so steps of two keep them apart:
        // a man of job 3 gets 1890900004, a woman of job 2 gets 1890900003.
        const uint32_t hairImage = (man ? kTallHairMan : kTallHairWoman) + TallHairOfJob(m_nJob);
        if (weapon)
            weapon->SetBigIconInnerOffset(man ? -8 : 0, man ? -9 : -7);
        if (hair) {
            // Only a hair item is shifted; the default picture set below stays at the cleared
            // offset.
            if (hair->GetItemData() && hair->GetItemData()->HasData())
                hair->SetBigIconInnerOffset(0, -7);
            hair->SetDefaultID(hairImage);
        }
        return;
    }
    // Takes back the hair that an earlier tall body may have left as the cell's default.
    if (hair)
        hair->SetDefaultID(m_nDefaultHairImage);
    if (body == kMountedBody && weapon)
        weapon->SetBigIconInnerOffset(man ? -1 : 2, man ? 0 : -2);
}

void AvatarShowContainer::UpdataAutoLayoutPos()
{
    // The body's cell is the anchor: its position and icon offset are copied to the other cells,
    // and each layer's own shift is added later as an inner offset.
    const RDWnd2DItemCtrl* bodyCtrl = m_Ctrls[kBody];
    const RDPoint at = bodyCtrl ? bodyCtrl->GetPosM() : RDPoint{};
    const RDPoint offset = bodyCtrl ? bodyCtrl->GetBigIconOffset() : RDPoint{};
    for (RDWnd2DItemCtrl* ctrl : m_Ctrls) {
        if (!ctrl)
            continue;
        ctrl->SetBigIconInnerOffset(0, 0);
        ctrl->SetBigIconOffset(offset.x, offset.y);
        ctrl->SetPosM(at.x, at.y);
    }

    const bool man = m_nSex == 1;
    const int body = PackTypeOf(kBody);
    const int hairType = PackTypeOf(kHair);
    Offset bodyAt, shieldAt, weaponBase, hairAt;
    float bodyScale = kLargeScale;
    float hairScale = kLargeScale;
    uint32_t hairImage = 0;
    switch (body) {
    case kTallBody:
        shieldAt = {48, 23};
        weaponBase = man ? Offset{-10, -9} : Offset{0, -7};
        hairAt = {-3, 2};
        hairImage = man ? kTallHairMan : kAutoTallHairWoman;
        break;
    case kWideBody:
    case kWideBody2:
        bodyAt = {17, 48};
        shieldAt = {48, 23};
        weaponBase = body == kWideBody ? Offset{-21, 1} : Offset{-10, 2};
        hairAt = {17, 48};
        bodyScale = hairScale = 1.0f;
        hairImage = body == kWideBody ? kWideHair : kWideHair2;
        break;
    default:
        // With these bodies the hair's own pack type decides. The cases above ignore it, since
        // they fix the hair's offset and scale by the body alone.
        if (hairType == kTallBody)
            hairAt = {0, 7};
        else if (hairType == kSmallHair || hairType == kSmallHair2)
            hairScale = 1.0f;
        break;
    }

    Offset weaponOffset;
    float weaponScale = 1.0f;
    RDWnd2DItemCtrl* weapon = m_Ctrls[kWeapon];
    const uint32_t weaponImage = weapon ? weapon->GetBigIconImageID() : 0;
    const auto listed = m_WeapBigIconData.find(weaponImage);
    const bool isListed = weaponImage != 0 && listed != m_WeapBigIconData.end();
    // A stored 12500 gives a scale of 1.25.
    if (isListed)
        weaponScale = static_cast<float>(listed->second.nScale) / kScaleUnit;
    // A preview weapon keeps scale 1, or its listed scale if it has one; another weapon that is
    // not listed is drawn at 1.5. An empty cell keeps scale 1 and no offset.
    if (weaponImage != 0 && MPKFileData::GetMpkTypeInfoByImageID(weaponImage) == kPreviewWeapon)
        weaponOffset = {m_nNewWeapOffsetX, m_nNewWeapOffsetY};
    else if (weaponImage != 0 && !isListed)
        weaponScale = kLargeScale;
    // Added rather than assigned, so that a listed preview weapon gets both shifts: 35, 51 with an
    // entry of 5, -1 makes 40, 50.
    if (isListed) {
        weaponOffset.x += listed->second.nContainerX;
        weaponOffset.y += listed->second.nContainerY;
    }

    // The wing has no step of its own from here on; the loop above has already put it on the
    // body's place, and its scale is left alone.
    if (RDWnd2DItemCtrl* ctrl = m_Ctrls[kBody]) {
        ctrl->SetBigIconInnerOffset(bodyAt.x, bodyAt.y);
        ctrl->SetImageScale(bodyScale, bodyScale, 0);
    }
    if (weapon) {
        weapon->SetBigIconInnerOffset(weaponBase.x + weaponOffset.x, weaponBase.y + weaponOffset.y);
        weapon->SetImageScale(weaponScale, weaponScale, 0);
    }
    if (RDWnd2DItemCtrl* shield = m_Ctrls[kShield]) {
        const bool big = PackTypeOf(kShield) == kBigShield;
        // A big shield over a tall body lands at 48 - 24 = 24 and 23 - 15 = 8.
        shield->SetBigIconInnerOffset(shieldAt.x + (big ? -24 : 0), shieldAt.y + (big ? -15 : 0));
        shield->SetImageScale(1.0f, 1.0f, 0);
        shield->SetDrawCenter(true);
    }
    if (RDWnd2DItemCtrl* hair = m_Ctrls[kHair]) {
        hair->SetBigIconInnerOffset(hairAt.x, hairAt.y);
        hair->SetImageScale(hairScale, hairScale, 0);
        // 0 means that this body brings no hair of its own, and the cell's default stays.
        if (hairImage != 0)
            hair->SetDefaultID(hairImage);
    }
}
