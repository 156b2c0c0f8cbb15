/*
 * Keeps one entry per stall owner in m_stalls and moves it through three stages: OnReady adds it
 * closed, OnStall fills it with a name and priced goods and opens it, and Close erases it. An
 * entry lists goods by item GUID and price, so OnQuery and OnBuy look up the live item in the
 * owner's inventory each time. OnBuy makes its refusals first and then moves coins and items in
 * one go. The "stall" command builds the same messages as a client and passes them to the same
 * handlers, so the rules hold there too.
 */
#include "tools/PracticeServer/Market/StallRules.h"

#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/MapConfig.h"
#include "GameData/Tables/RegionConfig.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/CombatRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <charconv>
#include <utility>

namespace Practice {

namespace {

// The whole word must be a decimal number: "12a" stops at the "a" and is refused, as are an empty
// word and a value beyond 64 bits. A leading minus is accepted, so callers must deal with negative
// values.
int64_t Number(const std::string& text)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("not a number: " + text);
    return value;
}

uint8_t CurrencyNamed(const std::string& word)
{
    if (word == "gold")
        return Proto::StallPriceType::kGold;
    if (word == "ingots")
        return Proto::StallPriceType::kIngot;
    throw std::runtime_error("prices are in gold or ingots, not " + word);
}

}  // namespace

StallRules::StallRules(PracticeServer& server) : WorldRules(server)
{
    On(&StallRules::OnReady);
    On(&StallRules::OnStall);
    On(&StallRules::OnArrange);
    On(&StallRules::OnQuery);
    On(&StallRules::OnBuy);
    On(&StallRules::OnClose);
    // The handler hears of every kind of fighter that dies; the cast lets only players through,
    // and Close does nothing for one without a stall.
    Get<CombatRules>().onDied.Add([this](Fighter& fighter) {
        if (auto* player = dynamic_cast<Player*>(&fighter))
            Close(*player);
    });

    // What another player does at a stall, as if its client had asked:
    // "stall WHO open NAME ITEM_ID PRICE [gold|ingots] [ITEM_ID PRICE gold|ingots...]",
    // "stall WHO buy OWNER ITEM_ID COUNT", "stall WHO close". Answers whether WHO keeps an open stall.
    server.AddCommand("stall", [this](PracticeServer::Arguments words) {
        if (words.size() < 2)
            throw std::runtime_error("usage: stall WHO open|buy|close [VALUE...]");
        // Names are converted to GBK before the lookup. An unknown name and a role that is not in
        // the world end in the same error.
        const auto find = [this](const std::string& name) -> Player& {
            const Role* role = m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(name));
            Player* player = role ? m_world.Find<Player>(role->Guid()) : nullptr;
            if (!player)
                throw std::runtime_error(name + " is not in the world");
            return *player;
        };
        Player& player = find(words[0]);
        const std::string& action = words[1];
        // Finds the first stack in the package with this item id, skipping items held elsewhere.
        // Naming one id twice in an "open" therefore yields the same stack twice, which OnStall
        // refuses as a duplicate.
        const auto firstOf = [](const Player& owner, int64_t id) -> const Item* {
            for (const Item& item : owner.items.All()) {
                if (item.id == id && owner.items.IsInPackage(item.site))
                    return &item;
            }
            return nullptr;
        };
        if (action == "open" && words.size() >= 5) {
            // OnStall accepts only an owner whose entry OnReady has made, so both steps run here.
            // If OnReady refuses, OnStall refuses as well, and the command answers "closed".
            OnReady(player, MakeMessage<Proto::TradeStallReady>());
            auto message = MakeMessage<Proto::TradeStall>();
            Proto::TradeStall& request = message;
            request.stallName = StringHelper::convertUTF8ToGBK(words[2]);
            // Each item takes three words, and only the last may omit its currency: with "7 50" at
            // the end, at + 2 is past the words and gold is taken. Left out earlier, the next
            // item's id would be read as a currency and refused.
            for (size_t at = 3; at + 1 < words.size() && request.itemCount < kSlots; at += 3) {
                const Item* item = firstOf(player, Number(words[at]));
                if (!item)
                    throw std::runtime_error(words[0] + " carries no " + words[at]);
                request.itemGuids[request.itemCount] = item->guid;
                // A negative price wraps to a huge unsigned value, -1 becoming 2^64 - 1, which
                // OnStall then refuses as above kMaxPrice.
                request.prices[request.itemCount] = static_cast<uint64_t>(Number(words[at + 1]));
                request.priceTypes[request.itemCount] =
                    at + 2 < words.size() ? CurrencyNamed(words[at + 2]) : Proto::StallPriceType::kGold;
                ++request.itemCount;
            }
            OnStall(player, request);
        } else if (action == "buy" && words.size() == 5) {
            Player& owner = find(words[2]);
            const Item* item = firstOf(owner, Number(words[3]));
            auto request = MakeMessage<Proto::TradeStallBuy>();
            request.playerId = owner.guid;
            // An item that the owner does not carry is sent as GUID 0, so that the refusal comes
            // from OnBuy and reaches the buyer as it would in play.
            request.itemGuid = item ? item->guid : 0;
            request.count = static_cast<uint16_t>(Number(words[4]));
            OnBuy(player, request);
        } else if (action == "close") {
            Close(player);
        } else {
            throw std::runtime_error("no stall action " + action);
        }
        // The answer is read from the state after the action, since the handlers tell refusals to
        // the player and return nothing. After "buy" it still speaks of the buyer's own stall, not
        // of the purchase.
        const Stall* stall = StallOf(player.guid);
        return std::string(stall && stall->open ? "open" : "closed");
    });
}

