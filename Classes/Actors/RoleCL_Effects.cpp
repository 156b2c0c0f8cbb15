// The magic and the sounds that come from a role.
#include "Classes/Actors/RoleCL.h"

#include "Classes/App/CSoundManagerCL.h"
#include "GameData/Tables/ItemConfig.h"

namespace {

/// By ItemSoundKind, for the items that name none.
constexpr std::string_view kPlainItemSounds[] = {"Sound/Roles/Coins", "Sound/Roles/UseItem", "Sound/Roles/PickUp",
                                                 "Sound/Roles/PutDown"};

std::string_view GetOwnSound(const DATA::Item& item, int kind)
{
    switch (kind) {
    case kItemSoundUse:
        return item.shiYongSound;
    case kItemSoundPickUp:
        return item.naQiSound;
    case kItemSoundPutDown:
        return item.fangXiaSound;
    default:
        return {};
    }
}

/// The tables write "0" for no sound.
bool NamesSound(std::string_view event)
{
    return !event.empty() && event != "0";
}

}  // namespace

void RoleCL::ReleaseSkill([[maybe_unused]] int skillTemplateId, const TargetList&, bool, bool)
{
    // TODO(CSkillCL): UseSkill(screen canvas, skillTemplateId, this, targets, flag1, flag2).
}

void RoleCL::PlayMagic([[maybe_unused]] int magicId)
{
    // TODO(CMagicManagerCL): unless the id is 0, AddMagicToRole(screen canvas, magicId, this, 0, 0, true).
}

void RoleCL::StopMagic([[maybe_unused]] int magicId)
{
    // TODO(CMagicManagerCL): unless the id is 0, DelMagicFromRole(magicId, this, true).
}

void RoleCL::ClearRoleMagic()
{
    // TODO(CMagicManagerCL): delete every magic that rides on this role.
}

void RoleCL::PlayItemSound(int kind, const DATA::Item* item, uint64_t /*guid*/)
{
    if (static_cast<size_t>(kind) >= std::size(kPlainItemSounds))
        return;
    const std::string_view own = item ? GetOwnSound(*item, kind) : "";
    CSoundManagerCL::GetInstance()->Play2D(std::string(NamesSound(own) ? own : kPlainItemSounds[kind]),
                                           kVolumeInterface);
}

void RoleCL::PlaySoundHere(std::string_view event, std::string_view fallback) const
{
    if (!NamesSound(event))
        event = fallback;
    if (event.empty() || !IsShown())
        return;
    const Engine::Vec2 position = GetCurPos();
    CSoundManagerCL::GetInstance()->Play(
        {.kind = SoundPlayD::k3D, .name = std::string(event), .x = position.x, .y = position.y}, kVolumeWorld);
}
