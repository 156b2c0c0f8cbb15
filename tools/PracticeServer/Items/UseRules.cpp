/*
 * Turns a request to use a carried item into its effect. OnApply looks the item up, refuses the
 * dead, and then splits by table type: equipment goes to ItemRules to be worn, while a consumable
 * goes through TakeEffect and is used up only if that reports success. Listeners on onUsed hear of
 * a consumable after it is spent, never of equipment.
 */
#include "tools/PracticeServer/Items/UseRules.h"

#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "tools/PracticeServer/Items/Inventory.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/World/BuffRules.h"
#include "tools/PracticeServer/World/CombatRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <utility>

namespace Practice {

namespace {

enum ItemType : uint8_t { kEquipment = 1, kConsumable = 2 };
// Read against subType for consumables only; for equipment the same field says where it is worn.
enum ConsumableType : uint8_t { kPotion = 1, kScroll = 2, kElixir = 3 };

/// Every other scroll leads anywhere on the same map.
constexpr std::string_view kTownScroll = "town_scroll";

}  // namespace

UseRules::UseRules(PracticeServer& server) : WorldRules(server)
{
    On(&UseRules::OnApply);
}

void UseRules::OnApply(Avatar& avatar, const Proto::ItemApply& request)
{
    const Item* item = std::as_const(avatar.items).Find(request.itemGuid);
    if (Get<ItemRules>().RefusesUnknown(avatar, item))
        return;
    const DATA::Item* data = item ? FindRow<DATA::ItemConfig>(item->id) : nullptr;
    // A missing item leaves data null, so the site is read only from an item that was found.
    if (!data || !Site::IsCarried(item->site))
        return;
    if (!avatar.IsAlive()) {
        m_world.TellError(avatar, "The dead cannot use items.");
        return;
    }

    if (data->type == kEquipment) {
        Get<ItemRules>().Move(avatar, *item, WornSiteOf(avatar, *data));
    } else if (data->type == kConsumable && TakeEffect(avatar, *data)) {
        // The effect comes first, so a consumable that does nothing is not spent and the player
        // gets the error below instead.
        Get<ItemRules>().Consume(avatar, avatar.items.Change(*item));
        onUsed(avatar, data->id);
    } else {
        m_world.TellError(avatar, "That cannot be used.");
    }
}

uint16_t UseRules::WornSiteOf(const Avatar& avatar, const DATA::Item& data)
{
    // A second ring goes on the other hand while that is free, rather than taking the first one's place.
    const bool firstTaken = data.subType == Site::kRing && avatar.items.GetIdAt(Site::kRing) != 0;
    return firstTaken && avatar.items.GetIdAt(Site::kSecondRing) == 0 ? Site::kSecondRing
                                                                      : Site::OfSubType(data.subType);
}

bool UseRules::TakeEffect(Avatar& avatar, const DATA::Item& data)
{
    Attributes& attributes = avatar.attributes;
    switch (data.subType) {
    case kPotion:
        // Healing is a hurt of negative size: a potion with 50 hp passes -50.
        Get<CombatRules>().Hurt(avatar, -data.hp);
        // Capped at what is missing: with 80 of 100 mana, a potion of 50 adds 20.
        attributes[RoleAttr::Mp] += std::min(data.mp, attributes[RoleAttr::MaxMp] - attributes[RoleAttr::Mp]);
        avatar.MarkRow();
        return true;
    case kScroll:
        // Only players have the owner whose home is read below; for others, false keeps the
        // scroll.
        if (avatar.GetKind() != Kind::Player)
            return false;
        m_world.Put(avatar,
                    m_world.FindFreePlace(data.keyName == kTownScroll ? avatar.owner->home : RollPlace(*avatar.map)));
        return true;
    case kElixir:
        return Get<BuffRules>().Add(avatar, data.buffId1, avatar.guid);
    default:
        return false;
    }
}

Place UseRules::RollPlace(WorldMap& map)
{
    constexpr int kTries = 100;
    const Area bounds = map.GetBounds();
    Cell cell;
    // The first pass rolls without testing, as no cell is chosen yet. After 100 blocked rolls the
    // last cell is returned anyway, and the caller's FindFreePlace takes it from there.
    for (int tries = 0; tries < kTries && (tries == 0 || map.IsBlocked(cell)); ++tries)
        cell = {m_world.Roll(0, bounds.width - 1), m_world.Roll(0, bounds.height - 1)};
    return {&map, cell};
}

}  // namespace Practice
