// Buffs, and what they and the mount do to a role's look.
#include "Classes/Actors/RoleCL.h"

#include "Classes/Actors/MagicWeapon.h"
#include "Foundation/Core/TickCount.h"
#include "GameData/Tables/AvatarConfig.h"
#include "GameData/Tables/BuffConfig.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"

#include <algorithm>

namespace {

/// By a buff's `changeColor`: none, poison, rage, frost, shadow, blessing.
constexpr RDColor kBuffTints[] = {0xFFFFFFFF, 0xFF90FF80, 0xFFFF9080, 0xFF90C0FF, 0xFFC098FF, 0xFFFFE880};
constexpr uint8_t kPetrified = 255;
constexpr RDColor kStoneTint = 0xFF888890;
constexpr uint8_t kStealthOpacity = 110;
constexpr uint8_t kAvatarKeepsPlayerLook = 1;

// Null when the table or the row is absent, so callers test the result before use. The id is
// narrowed to 16 bits, the width of RoleBuffState::buffId.
const DATA::Buff* FindBuffData(int buffId)
{
    const DATA::BuffConfig* table = DBManager::GetInstance()->GetBuffConfig();
    return table ? table->Get(static_cast<uint16_t>(buffId)) : nullptr;
}

// Replaces the colour but keeps the alpha it was given, so a later tint does not undo an earlier
// buff's stealth. Stealth and then poison go from 0xFFFFFFFF to 0x6EFFFFFF (alpha 110) and on to
// 0x6E90FF80. A changeColor from 6 to 254 names no tint and leaves the colour as it was.
RDColor WithBuffTint(RDColor color, const DATA::Buff& buff)
{
    if (buff.changeColor == kPetrified)
        color = kStoneTint.WithAlpha(color.Alpha());
    else if (buff.changeColor != 0 && buff.changeColor < std::size(kBuffTints))
        color = kBuffTints[buff.changeColor].WithAlpha(color.Alpha());
    return buff.isStealth ? color.WithAlpha(kStealthOpacity) : color;
}

}  // namespace

bool RoleCL::HasBuff(int buffId) const
{
    return std::ranges::find(m_buffs, buffId, &RoleBuffState::buffId) != m_buffs.end();
}

void RoleCL::AddBuffState(const RoleBuffState& buff)
{
    RoleBuffState stamped = buff;
    stamped.startTick = RDGetTickCount();
    // A renewal replaces the entry in place and returns early: its magic is already attached, and
    // a second PlayMagic would ask for it again. The place in the list matters too, because
    // ApplyBuffLooks lets later buffs win.
    if (const auto held = std::ranges::find(m_buffs, buff.buffId, &RoleBuffState::buffId); held != m_buffs.end()) {
        *held = stamped;
        return;
    }
    m_buffs.push_back(stamped);
    if (const DATA::Buff* data = FindBuffData(buff.buffId))
        PlayMagic(static_cast<int>(data->magicEffect));
    ApplyBuffLooks();
}

void RoleCL::EndBuffState(int buffId)
{
    // Ending a buff that the role does not have stops here, so no disappear effect is played for
    // it.
    if (std::erase_if(m_buffs, [buffId](const RoleBuffState& buff) { return buff.buffId == buffId; }) == 0)
        return;
    if (const DATA::Buff* data = FindBuffData(buffId)) {
        StopMagic(static_cast<int>(data->magicEffect));
        PlayMagic(static_cast<int>(data->disappearEffect));
    }
    ApplyBuffLooks();
}

void RoleCL::ClearBuff()
{
    // The list is emptied before the loop, so ApplyBuffLooks below finds no buffs and restores the
    // plain look. Unlike EndBuffState, this plays no disappear effects.
    for (const RoleBuffState& buff : std::exchange(m_buffs, {})) {
        if (const DATA::Buff* data = FindBuffData(buff.buffId))
            StopMagic(static_cast<int>(data->magicEffect));
    }
    ApplyBuffLooks();
}