void StallRules::OnLeave(Role& role)
{
    Close(World::PlayerOf(role));
}

bool StallRules::InStallRegion(const std::string& mapKey, int x, int y)
{
    for (const DATA::RegionCommon* region : AllRows<DATA::StallRegionConfig>()) {
        // Both edges count, so a region with left 100 and width 20 takes x from 100 to 120, which
        // is 21 columns.
        if (region->keyName == mapKey && x >= region->left && x <= region->left + region->width && y >= region->top &&
            y <= region->top + region->height)
            return true;
    }
    return false;
}

std::string StallRules::WhereStallsAre()
{
    // Regions whose map has no row are passed over. The middle is rounded down: left 100 and width
    // 25 give 112. The general sentence is used when no region has a known map.
    for (const DATA::RegionCommon* region : AllRows<DATA::StallRegionConfig>()) {
        if (const DATA::Map* map = FindRowByKey<DATA::MapConfig>(region->keyName))
            return Format("Stalls may only be set up in the market square of %s, around %d,%d.", map->name,
                          region->left + region->width / 2, region->top + region->height / 2);
    }
    return kWhereStallsAre;
}

// An entry that is still being set up is returned too, so callers must check open. The pointer
// holds until Close erases that entry; adding other stalls does not move it.
const StallRules::Stall* StallRules::StallOf(uint64_t player) const
{
    const auto found = m_stalls.find(player);
    return found != m_stalls.end() ? &found->second : nullptr;
}

RoleExtAttr StallRules::CurrencyOf(uint8_t priceType)
{
    return priceType == Proto::StallPriceType::kIngot ? RoleExtAttr::Ingot : RoleExtAttr::Gold;
}

void StallRules::OnReady(Player& player, const Proto::TradeStallReady&)
{
    // Without this return, a repeated request would reach the assignment below and replace an open
    // stall with an empty, closed one.
    if (m_stalls.contains(player.guid))
        return;
    if (!player.IsAlive())
        return m_world.TellInBox(player, "The dead keep no stall.");
    // The package, whose button asks, covers the lines of system messages: a box stands in front of it.
    if (!InStallRegion(player.map->GetKey(), player.cell.x, player.cell.y))
        return m_world.TellInBox(player, WhereStallsAre());
    m_stalls[player.guid] = {};
    auto notice = MakeMessage<Proto::TradeStallReadyNtf>();
    notice.playerId = player.guid;
    m_world.Tell(player, notice);
}

