// The top lists, drawn from every role of every account: levels (all, then by job) and charm (all, then by gender).
// Charm grows with friendship: each player who keeps the role on its friend list adds some, and a marriage more.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Proto {
struct ToplistReq;
}

namespace Practice {

class RankRules final : public WorldRules {
public:
    static constexpr uint32_t kValidSeconds = 60;
    static constexpr uint32_t kCharmOfAFriend = 10;
    static constexpr uint32_t kCharmOfAMarriage = 50;

    explicit RankRules(PracticeServer& server);

    uint32_t CharmOf(Role& role) const;

private:
    void OnList(Player& player, const Proto::ToplistReq& request);
    /// The living level of a role in the world wins over the one that its list shows.
    uint32_t LevelOf(const Role& role) const;
};

}  // namespace Practice
