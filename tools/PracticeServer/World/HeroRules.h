// Every player has a hero of its own class to summon. The server moves it: it follows, and fights as it is told.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace DATA {
struct Skill;
}

namespace Practice {

class HeroRules final : public WorldRules {
public:
    explicit HeroRules(PracticeServer& server);

    void OnLinkLost(Role& role) override { Dismiss(World::PlayerOf(role)); }
    void OnLeave(Role& role) override { Dismiss(World::PlayerOf(role)); }
    void OnTick(uint32_t now) override;
    void OnLoad() override;
    void OnKeep() override;

    /// Also while it is not summoned.
    Hero& HeroOf(Player& player);
    /// It comes rested, even after its death.
    Hero& Summon(Player& player);
    void Dismiss(Player& player);

private:
    void OnWrapped(Player& player, const Proto::DummyPackage& wrapper);
    void OnSwitchState(Player& player, const Proto::DummyStateSwitchReq& request);
    void OnSwitchSkill(Player& player, const Proto::HeroSkillSwitchReq& request);
    void OnLockTarget(Player& player, const Proto::HeroLockTargetCmd& request);
    void OnHandOver(Player& player, const Proto::DummyItemMove& request);
    void OnAttacked(Fighter& victim, Fighter& attacker);
    void OnMapShown(Player& player);

    void Update(Hero& hero);
    Fighter* ChooseEnemy(const Hero& hero) const;
    void Fight(Hero& hero, Fighter& enemy);
    void StepTowards(Hero& hero, Cell goal);
    void Join(Hero& hero);
    void SendSkillSwitches(const Hero& hero);

    Proto::RecordMemory m_unwrapArea;
    Store::KeptTable& m_keptHeroes;
    Store::KeptTable& m_keptDisabled;
};

}  // namespace Practice
