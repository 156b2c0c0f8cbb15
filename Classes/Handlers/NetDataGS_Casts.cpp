// Casts: the answers to the client's own, those of other roles, and joint hits.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Handlers/ReportedRoles.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/JoinHitTable.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/WorldMessages.h"

namespace {

// Turns the server's messages about casts into what the roles show. An acknowledgement settles the
// state of the own role that the package addresses, such as cooldown, stiffness and rush, while a
// notice of a cast is shown differently for the local player, for other players and for the
// remaining roles. Delayed skills are released by a later message that brings the targets. Joint
// hits pair two players, either the local player with the hero or two others. Targets are passed
// on as one list, in which a bare cell can stand in for a role.
constexpr int kUnshownSkill = 62;
/// A common attack whose magic the local player shows only when the server reports it.
constexpr int kReportedCommonAttack = 68;
/// Added to a skill's stiffness.
constexpr int kRestAfterCast = 100;
// Takes the place of kRestAfterCast after a common attack: a stiffness of 400 gives a rest of 450
// instead of 500.
constexpr int kRestAfterBlow = 50;
constexpr int kGongShaVolumeType = 3;
constexpr char kGongShaSound[] = "Sound/Skills/ZS/gongxinzhan_qishou";

// With any other value neither partner strikes the other, and both aim at the targets of the
// message.
enum JointHitSplit : int { kHelperStrikesActor = 1, kActorStrikesHelper = 2 };

const DATA::Skill* GetSkill(int skillId)
{
    return DBManager::GetInstance()->GetSkillData(skillId);
}

// Wraps the centre of a cell as a target, so that skills aimed at the ground take the same path as
// those aimed at roles.
RDSmartPtr<AttacAbleObject> PointAt(TerrainPoint cell)
{
    return MakeSmart<AttacAbleObject>(RoleTrackCL::CellCenter(cell));
}

// Roles that the scene does not hold are left out, so the list can be shorter than the ids, or
// empty.
TargetList FindRoles(std::span<const uint64_t> guids)
{
    TargetList roles;
    for (const uint64_t guid : guids) {
        if (const auto role = GameSence::GetInstance()->GetRoleByID(guid))
            roles.push_back(role);
    }
    return roles;
}

void ApplySpellAck(CPlayerSelfCL& role, const DATA::Skill& skill, bool accepted)
{
    if (role.IsPlayerSelf()) {
        if (skill.linkage == kLinkageStiffOnAck)
            role.SetPlayerRestData(skill.clientStiffCD + kRestAfterCast);
        // OnRecv_SpellAck has reset the linkage to 0 just before; only the local player gets the
        // skill's own value back.
        role.SetCurSkillLinkage(skill.linkage);
    }
    // A refused skill must stop waiting here, with the same call that OnRecv_SpellDelayHitNtf
    // makes when the hit arrives.
    if (skill.severDelay && !accepted)
        role.SetDelaySkillWaitAction(0);
    // The local player and the hero start their cooldown by different methods; for a fire sword
    // skill neither does so here.
    if (accepted && skill.linkage != kLinkageFireSword)
        role.IsPlayerSelf() ? role.SkillOnCD(skill.id) : role.RestSkillCDTime(skill.id);
    // The wait for a rush ends whether the cast was accepted or refused.
    if (skill.linkage == kLinkageRush)
        role.SetWaitRush(false);
}

/// What the player began itself is on the screen already.
void ShowOwnCast(CPlayerSelfCL& player, const DATA::Skill& skill, const TargetList& targets)
{
    // A common attack sets the rest and leaves, so it never reaches the cooldown code below.
    if (skill.commonAttack) {
        player.SetPlayerRestData(skill.clientStiffCD + kRestAfterBlow);
        if (skill.id == kReportedCommonAttack)
            player.ReleaseSkill(skill.skillId, targets);
        return;
    }
    if (skill.initiative)
        return;
    // Without stiffness the skill is released at once, otherwise the player first gets ready for
    // it. A rush does neither in the second case, but its cooldown restarts all the same. Note the
    // two ids: ReleaseSkill takes skillId, ReadyToSpellSkill takes id.
    if (skill.fireTime == 0) {
        if (skill.clientStiffCD == 0)
            player.ReleaseSkill(skill.skillId, targets);
        else if (skill.linkage != kLinkageRush)
            player.ReadyToSpellSkill(skill.id, targets);
        player.RestSkillCDTime(skill.id);
    }
    // Applies to skills with a fire time as well. A stiffness of 300 gives a rest of 400.
    if (skill.clientStiffCD != 0) {
        player.OnSkillNtf(skill.id);
        player.SetPlayerRestData(skill.clientStiffCD + kRestAfterCast);
    }
}

void PlayGongShaSound(const CPlayer& caster)
{
    const int sex = caster.GetRoleProperty()[RoleAttr::Sex];
    SoundPlayD sound{.kind = SoundPlayD::k3D,
                     .name = GameSence::GetInstance()->GetGongShaSound(sex),
                     .x = caster.GetCurPos().x,
                     .y = caster.GetCurPos().y};
    // A sound named by the scene has been chosen by sex already. The default sound is the same for
    // both and is given the sex as a parameter instead.
    if (sound.name.empty()) {
        sound.kind = SoundPlayD::k3DWithParameter;
        sound.name = kGongShaSound;
        sound.parameterName = "sex";
        sound.parameterValue = sex;
    }
    CSoundManagerCL::GetInstance()->Play(sound, kGongShaVolumeType);
}

void ShowPlayersCast(CPlayer& caster, const DATA::Skill& skill, const TargetList& targets, TerrainPoint cell)
{
    if (skill.commonAttack) {
        // A common attack goes by the cell, not by the target list. If nobody stands there, the
        // cell itself becomes the target, so the caster still has something to strike at. It must
        // be set before OnPhyAttac.
        const RDSmartPtr<AttacAbleObject> standing = GameSence::GetInstance()->GetRoleOnGrid(cell.x, cell.y);
        caster.SetAttacObj(standing ? standing : PointAt(cell));
        caster.OnPhyAttac();
    } else {
        caster.ReadyToSpellSkill(skill.id, targets);
        if (skill.linkage == kLinkageGongSha)
            PlayGongShaSound(caster);
    }
    caster.SetUseSkillRestTime(skill.clientStiffCD);
}

void PlayJointHit(const JoinHitData& hit, const RDSmartPtr<CPlayer>& actor, const RDSmartPtr<CPlayer>& helper,
                  const TargetList& targets)
{
    // The hit needs both partners; if either is out of view, the other shows nothing.
    if (!actor || !helper)
        return;
    // With kActorStrikesHelper the actor aims at the helper while the helper aims at the targets;
    // kHelperStrikesActor is the mirror image. Each partner starts after a delay of its own.
    const TargetList actorTargets = hit.helperAttacToActor == kActorStrikesHelper ? TargetList{helper} : targets;
    const TargetList helperTargets = hit.helperAttacToActor == kHelperStrikesActor ? TargetList{actor} : targets;
    actor->ReadyToJoinHit(hit.actorSkillId, actorTargets, 0, static_cast<uint32_t>(hit.actorDelayTick));
    helper->ReadyToJoinHit(hit.helperSkillId, helperTargets, 0, static_cast<uint32_t>(hit.helperDelayTick));
}

}  // namespace

