// Gathering: Ranger Ash shows how to gather morning dew. It takes a few seconds under the client's progress bar, and a
// step away, or death, spoils it.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class GatherRules final : public WorldRules {
public:
    static constexpr uint32_t kGatherMs = 3000;

    explicit GatherRules(PracticeServer& server);

    void OnTick(uint32_t now) override;
    void OnLeave(Role& role) override;

private:
    void Begin(Player& player);
    /// Closes the player's bar.
    void End(Player& player);
};

}  // namespace Practice
