// The reminder to rest: after every full hour of a stay in the world the server sends the form "防沉迷表单", which
// opens the client's reminder. "playtime WHO MINUTES" says how long the role has played already.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class PlayTimeRules final : public WorldRules {
public:
    static constexpr uint32_t kRemindEveryMs = 60 * 60 * 1000;

    explicit PlayTimeRules(PracticeServer& server);

    void OnEnter(Role& role) override;
    void OnTick(uint32_t now) override;
};

}  // namespace Practice
