/*
 * Tells whether a skill may be used again, from countdowns for requested skills, confirmed skills
 * and chains. A request and its confirmation run separately, and IsReady wants both over, so
 * cancelling one leaves the other in force.
 */
#include "Classes/Actors/SkillCooldowns.h"

#include "GameData/Tables/SkillConfig.h"

namespace {

/// A skill without a linkage stands alone.
int KeyOf(const DATA::Skill& skill)
{
    // Skills with the same linkage share a countdown. The minus sign keeps positive ids apart from
    // linkages: id 7 alone gives -7, linkage 7 gives 7.
    return skill.linkage != 0 ? skill.linkage : -skill.id;
}

bool IsRunning(const std::map<int, Countdown>& countdowns, int key)
{
    const auto found = countdowns.find(key);
    return found != countdowns.end() && found->second.IsRunning();
}

}  // namespace

int SkillCooldowns::GetDuration(const DATA::Skill& skill)
{
    return skill.clientCD > 0 ? skill.clientCD : skill.cd;
}

void SkillCooldowns::OnRequested(const DATA::Skill& skill)
{
    m_requested[KeyOf(skill)].Start(GetDuration(skill));
}

void SkillCooldowns::OnConfirmed(const DATA::Skill& skill)
{
    SetTimeLeft(skill, GetDuration(skill));
    if (skill.chain != 0)
        m_chains[skill.chain].Extend(skill.chainCD);
}

void SkillCooldowns::SetTimeLeft(const DATA::Skill& skill, int milliseconds)
{
    m_confirmed[KeyOf(skill)].Start(milliseconds);
}

void SkillCooldowns::CancelRequested(const DATA::Skill& skill)
{
    m_requested.erase(KeyOf(skill));
}

void SkillCooldowns::CancelConfirmed(const DATA::Skill& skill)
{
    m_confirmed.erase(KeyOf(skill));
}

bool SkillCooldowns::IsReady(const DATA::Skill& skill) const
{
    // A skill whose chainCD is 0 ignores its chain's countdown.
    return !IsRunning(m_requested, KeyOf(skill)) && !IsRunning(m_confirmed, KeyOf(skill)) &&
           !(skill.chainCD != 0 && IsRunning(m_chains, skill.chain));
}

const Countdown* SkillCooldowns::FindConfirmed(const DATA::Skill& skill) const
{
    const auto found = m_confirmed.find(KeyOf(skill));
    // May be a countdown that has already ended; the pointer holds until CancelConfirmed erases
    // the entry.
    return found == m_confirmed.end() ? nullptr : &found->second;
}
