/*
 * Counts the casts of each player's skills in state held on its role, and keeps the counts in a
 * table with a row per role and skill. Loading fills that state, the combat rules' cast hook
 * raises it, and keeping writes back the roles whose state changed.
 */
#include "tools/PracticeServer/World/ProficiencyRules.h"

#include "GameData/Tables/SkillConfig.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "tools/PracticeServer/World/CombatRules.h"

#include <map>
#include <utility>

namespace Practice {

namespace {

/// Of one role, by skill.
struct Proficiencies {
    std::map<uint16_t, uint16_t> points;
};

}  // namespace

ProficiencyRules::ProficiencyRules(PracticeServer& server)
    : WorldRules(server), m_kept(server.GetStore().Keep("skill_proficiency", {"role", "skill"}, {"proficiency"},
                                                        Store::Rows::OfRole("role")))
{
    Get<CombatRules>().onCast.Add(std::bind_front(&ProficiencyRules::OnCast, this));
}

void ProficiencyRules::OnLoad()
{
    for (const Store::Row& row : m_kept.Load()) {
        Store::RowReader read(m_kept, row);
        // Rows of a role that the accounts do not find are passed over.
        if (Role* role = m_server.GetAccounts().FindRole(read.As<uint64_t>())) {
            const auto skill = read.As<uint16_t>();
            role->State<Proficiencies>().points[skill] = read.As<uint16_t>();
        }
    }
}

void ProficiencyRules::OnKeep()
{
    for (const Role* role : m_server.GetAccounts().Changed<Proficiencies>()) {
        const auto guid = static_cast<int64_t>(role->Guid());
        // A changed role is stated anew in whole: Restate first, then a Put for every skill it
        // has.
        m_kept.Restate(guid);
        for (const auto& [skill, points] : role->State<Proficiencies>().points)
            m_kept.Put({guid, int64_t{skill}}, {int64_t{points}});
    }
}

uint16_t ProficiencyRules::Of(const Avatar& avatar, uint16_t skillId) const
{
    const auto* player = dynamic_cast<const Player*>(&avatar);
    if (!player || !player->role)
        return 0;
    // Read through as_const, so that asking does not mark the role as changed for OnKeep.
    const auto& points = std::as_const(*player->role).State<Proficiencies>().points;
    const auto found = points.find(skillId);
    return found == points.end() ? 0 : found->second;
}

void ProficiencyRules::OnCast(Player& player, const DATA::Skill& skill)
{
    uint16_t& points = player.role->State<Proficiencies>().points[skill.id];
    if (points >= skill.proficiency)
        return;
    // Held to the cap: with a proficiency of 100, 99 becomes 100 and is told; the next cast
    // returns above without a notice.
    points = static_cast<uint16_t>(std::min<int>(points + kPointsACast, skill.proficiency));
    auto notice = MakeMessage<Proto::SkillProficiencyNtf>();
    notice.skillId = skill.id;
    notice.proficiency = points;
    m_world.Tell(player, notice);
}

}  // namespace Practice