// Works the tint and the transformation out afresh from the whole list, so removing a buff needs
// no undo step. For both, the last buff in the list that sets one wins.
void RoleCL::ApplyBuffLooks()
{
    m_buffColor = kOpaqueWhite;
    uint32_t avatarId = 0;
    for (const RoleBuffState& buff : m_buffs) {
        const DATA::Buff* data = FindBuffData(buff.buffId);
        if (!data)
            continue;
        m_buffColor = WithBuffTint(m_buffColor, *data);
        if (data->avatar != 0)
            avatarId = data->avatar;
    }
    // Dressing again is needed just when the transformation changes; the tint is picked up by
    // GetBodyColor at the next draw.
    if (std::exchange(m_avatarModuleId, avatarId) == avatarId)
        return;
    RefreshLook();
    InvalidateNamePlate();
}

const DATA::Avatar* RoleCL::GetTransformation() const
{
    const DATA::AvatarConfig* table = InAvatarBuffState() ? DBManager::GetInstance()->GetAvatarConfig() : nullptr;
    return table ? table->Get(m_avatarModuleId) : nullptr;
}

void RoleCL::RefreshLook()
{
    // The own look goes on first because a transformation replaces some slots and leaves the rest.
    // It is also what brings the own look back once a transformation has ended.
    DressAvatar();
    if (const DATA::Avatar* form = GetTransformation())
        ApplyTransformation(*form);
    UpdateAvatarHorse();
}

void RoleCL::ApplyTransformation(const DATA::Avatar& form)
{
    // A slot that the form hides is cleared, and a shown slot with a look of its own gets that
    // look. Shown with look 0 means that the role's own part stays.
    const auto change = [this](AvatarSlot slot, bool shown, int32_t look) {
        if (!shown || look != 0)
            m_avatar->SetAvatarPart(slot, shown ? static_cast<uint32_t>(look) : 0);
    };
    change(kSlotClothes, form.modelShow, form.modelID);
    change(kSlotHair, form.hairShow, form.hairID);
    // The hat stays just when the form shows hair without supplying any; hidden or replaced hair
    // takes the hat off.
    change(kSlotHat, form.hairShow && form.hairID == 0, 0);
    change(kSlotShadow, form.shadowShow, form.shadowID);
    change(kSlotWing, form.wingShow, form.wingID);
    change(kSlotWeapon, form.weaponsShow, form.weaponsID);
    change(kSlotShield, form.avatarType == kAvatarKeepsPlayerLook, 0);
    // A percentage: 150 gives a scale of 1.5, and 0 leaves the scale alone.
    if (form.bodysize != 0)
        m_avatar->SetScale(form.bodysize / 100.0f);
}

void RoleCL::OnRideHorseNtf(bool riding)
{
    m_riding = riding;
    UpdateAvatarHorse();
}

void RoleCL::UpdateAvatarHorse()
{
    const SRoleProp& prop = GetRoleProperty();
    const DATA::Avatar* form = GetTransformation();
    // The dead do not ride, so m_alive must be up to date before this is called, as Fall and
    // SetRoleAlive see to.
    const bool mounted = m_riding && m_alive && (!form || form->avatarType == kAvatarKeepsPlayerLook);
    m_avatar->SetAvatarPart(kSlotMount, mounted ? prop.mountId : 0);
    m_avatar->SetAvatarPart(kSlotMountShadow, mounted ? prop.mountShadowId : 0);
    // The action is chosen anew for the current status, but a blow or cast under way is left to
    // play on.
    if (m_alive && !IsActing())
        m_avatar->SetAction(ChooseAction(m_status));
}

void RoleCL::SetMagicWeaponID(int itemId)
{
    const DATA::Item* item = itemId != 0 ? DBManager::GetInstance()->GetItemData(itemId) : nullptr;
    m_magicWeapon = item ? std::make_unique<MagicWeapon>(item->icon) : nullptr;
}