void StallRules::OnStall(Player& player, const Proto::TradeStall& request)
{
    const auto found = m_stalls.find(player.guid);
    if (found == m_stalls.end() || found->second.open)
        return m_world.TellInBox(player, "Ask for a stall from your package first.");
    const std::string name(request.stallName.View());
    if (name.empty())
        return m_world.TellInBox(player, "Give your stall a name.");
    // A count above kSlots is cut to it, and the entries beyond are ignored without a message.
    const size_t count = std::min<size_t>(request.itemCount, kSlots);
    if (count == 0)
        return m_world.TellInBox(player, "Put at least one item on the stall.");
    // The goods are gathered in a local list, so a refusal at any item leaves the entry closed and
    // unchanged, and the player can send a corrected list without asking for a place again.
    std::vector<Goods> goods;
    for (size_t index = 0; index < count; ++index) {
        const Item* item = std::as_const(player.items).Find(request.itemGuids[index]);
        if (Get<ItemRules>().RefusesUnknown(player, item))
            return;
        if (!item || !player.items.IsInPackage(item->site))
            return m_world.TellInBox(player, "One of those items cannot be sold.");
        if (Get<ItemRules>().RefusesToChangeHands(player, item))
            return;
        // OnBuy finds goods by GUID and takes the first match, so a second entry for the same item
        // could never be reached at its own price.
        if (std::ranges::find(goods, item->guid, &Goods::item) != goods.end())
            return m_world.TellInBox(player, "An item can be on the stall only once.");
        // CurrencyOf reads whatever is not ingots as gold; this check keeps an unknown type from
        // being sold for gold.
        if (!Proto::StallPriceType::IsValid(request.priceTypes[index]))
            return m_world.TellInBox(player, "Prices are in gold or ingots.");
        // Totals stay far inside 64 bits: a price of 32 bits times a count of 16.
        if (request.prices[index] > kMaxPrice)
            return m_world.TellInBox(player, "That price is too high.");
        goods.push_back({item->guid, request.priceTypes[index], request.prices[index]});
    }
    Stall& stall = found->second;
    stall.open = true;
    stall.name = name;
    stall.goods = std::move(goods);
    // The name is mirrored on the player, and Close clears it; the two must change together.
    player.stallName = name;
    auto notice = MakeMessage<Proto::TradeStallNtf>();
    notice.playerId = player.guid;
    notice.stallName = name;
    m_world.Broadcast(player, notice);
}

// Prunes the list of an open stall and sends the name back to the owner alone, whereas OnStall
// announces it around him. The stall stays open even if no goods remain.
void StallRules::OnArrange(Player& player, const Proto::TradeStallArrange&)
{
    const auto found = m_stalls.find(player.guid);
    if (found == m_stalls.end() || !found->second.open)
        return;
    // What sold out or left the package is off the stall.
    std::erase_if(found->second.goods,
                  [&](const Goods& goods) { return !std::as_const(player.items).Find(goods.item); });
    auto notice = MakeMessage<Proto::TradeStallNtf>();
    notice.playerId = player.guid;
    notice.stallName = found->second.name;
    m_world.Tell(player, notice);
}

void StallRules::OnQuery(Player& player, const Proto::TradeStallQuery& request)
{
    Player* owner = m_world.Find<Player>(request.playerId);
    const Stall* stall = owner ? StallOf(owner->guid) : nullptr;
    // A missing owner leaves stall null, so the test stops before it dereferences owner.
    if (!stall || !stall->open || !AreNear(player, *owner))
        return m_world.TellInBox(player, "There is no stall here.");
    auto message = MakeMessage<Proto::TradeStallQueryNtf>();
    Proto::TradeStallQueryNtf& notice = message;
    notice.playerId = owner->guid;
    notice.stallName = stall->name;
    for (const Goods& goods : stall->goods) {
        const Item* item = std::as_const(owner->items).Find(goods.item);
        if (!item || notice.itemCount >= kSlots)
            continue;
        // The index is taken before Append is handed the count, so price, type and item share one
        // position. Skipped goods leave no gap: if the second of three is gone, the third goes to
        // index 1.
        const uint16_t index = notice.itemCount;
        notice.prices[index] = goods.price;
        notice.priceTypes[index] = goods.priceType;
        ItemRules::Describe(*item, owner->guid, *notice.items.Append(notice.itemCount));
    }
    m_world.Tell(player, notice);
}