// A cell with a 0 in either coordinate counts as none: {0, 12} gives a null target, {7, 12} the
// centre of that cell.
void NetDataGS::OnRecv_SpellGrid(Proto::SpellGrid& message)
{
    // The cell is handed over as the target, where a touch would have put the pointer on it.
    if (const auto player = GameSence::GetInstance()->GetPlayerSelf())
        player->UseSkill(message.skillId, false, message.x && message.y ? PointAt({message.x, message.y}) : nullptr);
}

void NetDataGS::OnRecv_SpellAck(Proto::SpellAck& message)
{
    // Called before anything else, so the connection learns of the answer even when the cast was
    // refused or the role is gone.
    CNetMgr::GetInstance()->OnReciveUseSkill();
    const bool forHero = CNetMgr::GetInstance()->IsHeroPackage();
    const bool accepted = message.result == 0;
    if (!accepted && !forHero)
        Tools::ShowTypeMessage(Tools::kMessageSystemWindow, message.message.Str());
    const RDSmartPtr<CPlayerSelfCL> role = GetAddressedRole();
    if (!role)
        return;

    // The old linkage is cleared for every answer, so it does not linger when the skill is
    // unknown.
    role->SetCurSkillLinkage(0);
    role->OnRoleSpellAck(message.skillId, message.param1);
    if (const DATA::Skill* skill = GetSkill(message.skillId))
        ApplySpellAck(*role, *skill, accepted);
    if (accepted)
        return role->OnSpellAccepted(message.skillId);
    role->OnSpellError(message.skillId, message.result == Proto::SpellAck::kNotAnEnemy);
    // This part is reached only after a refusal. The hero skips the second call, so its cooldown
    // is handled by the first one alone.
    role->RestNodelaySkillCDTime(message.skillId, true);
    if (!forHero)
        role->RestSkillCDTime(message.skillId, true);
}

