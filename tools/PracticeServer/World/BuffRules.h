// Buffs: their coming and going, and what they do at each pulse.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class BuffRules final : public WorldRules {
public:
    explicit BuffRules(PracticeServer& server);

    void OnTick(uint32_t now) override;

    /// Renews a buff that is there already. A time of 0 takes the table's. False for an unknown buff.
    bool Add(Fighter& fighter, uint16_t id, uint64_t caster, int milliseconds = 0);
    void Remove(Fighter& fighter, uint16_t id);
    /// Those that the table lets end with their bearer's life.
    void RemoveMortal(Fighter& fighter);
    /// What is left of a blow after the fighter's shields.
    static int Soften(const Fighter& fighter, int damage);

private:
    void OnCancel(Player& player, const Proto::BuffDestroyReq& request);
    void Update(Fighter& fighter, uint16_t id);
};

}  // namespace Practice
