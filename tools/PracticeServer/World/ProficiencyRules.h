// How well a player knows each of its skills: every cast of a skill that has a proficiency to reach adds a point, up to
// the skill's Proficiency, and the player's client hears of each new value. Heroes learn nothing by casting.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace DATA {
struct Skill;
}

namespace Practice {

class ProficiencyRules final : public WorldRules {
public:
    static constexpr uint16_t kPointsACast = 1;

    explicit ProficiencyRules(PracticeServer& server);

    void OnLoad() override;
    void OnKeep() override;

    /// 0 for a hero's skill and for one never cast.
    uint16_t Of(const Avatar& avatar, uint16_t skillId) const;

private:
    void OnCast(Player& player, const DATA::Skill& skill);

    Store::KeptTable& m_kept;
};

}  // namespace Practice