void NetDataGS::OnRecv_SpellNtf(Proto::SpellNtf& message)
{
    const DATA::Skill* skill = GetSkill(message.skillId);
    const RDSmartPtr<RoleCL> caster = FindFighter(message.casterId);
    if (CNetMgr::GetInstance()->IsHeroPackage() || !caster || !skill || skill->id == kUnshownSkill)
        return;

    const TerrainPoint cell{message.x, message.y};
    // A cast without targets, or one aimed at the ground, gets the cell as its single target, even
    // if the message names roles as well.
    TargetList targets = message.targetCount == 0 || skill->skillOnGrid
                             ? TargetList{PointAt(cell)}
                             : FindRoles(message.targets.View(message.targetCount));
    // Roles that are dead by now are taken out. The list may end up empty, and the cast is shown
    // nevertheless.
    std::erase_if(targets, [](const auto& target) { return !target->IsAlive(); });

    // The local player must be tested first, since it is a player too and would otherwise fall
    // into the next branch. Roles that are not players only change status for a common attack.
    if (caster->IsPlayerSelf())
        ShowOwnCast(static_cast<CPlayerSelfCL&>(*caster), *skill, targets);
    else if (caster->GetType() == kRolePlayer)
        ShowPlayersCast(static_cast<CPlayer&>(*caster), *skill, targets, cell);
    else if (skill->commonAttack)
        caster->SetCurStatus(kStatusAttack);
    else
        caster->ReadyToSpellSkill(skill->id, targets);
}

void NetDataGS::OnRecv_SpellDelayHitNtf(Proto::SpellDelayHitNtf& message)
{
    const DATA::Skill* skill = GetSkill(message.skillId);
    const RDSmartPtr<RoleCL> caster = FindFighter(message.casterId);
    if (!caster || !skill || !skill->severDelay)
        return;
    // The wait is ended before the release, so the caster is free when the skill goes off.
    caster->SetDelaySkillWaitAction(0);
    caster->ReleaseSkill(skill->skillId, FindRoles(message.targets.View(message.targetCount)));
}

void NetDataGS::OnRecv_SpellDelayLostNtf(Proto::SpellDelayLostNtf& message)
{
    // No target is left to hit, so the effect is placed at the centre of the reported cell.
    if (const DATA::Skill* skill = GetSkill(message.skillId); skill && skill->severDelay)
        CMagicManagerCL::GetInstance()->AddMagicToPoint(skill->proEffectID,
                                                        GameUtilty::GetCellCenter({message.x, message.y}));
}

void NetDataGS::OnRecv_NotifyMapEffect(Proto::NotifyMapEffect& message)
{
    // Unlike every other effect's, this place is in pixels already.
    if (GameStatus::GetInstance()->m_mapEntered)
        CMagicManagerCL::GetInstance()->AddMagicToPoint(static_cast<int>(message.effectId), {message.x, message.y});
}

void NetDataGS::OnRecv_JointHitNtf(Proto::JointHitNtf& message)
{
    const DATA::Skill* skill = GetSkill(message.skillId);
    const JoinHitData* hit = JoinHitTable::GetInstance()->GetJoinHitData(message.skillId);
    if (CNetMgr::GetInstance()->IsHeroPackage() || !skill || !hit)
        return;

    const GameSence* scene = GameSence::GetInstance();
    TargetList targets = FindRoles(message.targetIds.View(message.targetCount));
    const uint64_t selfId = scene->GetPlayerSelfID();
    // The pair counts as the player's own as soon as one of the two ids is the local player's; the
    // other partner is then taken to be the hero.
    if (message.roleId1 == selfId || message.roleId2 == selfId) {
        if (message.targetCount == 0 || skill->skillOnGrid)
            targets = {PointAt({message.gridX, message.gridY})};
        RDSmartPtr<CPlayer> actor = scene->GetPlayerSelf();
        RDSmartPtr<CPlayer> helper = scene->GetPlayerHero();
        // roleId1 is the actor. When the hero began the hit, the roles are swapped, so that each
        // uses the skill and delay meant for its part.
        if (message.roleId1 != selfId)
            std::swap(actor, helper);
        return PlayJointHit(*hit, actor, helper, targets);
    }
    // Between strangers, whoever stands alive on the cell becomes the target, but only when the
    // message names none. If the cell is empty too, the target list stays empty.
    if (const auto standing = scene->GetAliveRoleOnServerGrid(message.gridX, message.gridY);
        standing && message.targetCount == 0)
        targets = {standing};
    PlayJointHit(*hit, scene->GetOtherPlayer(message.roleId1), scene->GetOtherPlayer(message.roleId2), targets);
}
