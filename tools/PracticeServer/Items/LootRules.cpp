/*
 * Puts items and gold on the ground and lets players take them up again. Kills and the two drop
 * requests all end in Drop, which keeps each thing in m_lying under its GUID and puts it into the
 * world on a free cell. It leaves through Remove, either when OnTick finds its time over or when
 * OnPickUp has handed it to a player. The GroundItem lives in m_lying while the world refers to
 * it, so both must be changed together.
 */
#include "tools/PracticeServer/Items/LootRules.h"

#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/MonsterConfig.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "tools/PracticeServer/Character/LockRules.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Quests/QuestJournal.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/CombatRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <utility>

namespace Practice {

namespace {

constexpr int kGoldChance = 50;
constexpr int kMinGoldPerLevel = 3;
constexpr int kMaxGoldPerLevel = 12;
// A pile is an item whose count has 16 bits, so this is the most that one can hold.
constexpr int kMaxGoldPile = std::numeric_limits<uint16_t>::max();

/// Whether a quest's goal asks for the item.
bool IsAskedFor(const TakenQuest& quest, uint16_t itemId)
{
    return std::ranges::any_of(quest.goals,
                               [&](const Goal& goal) { return goal.CountsItems() && goal.ids.contains(itemId); });
}

/// An item that a quest asks for is of use only to one who is still gathering it for a quest under way.
bool FallsFor(const Player& player, uint16_t itemId)
{
    const auto& templates = QuestJournal::Templates();
    // Asks all quest templates, not just those the player has taken. An item that no quest gathers
    // falls for everyone.
    const bool quests =
        std::ranges::any_of(templates, [&](const auto& entry) { return IsAskedFor(TakenQuest(entry.second), itemId); });
    if (!quests)
        return true;
    const int carried = player.items.CountCarried(itemId);
    // Falls while some goal is still short: with 4 of 5 carried it falls, with 5 it does not,
    // unless another quest under way asks for more.
    return std::ranges::any_of(QuestJournal::Of(player).taken, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.goals, [&](const Goal& goal) {
            return goal.CountsItems() && goal.ids.contains(itemId) && carried < goal.total;
        });
    });
}

}  // namespace

LootRules::LootRules(PracticeServer& server) : WorldRules(server)
{
    On(&LootRules::OnPickUp);
    On(&LootRules::OnDrop);
    On(&LootRules::OnDropGold);
    Get<CombatRules>().onKilled.Add(std::bind_front(&LootRules::DropLoot, this));
}

void LootRules::OnTick(uint32_t)
{
    for (auto next = m_lying.begin(); next != m_lying.end();) {
        // The iterator moves on before Remove erases the entry that it came from.
        if (GroundItem& lying = (next++)->second; lying.life.IsOver())
            Remove(lying);
    }
}

const GroundItem& LootRules::Drop(const Item& item, const Place& place)
{
    // Cells already covered on this map. They are gathered before the new entry is made below, so
    // that it does not count among them.
    std::set<Cell> taken;
    for (const auto& [guid, other] : m_lying) {
        if (other.map == place.map)
            taken.insert(other.cell);
    }

    GroundItem& lying = m_lying[item.guid];
    lying.guid = item.guid;
    lying.templateId = item.id;
    lying.item = item;
    if (item.id == GroundItem::kGoldId)
        lying.name = std::to_string(item.count) + " Gold";
    lying.life.Start(kLifeMs);
    // True only while the item is being put into the world, so what is read then shows it falling
    // and what is read later shows it lying.
    lying.falling = true;
    m_world.Put(lying, {place.map, place.map->FindFreeCell(place.cell, taken)});
    lying.falling = false;
    return lying;
}

const GroundItem& LootRules::DropGold(uint16_t amount, const Place& place)
{
    // Gold gets a GUID like any item, since m_lying is keyed by it and two piles must not share an
    // entry.
    return Drop({.guid = m_world.MakeGuid(Kind::Item), .id = GroundItem::kGoldId, .count = amount}, place);
}

