// Gathering: Ranger Ash shows how to gather morning dew. It takes a few seconds under the client's progress bar, and a
// step away, or death, spoils it.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

#include <map>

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
    /// Its gathering is over.
    void Stop(Role& role);

    /// The roles that are gathering, by user id, as the tick has always taken them.
    std::map<uint32_t, Role*> m_gathering;
};

}  // namespace Practice
