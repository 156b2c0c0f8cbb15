#include "tools/PracticeServer/Items/UseRules.h"

#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/World/BuffRules.h"
#include "tools/PracticeServer/World/CombatRules.h"
#include "tools/PracticeServer/World/Tables.h"

namespace Practice {

namespace {

enum ItemType : uint8_t { kEquipment = 1, kConsumable = 2 };
enum ConsumableType : uint8_t { kPotion = 1, kScroll = 2, kElixir = 3 };

/// Every other scroll leads anywhere on the same map.
constexpr std::string_view kTownScroll = "town_scroll";

}  // namespace

UseRules::UseRules(PracticeServer& server) : WorldRules(server)
{
    On(&UseRules::OnApply);
}

void UseRules::OnApply(Player& player, const Proto::ItemApply& request)
{
    Item* item = player.items.Find(request.itemGuid);
    const DATA::Item* data = item ? FindRow<DATA::ItemConfig>(item->id) : nullptr;
    if (!data || !Site::IsCarried(item->site) || !player.IsAlive())
        return;

    if (data->type == kEquipment) {
        Get<ItemRules>().Move(player, *item, data->subType);
    } else if (data->type == kConsumable && TakeEffect(player, *data)) {
        Get<ItemRules>().Consume(player, *item);
        onUsed(player, data->id);
    } else {
        m_world.TellError(player, "That cannot be used.");
    }
}

bool UseRules::TakeEffect(Player& player, const DATA::Item& data)
{
    Attributes& attributes = player.attributes;
    switch (data.subType) {
    case kPotion:
        Get<CombatRules>().Hurt(player, -data.hp);
        attributes[RoleAttr::Mp] += std::min(data.mp, attributes[RoleAttr::MaxMp] - attributes[RoleAttr::Mp]);
        return true;
    case kScroll:
        m_world.Put(player, m_world.FindFreePlace(data.keyName == kTownScroll ? player.home : RollPlace(*player.map)));
        return true;
    case kElixir:
        return Get<BuffRules>().Add(player, data.buffId1, player.guid);
    default:
        return false;
    }
}

Place UseRules::RollPlace(WorldMap& map)
{
    constexpr int kTries = 100;
    const Area bounds = map.GetBounds();
    Cell cell;
    for (int tries = 0; tries < kTries && (tries == 0 || map.IsBlocked(cell)); ++tries)
        cell = {m_world.Roll(0, bounds.width - 1), m_world.Roll(0, bounds.height - 1)};
    return {&map, cell};
}

}  // namespace Practice
