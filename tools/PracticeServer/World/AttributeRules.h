// An avatar's numbers: what level, equipment and buffs make of them, experience, money, skills and regeneration.
// Other rules simply write to `attributes`; whatever has changed is sent once per pump.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

#include <string>

namespace Practice {

class AttributeRules final : public WorldRules {
public:
    explicit AttributeRules(PracticeServer& server);

    void OnEnter(Role& role) override;
    void OnTick(uint32_t now) override;

    /// To be called when the level, the items or the buffs have changed.
    static void Recompute(Avatar& avatar);
    /// Fills health and mana.
    static void Refresh(Avatar& avatar);

    void GiveExperience(Avatar& avatar, int64_t amount);
    /// False when the tables have no such level.
    bool SetLevel(Avatar& avatar, int level);
    /// A negative amount takes; false, and no change, when there is not that much.
    bool AddWealth(Avatar& avatar, RoleExtAttr kind, int64_t amount);
    /// An amount of a currency as a line says it: "60 gold", "20 bound gold", "600 ingots".
    static std::string Amount(RoleExtAttr kind, int64_t amount);

    /// For a client that knows nothing of the avatar yet.
    void SendSkills(Avatar& avatar);
    void SendAllNumbers(Avatar& avatar);

    Hook<Avatar&> onLevelChanged;
    Hook<Avatar&, uint16_t> onSkillLearnt;

private:
    void LearnSkills(Avatar& avatar);
    void SendWealth(const Avatar& avatar);
    void Publish(Fighter& fighter);
};

}  // namespace Practice
