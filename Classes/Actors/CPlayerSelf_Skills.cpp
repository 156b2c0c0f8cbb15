// The learnt skills, their switches and their cool-downs.
#include "Classes/Actors/CPlayerSelf.h"

#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Messages/SkillMessages.h"

namespace {

const DATA::Skill* GetSkill(int skillId)
{
    return DBManager::GetInstance()->GetSkillData(skillId);
}

}  // namespace

// The pointer leads into m_skills itself, so it must not be kept while the list changes. Null
// means not learnt.
const PlayerSkillInfo* CPlayerSelf::FindSkill(int skillId) const
{
    const auto found = std::ranges::find(m_skills, skillId, &PlayerSkillInfo::skillId);
    return found == m_skills.end() ? nullptr : &*found;
}

// Returns 0 when no skill of the linkage is learnt; FindLinkedSkill passes that on as an id, so
// its callers must expect null.
int CPlayerSelf::GetSkillIDByLinkID(int linkage) const
{
    // A higher level is learnt later, and may arrive before the lower one is taken away.
    const auto found = std::ranges::find(m_skills.rbegin(), m_skills.rend(), linkage, &PlayerSkillInfo::linkage);
    return found == m_skills.rend() ? 0 : found->skillId;
}

const DATA::Skill* CPlayerSelf::FindLinkedSkill(int linkage) const
{
    return GetSkill(GetSkillIDByLinkID(linkage));
}

// The set holds attack types, not skill ids, and ChooseBlowSkill compares it with
// normalAttackType. Skills that share a type are therefore switched together.
void CPlayerSelf::SetSwitchSkillState(int attackType, bool on)
{
    if (on)
        m_switchedOnBlows.insert(attackType);
    else
        m_switchedOnBlows.erase(attackType);
}

// Rebuilds the set from the learnt skills, dropping whatever SetSwitchSkillState put there that
// the list does not bear out.
void CPlayerSelf::UpdataSwitchSkillStatus()
{
    m_switchedOnBlows.clear();
    for (const PlayerSkillInfo& info : m_skills) {
        const DATA::Skill* skill = GetSkill(info.skillId);
        if (skill && skill->switch_ && skill->normalAttackType != 0 && info.switchState != 0)
            m_switchedOnBlows.insert(skill->normalAttackType);
    }
}

// Only asks the server; neither switchState nor m_switchedOnBlows changes here. A skill that is
// not in the list counts as off, so it is asked to be on.
void CPlayerSelf::ToggleSkill(int skillId)
{
    const PlayerSkillInfo* info = FindSkill(skillId);
    auto request = MakeMessage<Proto::SkillSwitch>();
    request.skillId = static_cast<uint16_t>(skillId);
    request.switchState = !info || info->switchState == 0;
    SendPkg(request);
}

// The ban is on one id, not on the linkage, so another level of the same skill is not covered by
// it.
void CPlayerSelf::SetForbidSkill(int skillId, bool forbid)
{
    if (forbid)
        m_forbiddenSkills.insert(skillId);
    else
        m_forbiddenSkills.erase(skillId);
}

// An unknown skill or map data that is not there yet counts as not forbidden.
bool CPlayerSelf::SkillForbidInCurMap(int skillId) const
{
    const DATA::Skill* skill = GetSkill(skillId);
    const DATA::Map* map = GetCurrentMapData();
    return skill && map && MapForbids(*map, *skill);
}

bool CPlayerSelf::IsAllowed(const DATA::Skill& skill) const
{
    return !m_forbiddenSkills.contains(skill.id) && !SkillForbidInCurMap(skill.id);
}

// Attribute 0 or one beyond the table means no cost. Otherwise the whole price must be there: 30
// pays for 30, 29 does not. Nothing is deducted here.
bool CPlayerSelf::CanAfford(const DATA::Skill& skill) const
{
    const auto has = [&](uint16_t attribute, int32_t cost) {
        return attribute == 0 || attribute >= kRoleAttrCount || GetRoleProperty().attributes[attribute] >= cost;
    };
    return has(skill.costAtt1, skill.costAttValue1) && has(skill.costAtt2, skill.costAttValue2) &&
           has(skill.costAtt3, skill.costAttValue3);
}

bool CPlayerSelf::CanCastNow(const DATA::Skill& skill) const
{
    return m_cooldowns.IsReady(skill) && CanAfford(skill) && IsAllowed(skill);
}

// Answers from the confirmed cool-down, not from the one begun at the request. -1 stands for none.
int CPlayerSelf::GetSkillCDTick(int skillId) const
{
    const DATA::Skill* skill = GetSkill(skillId);
    const Countdown* cooldown = skill ? m_cooldowns.FindConfirmed(*skill) : nullptr;
    return cooldown ? static_cast<int>(cooldown->GetStartTick()) : -1;
}

// This is the length of the cool-down, not its end; the end is this added to GetSkillCDTick.
int CPlayerSelf::GetSkillResetTick(int skillId) const
{
    const DATA::Skill* skill = GetSkill(skillId);
    const Countdown* cooldown = skill ? m_cooldowns.FindConfirmed(*skill) : nullptr;
    return cooldown ? cooldown->GetDuration() : -1;
}

// Failure cancels the confirmed cool-down and success starts it; the requested one is left to
// RestNodelaySkillCDTime.
void CPlayerSelf::RestSkillCDTime(int skillId, bool failed)
{
    if (const DATA::Skill* skill = GetSkill(skillId))
        failed ? m_cooldowns.CancelConfirmed(*skill) : m_cooldowns.OnConfirmed(*skill);
}

void CPlayerSelf::RestNodelaySkillCDTime(int skillId, bool failed)
{
    if (const DATA::Skill* skill = GetSkill(skillId))
        failed ? m_cooldowns.CancelRequested(*skill) : m_cooldowns.OnRequested(*skill);
}
