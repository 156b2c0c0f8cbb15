// The magic and the sounds that come from a role.
#include "Classes/Actors/RoleCL.h"

#include "Classes/App/CSoundManagerCL.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/Magic/CSkillCL.h"
#include "GameData/Tables/ItemConfig.h"

namespace {

/// By ItemSoundKind, for the items that name none.
constexpr std::string_view kPlainItemSounds[] = {"Sound/Roles/Coins", "Sound/Roles/UseItem", "Sound/Roles/PickUp",
                                                 "Sound/Roles/PutDown"};

// Money has no sound of its own, so it falls to the empty default and PlayItemSound uses the plain
// one.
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

void RoleCL::ReleaseSkill(int skillTemplateId, const TargetList& targets)
{
    CSkillCL::UseSkill(skillTemplateId, RDSmartPtr<RoleCL>(this), targets);
}

void RoleCL::PlayMagic(int magicId)
{
    CMagicManagerCL::GetInstance()->AddMagicToRole(magicId, RDSmartPtr<RoleCL>(this));
}

void RoleCL::StopMagic(int magicId)
{
    CMagicManagerCL::GetInstance()->DelMagicFromRole(magicId, *this);
}

void RoleCL::ClearRoleMagic()
{
    // The manager may be absent here, and then there is nothing to clear.
    if (CMagicManagerCL* magics = CMagicManagerCL::PeekInstance())
        magics->ClearRoleMagic(*this);
}

void RoleCL::PlayItemSound(int kind, const DATA::Item* item, uint64_t /*guid*/)
{
    // The cast turns a negative kind into a huge number, so this one comparison rejects both ends
    // of the range.
    if (static_cast<size_t>(kind) >= std::size(kPlainItemSounds))
        return;
    const std::string_view own = item ? GetOwnSound(*item, kind) : "";
    // A missing item, an empty name and "0" all lead to the plain sound: kind 2 with "0" plays
    // "Sound/Roles/PickUp".
    CSoundManagerCL::GetInstance()->Play2D(std::string(NamesSound(own) ? own : kPlainItemSounds[kind]),
                                           kVolumeInterface);
}

void RoleCL::PlaySoundHere(std::string_view event, std::string_view fallback) const
{
    // The fallback is not tested for "0", so callers must pass a real name or nothing. With
    // neither name usable the role stays silent.
    if (!NamesSound(event))
        event = fallback;
    if (event.empty() || !IsShown())
        return;
    // The sound is placed where the role stands at this moment; it is not told of later movement.
    const Engine::Vec2 position = GetCurPos();
    CSoundManagerCL::GetInstance()->Play(
        {.kind = SoundPlayD::k3D, .name = std::string(event), .x = position.x, .y = position.y}, kVolumeWorld);
}
