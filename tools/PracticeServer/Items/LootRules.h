// Items and gold on the ground: what monsters leave and players drop, until it is picked up or rots. An item that a
// quest asks for falls only for a killer who still gathers it for a quest under way.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class LootRules final : public WorldRules {
public:
    static constexpr int kLifeMs = 120'000;

    explicit LootRules(PracticeServer& server);

    void OnTick(uint32_t now) override;

    /// On the nearest cell where nothing lies yet. The item keeps its GUID.
    const GroundItem& Drop(const Item& item, const Place& place);
    const GroundItem& DropGold(uint16_t amount, const Place& place);

    /// The item's id is GroundItem::kGoldId for gold.
    Hook<Player&, const Item&> onPickedUp;

private:
    void OnPickUp(Player& player, const Proto::ItemPickUp&);
    void OnDrop(Player& player, const Proto::ItemDrop& request);
    void OnDropGold(Player& player, const Proto::GoldDrop& request);
    void DropLoot(const Player& killer, const Monster& monster);
    void Remove(GroundItem& lying);

    std::map<uint64_t, GroundItem> m_lying;
};

}  // namespace Practice
