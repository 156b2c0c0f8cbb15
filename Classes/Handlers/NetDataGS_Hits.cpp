// What comes of an attack: damage, healing, misses and deaths.
#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Actors/CMonster.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Handlers/ReportedRoles.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/SystemUtil.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Messages/WorldMessages.h"

namespace {

// Applies the server's attack results to the roles in the scene. The AttrShow handlers differ in
// what they put into HitExtras; ShowHit then finds both roles and splits the record between the
// target's side and the attacker's. The local player's hit points change at once, while those of
// other roles are queued with a delay. Records that arrive in a hero package are dropped for hits
// and misses, but a death uses that flag to choose where to look for the role.
constexpr uint8_t kShowXPAttack = 1;
constexpr uint32_t kHitPointDelay = 600;

/// What the later versions of AttrShowNtf add.
struct HitExtras {
    // Goes with value1 onto the attacker, as secondDamage goes with the main damage onto the
    // target.
    int secondOnAttacker = 0;
    int secondDamage = 0;
    // Empty means that the message brings no value, which is not the same as 0: RoleAttr::Mp is
    // then left alone.
    std::optional<int32_t> targetMp = {};
};

void PlayDelayedHitEffect(const DATA::Skill* skill, const RDSmartPtr<RoleCL>& target)
{
    // Both pointers may be null here, so callers pass on their lookups unchecked.
    if (skill && skill->severDelay && target)
        CMagicManagerCL::GetInstance()->AddMagicToRole(skill->proEffectID, target);
}

// What `counts` governs is only the reaction to the blow; the server's values are taken over
// either way.
void HitPlayerSelf(RoleCL& player, const Proto::AttrShowNtf& hit, const HitExtras& extras, bool counts)
{
    if (counts)
        player.BeAttack(FindFighter(hit.attackerId), hit.delay, extras.secondDamage, hit.showType, hit.skillId);
    // The value is absolute: it replaces the old one and is not a difference to subtract.
    player.GetRoleProperty()[RoleAttr::Hp] = hit.targetHp;
    if (extras.targetMp)
        player.GetRoleProperty()[RoleAttr::Mp] = *extras.targetMp;
    GameDataObsever::GetInstance()->RolePropertyUpdata();
}

void HitOther(RoleCL& target, const Proto::AttrShowNtf& hit, const HitExtras& extras, bool counts)
{
    if (counts) {
        GameSence::GetInstance()->AddDelayAttac(hit.attackerId, hit.targetId, hit.delay, extras.secondDamage,
                                                hit.showType, hit.skillId);
    }
    // A monster's hit points are queued even when the hit does not count, so a record without
    // damage still brings them up to date. Another player's are queued only with a hit that
    // counts.
    if (counts || target.GetType() == kRoleMonster)
        target.AddHPDelayData({hit.targetHp, SystemUtil::getTime(), kHitPointDelay});
}

void HitAttacker(RoleCL& attacker, const Proto::AttrShowNtf& hit, const HitExtras& extras)
{
    if (attacker.IsPlayerSelf()) {
        attacker.BeAttack(nullptr, hit.value1, extras.secondOnAttacker, 0, 0);
    } else {
        // The attacker's id stands for both sides, because this amount falls on the attacker
        // itself.
        GameSence::GetInstance()->AddDelayAttac(hit.attackerId, hit.attackerId, hit.value1, extras.secondOnAttacker,
                                                hit.showType, 0);
    }
}

/// The record's `delay` is the damage.
void ShowHit(const Proto::AttrShowNtf& hit, const HitExtras& extras)
{
    if (CNetMgr::GetInstance()->IsHeroPackage())
        return;
    const RDSmartPtr<RoleCL> attacker = FindFighter(hit.attackerId);
    const RDSmartPtr<RoleCL> target = FindFighter(hit.targetId);
    const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(hit.skillId);
    // A damage of 0 counts only when an attack skill caused it. So 35 counts with any skill or
    // none, 0 counts with a skill of kSkillTypeAttack, and 0 with another skill or an unknown one
    // does not.
    const bool counts = hit.delay != 0 || (skill && skill->type == kSkillTypeAttack);

    // This does not depend on the target, which may be missing, nor on whether the hit counts.
    if (const auto player = SmartCast<CPlayer>(attacker); player && hit.showType == kShowXPAttack)
        player->OnXPAttac();
    if (target)
        (target->IsPlayerSelf() ? HitPlayerSelf : HitOther)(*target, hit, extras, counts);
    if (attacker && hit.value1 != 0)
        HitAttacker(*attacker, hit, extras);
    PlayDelayedHitEffect(skill, target);
}

void KillPlayer(CPlayer& player, bool heroView)
{
    player.SetCurStatus(kStatusDead);
    player.PlayPlayerSound(kStatusDead);
    player.ClearTakeGrid(heroView);
    player.OnRoleDie();
}

}  // namespace

void NetDataGS::OnRecv_AttrShowNtf(Proto::AttrShowNtf& message)
{
    ShowHit(message, {});
}

void NetDataGS::OnRecv_AttrShowNtfEx(Proto::AttrShowNtfEx& message)
{
    // The values fill HitExtras by position: value1Param becomes secondOnAttacker, delayParam
    // becomes secondDamage, and targetMp stays empty.
    ShowHit(message, {message.value1Param, message.delayParam});
}

void NetDataGS::OnRecv_AttrShowNtf2(Proto::AttrShowNtf2& message)
{
    // Both second amounts keep their 0 here.
    ShowHit(message, {.targetMp = message.targetMp});
}

void NetDataGS::OnRecv_AttrShowNtfEx2(Proto::AttrShowNtfEx2& message)
{
    ShowHit(message, {message.value1Param, message.delayParam});
}

void NetDataGS::OnRecv_MissNtf(Proto::MissNtf& message)
{
    const RDSmartPtr<RoleCL> target = FindFighter(message.targetId);
    if (CNetMgr::GetInstance()->IsHeroPackage() || !target)
        return;
    target->OnAttacMiss(message.missType);
    PlayDelayedHitEffect(DBManager::GetInstance()->GetSkillData(message.skillId), target);
}

void NetDataGS::OnRecv_ObjDieNtf(Proto::ObjDieNtf& message)
{
    GameSence* scene = GameSence::GetInstance();
    const bool heroView = CNetMgr::GetInstance()->IsHeroPackage();
    const uint64_t guid = message.objectId;

    // The local player is tried first, then the other players, then the monsters, and the first
    // match ends the search.
    if (const auto self = scene->GetPlayerSelf(); self && guid == self->GetID()) {
        self->SetKillName(message.killerName.View());
        KillPlayer(*self, heroView);
        // Only a player can be an enemy: the name of a monster that killed would be looked for among the players.
        const bool byPlayer = message.killerId != 0 && scene->GetOtherPlayer(message.killerId, heroView);
        // A killer who is no longer found in the scene does not pass as a player, so no request
        // goes out.
        if (CPlayerSelfCL::ADDKILLERTO_BLACKLIST && byPlayer && !message.killerName.empty())
            CFriendDataMgr::GetInstance()->ReqForAddBlackList(message.killerName.Str());
    } else if (const auto player = scene->GetOtherPlayer(guid, heroView)) {
        KillPlayer(*player, heroView);
    } else if (const auto monster = scene->GetMonster(guid, heroView)) {
        monster->OnRoleDie();
        monster->ClearTakeGrid(false);
    }
    // The selection is dropped when the local player dies or when the selected object does, even
    // if no role was found above.
    if (guid == scene->GetPlayerSelfID() || guid == scene->GetSelectObjGUID())
        scene->SetCurSelect(nullptr);
}
