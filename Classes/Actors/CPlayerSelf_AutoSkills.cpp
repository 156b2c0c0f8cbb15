// The choice of the skills that an attack uses without being asked.
#include "Classes/Actors/CPlayerSelf.h"

#include "Classes/World/GameSence.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/BuffConfig.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"

namespace {

/// Of the battle settings.
enum BattleSwitch : size_t {
    // The values are positions in m_BattleSettingData, so renumbering one makes it read another
    // player's choice; positions 6 and 7 are not read here.
    kAutoRush = 0,
    kAutoFireSword = 1,
    kKeepShield = 2,
    kKeepWard = 3,
    kAutoStealth = 4,
    kKeepArmour = 5,
    kAutoAreaBlow = 8,
    kAutoPoison = 9,
    kAutoHeal = 10,
};

constexpr int kShapeArea = 1;

// Missing settings and a list that is too short both count as off. With nine stored entries the
// positions run from 0 to 8, so kAutoPoison at 9 is off.
bool IsOn(BattleSwitch which)
{
    const GameBattleSettingData* settings = GameSettingParse::GetInstance()->GetGameBattleSettingData();
    return settings && which < settings->m_BattleSettingData.size() && settings->m_BattleSettingData[which];
}

bool WantsWarriorSkills()
{
    const GameBasicSetting* settings = GameSettingParse::GetInstance()->GetGameBasicSetting();
    return settings && settings->IsOn(GameBasicSetting::kWarriorAutoSkill);
}

// Stealth is asked about first, whatever the job. Of the other buffs a Taoist's is kept up when
// either the ward or the armour switch is on, and any other job's only by the shield switch.
bool IsKeptUp(const DATA::Skill& skill)
{
    const DATA::BuffConfig* buffs = DBManager::GetInstance()->GetBuffConfig();
    const DATA::Buff* buff = buffs ? buffs->Get(skill.selfBuffId) : nullptr;
    if (buff && buff->isStealth)
        return IsOn(kAutoStealth);
    return skill.job == kJobTaoist ? IsOn(kKeepWard) || IsOn(kKeepArmour) : IsOn(kKeepShield);
}

}  // namespace

// Null for any job but mage and Taoist. A choice stored for the job is final: if its skill cannot
// be resolved the answer is null, and the search through the learnt skills below is not tried.
const DATA::Skill* CPlayerSelf::GetFirstSkill() const
{
    const int job = GetRoleProperty()[RoleAttr::Job];
    if (job != kJobMage && job != kJobTaoist)
        return nullptr;
    const DBManager* tables = DBManager::GetInstance();
    if (const auto chosen = m_firstSkills.find(job); chosen != m_firstSkills.end()) {
        const DATA::Skill* skill = tables->GetSkillData(chosen->second);
        // Going through the linkage turns the stored id into the level that is learnt now, so a
        // choice made at a lower level still holds.
        return skill ? FindLinkedSkill(skill->linkage) : nullptr;
    }
    for (const PlayerSkillInfo& info : m_skills) {
        const DATA::Skill* skill = tables->GetSkillData(info.skillId);
        // A reach of 1 is no better than a plain blow, so such a skill does not make its owner
        // keep a distance.
        if (skill && IsDamageSkill(*skill) && GetSkillReach(*skill) > 1)
            return skill;
    }
    return nullptr;
}

bool CPlayerSelf::IsMageTaoFirstSkill(int skillId) const
{
    const DATA::Skill* first = GetFirstSkill();
    return first && first->id == skillId;
}

bool CPlayerSelf::CheckMageTaoUseFirstSkill()
{
    const DATA::Skill* first = GetFirstSkill();
    if (!first || GetAutoAttac() || !CanAttack(GameSence::GetInstance()->GetCurSelect().get()) || !CanCastNow(*first))
        return false;
    SetClickCommonAttac(true);
    return true;
}

// The first wanted skill in learnt order wins, unless it has the linkage used last, which is kept
// in reserve. With A and B both ready and A used last, B is returned; with only A ready, A is
// returned again, ahead of the first skill.
const DATA::Skill* CPlayerSelf::ChooseAutoSkill(const RoleCL& target) const
{
    const DATA::Skill* repeated = nullptr;
    for (const PlayerSkillInfo& info : m_skills) {
        const DATA::Skill* skill = DBManager::GetInstance()->GetSkillData(info.skillId);
        if (!skill || skill->switch_ || !IsWantedAutomatically(*skill, target) || !CanCastNow(*skill))
            continue;
        if (skill->linkage != m_lastLinkage)
            return skill;
        repeated = skill;
    }
    const DATA::Skill* first = GetFirstSkill();
    return repeated || !first || !CanCastNow(*first) ? repeated : first;
}

bool CPlayerSelf::IsWantedAutomatically(const DATA::Skill& skill, const RoleCL& target) const
{
    // A running buff is not cast again, but a damage skill that also gives a buff stays wanted.
    const bool renewsBuff = skill.selfBuffId != 0 && HasBuff(skill.selfBuffId) && !IsDamageSkill(skill);
    // Such a skill strikes around the player, so the target must stand within shapeParam1: with 2,
    // a target three cells away rules it out.
    const bool hitsNothing =
        skill.selfRelease && IsDamageSkill(skill) && GetDistanceTo(target.GetServerPos()) > skill.shapeParam1;
    if (renewsBuff || hitsNothing)
        return false;
    if (GetAutoAttac() && m_autoLinkages.contains(skill.linkage))
        return true;
    if (skill.job == kJobWarrior && m_warriorAutoSkill && IsDamageSkill(skill) && WantsWarriorSkills())
        return true;
    return IsWantedByBattleSetting(skill, target);
}

// The order of the cases decides. Rush and fire sword are settled before the test for initiative,
// so they need not have it, and a skill with a buff for the player never gets as far as the
// healing or poison cases.
bool CPlayerSelf::IsWantedByBattleSetting(const DATA::Skill& skill, const RoleCL& target) const
{
    if (skill.linkage == kLinkageRush)
        return IsOn(kAutoRush);
    if (skill.linkage == kLinkageFireSword)
        return m_fireCount == 0 && !m_fireSwordRest.IsRunning() && IsOn(kAutoFireSword);
    if (!skill.initiative)
        return false;
    if (skill.selfBuffId != 0)
        return IsKeptUp(skill);
    // The half is rounded down: with MaxHp 101 healing starts below 50, so at 49 but not at 50.
    if (skill.hpRestore > 0 || skill.hpRestorePct > 0)
        return GetRoleProperty()[RoleAttr::Hp] < GetRoleProperty()[RoleAttr::MaxHp] / 2 && IsOn(kAutoHeal);
    if (skill.job == kJobTaoist && skill.buffId != 0)
        return !target.HasBuff(skill.buffId) && IsOn(kAutoPoison);
    return skill.job == kJobWarrior && skill.shape == kShapeArea && IsDamageSkill(skill) && IsOn(kAutoAreaBlow);
}