void LootRules::DropLoot(const Player& killer, const Monster& monster)
{
    const DATA::Monster* data = FindRow<DATA::MonsterConfig>(monster.templateId);
    if (!data)
        return;
    // The item always falls where it is of use, so that quests and scenarios can count on it.
    const DATA::Item* item = FindRowByKey<DATA::ItemConfig>(data->drop);
    if (item && FallsFor(killer, static_cast<uint16_t>(item->id)))
        Drop(Get<ItemRules>().Make(*item), PlaceOf(monster));
    if (m_world.Chance(kGoldChance)) {
        // A monster of level 10 and a roll of 7 give 70 gold. The clamp keeps the pile at 1 or
        // more and within the 16 bits it is cast to.
        const int gold = data->level * m_world.Roll(kMinGoldPerLevel, kMaxGoldPerLevel);
        DropGold(static_cast<uint16_t>(std::clamp(gold, 1, kMaxGoldPile)), PlaceOf(monster));
    }
}

void LootRules::OnPickUp(Player& player, const Proto::ItemPickUp&)
{
    // The request's content is not used: what is taken is the first thing found on the player's
    // own cell, one for each request.
    const std::vector<GroundItem*> underfoot = m_world.Around<GroundItem>(PlaceOf(player), 0);
    if (underfoot.empty() || !player.IsAlive())
        return;
    // A copy, because Remove destroys the ground item while the message and onPickedUp still need
    // it.
    const Item item = underfoot.front()->item;
    const bool taken = item.id == GroundItem::kGoldId
                           ? Get<AttributeRules>().AddWealth(player, RoleExtAttr::Gold, item.count)
                           : Get<ItemRules>().Receive(player, item);
    if (!taken) {
        m_world.TellError(player, ItemRules::kPackageFull);
        return;
    }
    // Only after the player has it, so an item that finds no room stays on the ground.
    Remove(*underfoot.front());
    const std::string what =
        item.id == GroundItem::kGoldId ? std::to_string(item.count) + " gold" : ItemRules::NameOf(item.id, item.count);
    Get<ChatRules>().TellSystemLine(player, "You pick up " + what + ".");
    onPickedUp(player, item);
}

void LootRules::OnDrop(Player& player, const Proto::ItemDrop& request)
{
    const Item* held = std::as_const(player.items).Find(request.itemGuid);
    if (Get<ItemRules>().RefusesUnknown(player, held))
        return;
    const DATA::Item* data = held ? FindRow<DATA::ItemConfig>(held->id) : nullptr;
    if (!data || !Site::IsCarried(held->site) || Get<LockRules>().RefusesWhileLocked(player))
        return;
    if (!data->dropable) {
        m_world.TellError(player, "That cannot be thrown away.");
        return;
    }
    const Item item = *held;
    // Takes the whole stack out of the package before it is laid down, so it is never in both
    // places. Consume destroys `held`, hence the copy above.
    Get<ItemRules>().Consume(player, player.items.Change(*held), item.count);
    // A bound item is destroyed without reaching the ground, where another player could pick it
    // up.
    if (!item.bound)
        Drop(item, PlaceOf(player));
}

void LootRules::OnDropGold(Player& player, const Proto::GoldDrop& request)
{
    // The range is tested first, so AddWealth is reached only with an amount that fits a pile. It
    // takes the gold as part of the condition, and the pile is made only if that worked.
    if (request.gold <= 0 || request.gold > kMaxGoldPile ||
        !Get<AttributeRules>().AddWealth(player, RoleExtAttr::Gold, -request.gold)) {
        m_world.TellError(player, "You cannot drop that much gold.");
        return;
    }
    DropGold(static_cast<uint16_t>(request.gold), PlaceOf(player));
}

void LootRules::Remove(GroundItem& lying)
{
    // Copied because `lying` is itself part of the entry that is erased. The world lets go of it
    // first, while it still exists.
    const uint64_t guid = lying.guid;
    m_world.Remove(lying);
    m_lying.erase(guid);
}

}  // namespace Practice
