// The top lists, drawn from every role of every account: levels (all, then by job) and charm (all, then by gender),
// where charm is the practice server's stand-in, the level again.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Proto {
struct ToplistReq;
}

namespace Practice {

class RankRules final : public WorldRules {
public:
    static constexpr uint32_t kValidSeconds = 60;

    explicit RankRules(PracticeServer& server);

private:
    void OnList(Player& player, const Proto::ToplistReq& request);
};

}  // namespace Practice
