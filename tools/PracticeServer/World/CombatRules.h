// Attacks and skills, wounds, death and revival. Players and heroes fight monsters, and each other only in the
// rival camps of an arena match.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace DATA {
struct Skill;
}

namespace Practice {

class CombatRules final : public WorldRules {
public:
    explicit CombatRules(PracticeServer& server);

    static bool AreEnemies(const Fighter& a, const Fighter& b);
    /// Null only when the skill table has none.
    static const DATA::Skill* GetCommonAttack();

    /// Null when nothing speaks against it. The target may be null.
    static const char* WhyNotCast(Fighter& caster, const DATA::Skill& skill, const Fighter* target, Cell cell);
    /// Checks nothing.
    void Cast(Fighter& caster, const DATA::Skill& skill, Fighter* target, Cell cell);
    /// Negative damage heals. The attacker may be null.
    void Hurt(Fighter& victim, int damage, Fighter* attacker = nullptr, uint16_t skillId = 0);
    void Revive(Avatar& avatar, const Place& place);

    /// The victim and the attacker, also of a blow that missed.
    Hook<Fighter&, Fighter&> onAttacked;
    Hook<Fighter&> onDied;
    /// A player, or its hero, has killed a monster.
    Hook<Player&, Monster&> onKilled;
    /// A player has cast a skill, its plain blow among them.
    Hook<Player&, const DATA::Skill&> onCast;

private:
    void OnSpellGrid(Player& player, const Proto::SpellGrid& request);
    void OnSpellTarget(Player& player, const Proto::SpellTarget& request);
    void OnAttackMode(Player& player, const Proto::AtkModeReq& request);
    void OnRelive(Player& player, const Proto::PlayerReliveReq& request);
    Fighter* FindEnemy(const Fighter& caster, uint64_t guid, Cell cell) const;
    /// Why the caster may not strike the one of that GUID, who is no enemy: what binds them. Null unless that one is a
    /// player or a hero, alive on the caster's map.
    const char* WhyNotFight(const Player& caster, uint64_t guid) const;
    std::vector<Fighter*> FindVictims(const Fighter& caster, const DATA::Skill& skill, Fighter* target,
                                      Cell cell) const;
    void Strike(Fighter& caster, const DATA::Skill& skill, Fighter& victim);
    int RollDamage(const Fighter& caster, const DATA::Skill& skill, const Fighter& victim);
    void Kill(Fighter& victim, Fighter* killer);
};

}  // namespace Practice
