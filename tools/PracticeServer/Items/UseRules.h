// Using an item: potions, scrolls and elixirs take effect, and equipment is put on.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace DATA {
struct Item;
}

namespace Practice {

class UseRules final : public WorldRules {
public:
    explicit UseRules(PracticeServer& server);

    /// An item of this id has been used up.
    Hook<Avatar&, uint16_t> onUsed;

private:
    void OnApply(Avatar& avatar, const Proto::ItemApply& request);
    /// False when the item does nothing.
    bool TakeEffect(Avatar& avatar, const DATA::Item& data);
    Place RollPlace(WorldMap& map);
    /// Where equipment goes on when it is used.
    static uint16_t WornSiteOf(const Avatar& avatar, const DATA::Item& data);
};

}  // namespace Practice