void StallRules::OnBuy(Player& player, const Proto::TradeStallBuy& request)
{
    Player* owner = m_world.Find<Player>(request.playerId);
    auto found = owner ? m_stalls.find(owner->guid) : m_stalls.end();
    // For an absent owner, found is the end iterator, and the first test ends the condition before
    // *owner is read. The same refusal covers a closed stall, one's own stall and one too far
    // away.
    if (found == m_stalls.end() || !found->second.open || owner == &player || !AreNear(player, *owner))
        return m_world.TellInBox(player, "There is no stall here.");
    Stall& stall = found->second;
    const auto goods = std::ranges::find(stall.goods, request.itemGuid, &Goods::item);
    // Goods taken off the list and goods that the owner no longer holds both leave item null, and
    // the buyer is told the same for either.
    const Item* item = goods != stall.goods.end() ? std::as_const(owner->items).Find(request.itemGuid) : nullptr;
    if (!item)
        return m_world.TellInBox(player, "That item has sold out.");
    if (Get<ItemRules>().RefusesUnknown(player, item))
        return;
    if (request.count == 0)
        return m_world.TellInBox(player, "Buy at least one.");
    if (request.count > item->count)
        return m_world.TellInBox(player, "The stall has fewer than that.");
    const RoleExtAttr currency = CurrencyOf(goods->priceType);
    const auto total = static_cast<int64_t>(goods->price * request.count);
    if (player.GetWealth(currency) < total)
        return m_world.TellInBox(player, currency == RoleExtAttr::Ingot ? "You do not have enough ingots."
                                                                        : "You do not carry that much gold.");
    const DATA::Item* data = FindRow<DATA::ItemConfig>(item->id);
    Item bought = *item;
    bought.count = request.count;
    // Room is measured for the bought portion, not the seller's whole stack. A stack size below 1
    // in the table counts as 1.
    if (!data || player.items.GetRoomFor(bought, std::max<int>(data->stack, 1)) < request.count)
        return m_world.TellInBox(player, ItemRules::kPackageFull);

    AttributeRules& numbers = Get<AttributeRules>();
    ItemRules& items = Get<ItemRules>();
    // These are copied now because Consume changes the stack that item points to, and erasing the
    // goods invalidates their iterator, while the notice below still needs the values.
    const uint16_t id = item->id;
    const uint8_t priceType = goods->priceType;
    const uint64_t price = goods->price;
    // No refusal may come after this point: the coins move first, and nothing below would give
    // them back.
    numbers.AddWealth(player, currency, -total);
    numbers.AddWealth(*owner, currency, total);
    // A whole stack keeps its GUID; part of one becomes a stack of its own.
    const bool whole = request.count == item->count;
    // Buying 3 of 10 makes a new stack of 3 that takes over the binding and durability of the old
    // one. They must be read before Consume touches the seller's stack.
    if (!whole) {
        const Item& held = *item;
        bought = items.Make(*data, request.count);
        bought.bound = held.bound;
        bought.durability = held.durability;
    }
    // The seller's stack is reduced before the buyer receives his, so a whole stack, which keeps
    // its GUID, is not held by both at once.
    items.Consume(*owner, owner->items.Change(*item), request.count);
    items.Receive(player, bought);
    // After a partial sale the goods stay listed at the same price, and the next query shows what
    // is left of the stack.
    if (whole)
        stall.goods.erase(goods);

    auto notice = MakeMessage<Proto::TradeStallBuyNtf>();
    notice.buyerId = player.guid;
    notice.sellerId = owner->guid;
    notice.itemGuid = request.itemGuid;
    notice.itemId = id;
    notice.count = request.count;
    notice.priceType = priceType;
    notice.price = static_cast<int64_t>(price);
    m_world.Tell(player, notice);
    m_world.Tell(*owner, notice);
    // The seller's client tells him of the sale; the buyer hears what he bought as from a merchant.
    Get<ChatRules>().TellSystemLine(player, "You buy " + ItemRules::NameOf(id, request.count) + " for " +
                                                AttributeRules::Amount(currency, total) + ".");
}

// Does nothing without an entry, so death, leaving and a client's request may each call it in any
// order. Only an open stall was announced to others, so only its end is broadcast; a set-up that
// was never opened is ended with a notice to the owner alone.
void StallRules::Close(Player& player)
{
    const auto found = m_stalls.find(player.guid);
    if (found == m_stalls.end())
        return;
    const bool wasOpen = found->second.open;
    m_stalls.erase(found);
    player.stallName.clear();
    auto notice = MakeMessage<Proto::TradeStallCloseNtf>();
    notice.playerId = player.guid;
    if (wasOpen && player.map)
        m_world.Broadcast(player, notice);
    else
        m_world.Tell(player, notice);
}

bool StallRules::AreNear(const Player& one, const Player& other) const
{
    // Checking one.map for null is enough, since the other map must equal it. Both players must be
    // alive, and a distance of exactly kMaxDistance still counts as near.
    return one.map && one.map == other.map && one.IsAlive() && other.IsAlive() &&
           Distance(one.cell, other.cell) <= kMaxDistance;
}

}  // namespace Practice
