/*
 * Runs a market where players leave orders for each other. A sell order holds the item itself, and
 * a buy order has its coins set aside in m_escrow, so either can be filled while its owner is
 * away. The handlers check a request in full and refuse it with a message before they move coins
 * or items. What is owed to an order's owner goes through Deliver into m_waiting, which is emptied
 * into purse and package at once if the owner is in the world, and otherwise by OnEnter. The kept
 * lists are read through * and -> and altered through Change().
 */
#include "tools/PracticeServer/Market/MarketRules.h"

#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/MarketMessages.h"
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Quests/TalkRules.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/Tables.h"

#include <ctime>
#include <utility>

namespace Practice {

namespace {

using Proto::MarketCurrency;
using Proto::MarketOrder;

/// Where an item's kind stands on the dealer's tree, by the item table's type and sub-type (see the comments of
/// `DB/item.xml`). The sub-type of equipment is its kind, and but for clothes where it is worn.
struct KindOnTree {
    uint8_t type;
    uint8_t subType;
    uint16_t category;
    uint16_t subcategory;  // the place on the category's list, from 1
};

constexpr uint8_t kEquipmentType = 1;
constexpr uint8_t kConsumableType = 2;
constexpr uint8_t kMaterialType = 3;
constexpr uint8_t kSmithsType = 4;
constexpr uint8_t kPillType = 5;

// CategoryOf searches this by type and sub-type together, and the first match decides. Type 4 with
// sub-type 12 lands in place 2 of the materials, while sub-types 10, 21, 3, 13 and 17 share place
// 4. A pair without a row falls to the sundries, so a new kind of item needs a row here to be
// listed elsewhere.
constexpr KindOnTree kKinds[] = {
    {kEquipmentType, Site::kWeapon, MarketOrder::kEquipment, 1},          // weapons
    {kEquipmentType, Site::kClothesSubType, MarketOrder::kEquipment, 2},  // armour
    {kEquipmentType, Site::kHelmet, MarketOrder::kEquipment, 3},          // helmets
    {kEquipmentType, Site::kRing, MarketOrder::kEquipment, 6},            // rings
    {kConsumableType, 1, MarketOrder::kMedicine, 1},                      // restores health and mana: plain potions
    {kConsumableType, 2, MarketOrder::kFunctional, 2},                    // moves its user: teleports
    {kConsumableType, 3, MarketOrder::kMedicine, 3},                      // gives a buff: other potions
    {kMaterialType, 1, MarketOrder::kMaterials, 5},                       // other materials
    {kMaterialType, 3, MarketOrder::kMaterials, 3},                       // ores
    {kSmithsType, 10, MarketOrder::kMaterials, 4},                        // refine stones: refining
    {kSmithsType, 21, MarketOrder::kMaterials, 4},                        // luck stones
    {kSmithsType, 3, MarketOrder::kMaterials, 4},                         // identification scrolls
    {kSmithsType, 13, MarketOrder::kMaterials, 4},                        // transfer stones
    {kSmithsType, 17, MarketOrder::kMaterials, 4},                        // mount scrolls
    {kSmithsType, 12, MarketOrder::kMaterials, 2},                        // change essences: essences
    {kPillType, 1, MarketOrder::kMedicine, 3},                            // the mount's pill: other potions
};

/// The category and subcategory under which the dealer's tree lists the item. What the tree names no kind for (mounts,
/// mounts still to identify, quest items) stands among the sundries.
std::pair<uint16_t, uint16_t> CategoryOf(uint16_t itemId)
{
    const DATA::Item* item = FindRow<DATA::ItemConfig>(itemId);
    if (!item)
        return {0, 0};
    for (const KindOnTree& kind : kKinds) {
        if (kind.type == item->type && kind.subType == item->subType)
            return {kind.category, kind.subcategory};
    }
    // Place 0 matches no numbered subcategory, so these items show when the sundries are asked for
    // as a whole.
    return {MarketOrder::kSundries, 0};
}

/// Whether the tree's entry lists the order. The dealer opens on the first entry, Ingots, and its All keeps the entry
/// shown: that entry lists every order, in gold or ingots, so that the first page and All show what is up. The others
/// list the items of their kind.
bool ListedUnder(uint16_t category, uint16_t subcategory, uint16_t itemId)
{
    if (category == MarketOrder::kEveryCategory || category == MarketOrder::kIngotCategory)
        return true;
    const auto [itsCategory, itsSubcategory] = CategoryOf(itemId);
    // A requested subcategory of 0 means the whole category. A helmet stands at place 3 of the
    // equipment: it is listed for subcategories 0 and 3, and not for 1.
    return itsCategory == category && (subcategory == 0 || itsSubcategory == subcategory);
}

// Empty for an item without a row. The searches compare this text as GBK, so words typed in UTF-8
// have to be converted first.
std::string NameOf(uint16_t itemId)
{
    const DATA::Item* item = FindRow<DATA::ItemConfig>(itemId);
    return item ? std::string(TextOf(item->name)) : std::string();
}

/// Why a bound item stays off the market, named as the trade and the stall name it.
std::string BoundRefusal(uint16_t itemId)
{
    return NameOf(itemId) + " is bound to you and cannot be sold on the market.";
}

/// How a buy order names its item: by the key that the client's tables find it by.
std::string KeyNameOf(uint16_t itemId)
{
    const DATA::Item* item = FindRow<DATA::ItemConfig>(itemId);
    return item ? std::string(TextOf(item->keyName)) : std::string();
}

/// Whether the item table lets the item be sold at the market: it may pass to another player, and go to auction.
bool Dealt(const DATA::Item& item)
{
    return item.canAuction && ItemRules::MayChangeHands(item);
}

// This overload and the next let Matching treat both kinds of order alike, though one holds a
// whole item and the other just an id.
uint16_t ItemIdOf(const MarketRules::SellOrder& order)
{
    return order.item.id;
}

uint16_t ItemIdOf(const MarketRules::BuyOrder& order)
{
    return order.itemId;
}

// The system clock rather than the server's tick, so the time still means something after a
// restart.
uint32_t PostedNow()
{
    return static_cast<uint32_t>(std::time(nullptr));
}

}  // namespace

MarketRules::MarketRules(PracticeServer& server) : WorldRules(server), m_kept(KeepTables(server.GetStore()))
{
    On(&MarketRules::OnSell);
    On(&MarketRules::OnBuy);
    On(&MarketRules::OnSellList);
    On(&MarketRules::OnBuyList);
    On(&MarketRules::OnMine);
    On(&MarketRules::OnMarketBuy);
    On(&MarketRules::OnMarketSell);
    On(&MarketRules::OnCancel);
    // The lambda keeps a pointer to these rules, so they have to outlive the option; the same
    // holds for the command below.
    Get<TalkRules>().AddOption("merchant", "market", "Show me the consignment market",
                               [this](Player& player, const Entity&) {
                                   auto form = MakeMessage<Proto::ShowFormNtf>();
                                   form.formName = Gbk("交易行表单");
                                   m_world.Tell(player, form);
                               });

    // What another player does at the market, as if its client had asked: "market WHO sell ITEM_ID PRICE",
    // "market WHO buy WORDS LOTS" (the first sell order whose item's name holds the words), "market WHO fill WORDS"
    // (sells from its package into the first buy order whose item's name holds the words), "market WHO cancel"
    // (its first order). Answers the orders held. "market WHO orders" only answers how many orders are its own.
    server.AddCommand("market", [this](PracticeServer::Arguments words) {
        // Handled ahead of the check that the player is in the world, so that the orders of a role
        // that is away can be counted too.
        if (words.size() == 2 && words[1] == "orders") {
            const Role* role = m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(words[0]));
            if (!role)
                throw std::runtime_error("no such role");
            return std::to_string(OrdersOf(role->Guid()));
        }
        const bool shortForm = words.size() == 2 && words[1] == "cancel";
        // Four words are let through whatever the action is, three for fill and two for cancel. An
        // unknown action with four words is therefore caught by the last branch below, not here.
        if (words.size() != 4 && !shortForm && !(words.size() == 3 && words[1] == "fill"))
            throw std::runtime_error("usage: market WHO sell ITEM_ID PRICE | market WHO buy WORDS LOTS | market WHO "
                                     "fill WORDS | market WHO cancel");
        const Role* role = m_server.GetAccounts().FindRole(StringHelper::convertUTF8ToGBK(words[0]));
        Player* player = role ? m_world.Find<Player>(role->Guid()) : nullptr;
        if (!player)
            throw std::runtime_error(words[0] + " is not in the world");
        // The guid of the first matching item in the package, or 0 if there is none. Items outside
        // the package are passed over, since Sell and OnMarketSell refuse them.
        const auto carried = [&](uint16_t id) -> uint64_t {
            const auto item = std::ranges::find_if(player->items.All(), [&](const Item& each) {
                return each.id == id && player->items.IsInPackage(each.site);
            });
            return item != player->items.All().end() ? item->guid : 0;
        };
        if (words[1] == "sell") {
            auto request = MakeMessage<Proto::DelegateSellCmd>();
            request.itemGuid = carried(static_cast<uint16_t>(StringHelper::stringToInt(words[2])));
            request.price = StringHelper::stringToUint(words[3]);
            request.unit = MarketOrder::kLot;
            // Sell hands its refusal back, so the command can fail with it. The other actions call
            // handlers that tell the player in a box, so after a refusal there the command still
            // answers with the number of orders.
            if (const std::string refusal = Sell(*player, request); !refusal.empty())
                throw std::runtime_error(refusal);
        } else if (words[1] == "buy") {
            const std::string wanted = StringHelper::convertUTF8ToGBK(words[2]);
            // New orders are added at the end, so the first match is the oldest one.
            const auto order = std::ranges::find_if(*m_sell, [&](const SellOrder& each) {
                return GbkFind(NameOf(each.item.id), wanted) != std::string::npos;
            });
            if (order == (*m_sell).end())
                throw std::runtime_error("no order for " + words[2]);
            auto request = MakeMessage<Proto::MarketBuyCmd>();
            request.entryId = order->id;
            request.count = StringHelper::stringToUint(words[3]);
            OnMarketBuy(*player, request);
        } else if (words[1] == "fill") {
            const std::string wanted = StringHelper::convertUTF8ToGBK(words[2]);
            const auto order = std::ranges::find_if(*m_buy, [&](const BuyOrder& each) {
                return GbkFind(NameOf(each.itemId), wanted) != std::string::npos;
            });
            if (order == (*m_buy).end())
                throw std::runtime_error("no buy order for " + words[2]);
            auto request = MakeMessage<Proto::MarketSellCmd>();
            request.entryId = order->id;
            request.itemGuid = carried(order->itemId);
            OnMarketSell(*player, request);
        } else if (words[1] == "cancel") {
            auto request = MakeMessage<Proto::DelegateCancel>();
            const auto sell = std::ranges::find(*m_sell, player->guid, &SellOrder::seller);
            const auto buy = std::ranges::find(*m_buy, player->guid, &BuyOrder::buyer);
            // Sell orders are looked through first, then buy orders; the id stays 0 if the player
            // has neither.
            request.entryId = sell != (*m_sell).end() ? sell->id : buy != (*m_buy).end() ? buy->id : 0;
            OnCancel(*player, request);
        } else {
            throw std::runtime_error("no market action " + words[1]);
        }
        // The orders of all players, not just those of the one named.
        return std::to_string((*m_sell).size() + (*m_buy).size());
    });
}

// Hands over what was sold, bought or returned while the player was away.
void MarketRules::OnEnter(Role& role)
{
    DeliverWaiting(World::PlayerOf(role));
}

// Counts the items that have left a package and not reached another: those in sell orders and
// those waiting for their owner. An order of 20 and a waiting stack of 5 make 25. Buy orders hold
// coins and add nothing here.
int MarketRules::HeldItems(uint16_t itemId) const
{
    int held = 0;
    for (const SellOrder& order : *m_sell)
        held += order.item.id == itemId ? order.item.count : 0;
    for (const auto& [owner, delivery] : *m_waiting) {
        for (const Item& item : delivery.items)
            held += item.id == itemId ? item.count : 0;
    }
    return held;
}

// Coins are held in three places: set aside for buy orders, waiting for their owner, or taken as
// fees, which are in gold whatever the order's currency. Code that moves coins has to take them
// from one place as it adds them to another, or this sum drifts.
int64_t MarketRules::HeldCoins(RoleExtAttr currency) const
{
    const auto escrow = m_escrow.find(currency);
    int64_t held = escrow != m_escrow.end() ? escrow->second : 0;
    for (const auto& [owner, delivery] : *m_waiting) {
        const auto coins = delivery.coins.find(currency);
        held += coins != delivery.coins.end() ? coins->second : 0;
    }
    return held + (currency == RoleExtAttr::Gold ? m_fees : 0);
}

// Both kinds count toward one limit: three sell orders leave room for two buy orders when five are
// allowed.
size_t MarketRules::OrdersOf(uint64_t player) const
{
    return static_cast<size_t>(std::ranges::count(*m_sell, player, &SellOrder::seller) +
                               std::ranges::count(*m_buy, player, &BuyOrder::buyer));
}

void MarketRules::OnSell(Player& player, const Proto::DelegateSellCmd& request)
{
    if (const std::string refusal = Sell(player, request); !refusal.empty())
        m_world.TellInBox(player, refusal);
}

// Returns why the sale is refused, or an empty text once the order is up. The text is returned
// rather than sent so that both OnSell and the command can use it.
std::string MarketRules::Sell(Player& player, const Proto::DelegateSellCmd& request)
{
    // Read until the sale is sure: a refusal puts no item again.
    const Item* item = std::as_const(player.items).Find(request.itemGuid);
    const DATA::Item* data = item ? FindRow<DATA::ItemConfig>(item->id) : nullptr;
    // Asked before the test for a missing item, so that an item which is carried but has no row in
    // the table gets its own message.
    if (item && !data)
        return ItemRules::kUnknownItem;
    if (!item || !player.items.IsInPackage(item->site))
        return "That item cannot be put on the market.";
    if (item->bound)
        return BoundRefusal(item->id);
    if (!Dealt(*data))
        return NameOf(item->id) + " cannot be sold on the market.";
    if (request.price == 0)
        return "Enter a price.";
    if (OrdersOf(player.guid) >= kOrdersEach)
        return "You have five orders on the market already.";
    // The price is for one piece, so a stack of 20 at 30 pays the fee on 600. The fee is due in
    // gold even if the price is in ingots, and OnCancel does not give it back.
    const int64_t fee = FeeOf(int64_t{request.price} * item->count);
    if (player.GetWealth(RoleExtAttr::Gold) < fee)
        return "You cannot pay the market's fee.";
    Get<AttributeRules>().AddWealth(player, RoleExtAttr::Gold, -fee);
    m_fees += fee;
    // The order takes its copy of the item before Consume removes the whole stack from the
    // package. Ids come from one counter for sell and buy orders, so an id names one order across
    // both lists.
    SellOrder order{++m_lastId, player.guid,   player.name,
                    *item,      request.price, MarketCurrency::IsIngots(request.ingotPrice),
                    PostedNow()};
    Get<ItemRules>().Consume(player, *player.items.Find(request.itemGuid), item->count);
    m_sell.Change().push_back(std::move(order));
    return {};
}

// Posts a buy order, paid in full at once: the worth goes to escrow and the fee to the market.
// Whoever fills it later is paid from the escrow, so the buyer's purse is not looked at again.
void MarketRules::OnBuy(Player& player, const Proto::DelegateBuyCmd& request)
{
    const DATA::Item* data = FindRow<DATA::ItemConfig>(request.itemId);
    if (!data)
        return m_world.TellInBox(player, "The market does not know that item.");
    // No one could fill it.
    if (!Dealt(*data))
        return m_world.TellInBox(player, NameOf(request.itemId) + " cannot be bought on the market.");
    if (request.count == 0 || request.count > kMostWanted)
        return m_world.TellInBox(player, "Ask for between 1 and 999.");
    if (request.price == 0)
        return m_world.TellInBox(player, "Enter a price.");
    if (OrdersOf(player.guid) >= kOrdersEach)
        return m_world.TellInBox(player, "You have five orders on the market already.");
    const RoleExtAttr currency = CurrencyOf(MarketCurrency::IsIngots(request.ingotPrice));
    const int64_t worth = int64_t{request.price} * request.count;
    const int64_t fee = FeeOf(worth);
    // In gold, worth and fee come out of one purse and have to be covered together: with a worth
    // of 1000 and a fee of 20, that is 1020. In ingots the same order needs 1000 ingots and, by
    // the second test below, 20 gold.
    const int64_t needed = worth + (currency == RoleExtAttr::Gold ? fee : 0);
    if (player.GetWealth(currency) < needed || player.GetWealth(RoleExtAttr::Gold) < fee)
        return m_world.TellInBox(player, "You cannot pay for that order.");
    AttributeRules& numbers = Get<AttributeRules>();
    numbers.AddWealth(player, currency, -worth);
    numbers.AddWealth(player, RoleExtAttr::Gold, -fee);
    // For each currency the escrow equals price times pieces still wanted, summed over the buy
    // orders in it. OnMarketSell and OnCancel lower it by the same product that they take off the
    // orders.
    m_escrow[currency] += worth;
    m_fees += fee;
    m_buy.Change().push_back({++m_lastId, player.guid, player.name, request.itemId, request.count, request.price,
                              MarketCurrency::IsIngots(request.ingotPrice), PostedNow()});
}

// Picks the orders that fit the request's category and search text, then sorts them. The result
// points into the list passed in, so it has to be used before that list changes; the callers pass
// it straight to FillPage.
template <class Order, class Request>
std::vector<const Order*> MarketRules::Matching(const std::vector<Order>& orders, const Request& request) const
{
    const std::string keyword(request.keyword.View());
    std::vector<const Order*> found;
    for (const Order& order : orders) {
        if (!ListedUnder(request.itemType, request.itemSubType, ItemIdOf(order)))
            continue;
        if (!keyword.empty() && GbkFind(NameOf(ItemIdOf(order)), keyword) == std::string::npos)
            continue;
        found.push_back(&order);
    }
    // With a search text the order byte sorts by price, else by time.
    if (!keyword.empty()) {
        // A stable sort keeps orders of equal price in the order they were posted. Prices 30, 10,
        // 30 sorted downward give the older 30, the newer 30, then 10. A filter value other than
        // the ascending one sorts downward.
        std::ranges::stable_sort(found, [&](const Order* one, const Order* other) {
            return request.filter != MarketOrder::kAscending ? one->price > other->price : one->price < other->price;
        });
    } else if (request.filter != MarketOrder::kAscending) {
        // The list already runs from oldest to newest, so reversing it puts the newest first, and
        // the ascending case needs no work.
        std::ranges::reverse(found);
    }
    return found;
}

namespace {

/// One page of a list answer: the request's kind, the number found and where the page begins, then an entry for each
/// order on the page, which `fill` writes.
template <class Answer, class Request, class Order, class Fill>
void FillPage(Answer& answer, const Request& request, const std::vector<const Order*>& found, uint32_t pageSize,
              Fill fill)
{
    answer.param1 = request.itemType;
    answer.param2 = request.itemSubType;
    // The number of all matches, not of those on this page, so that the client can tell how many
    // pages there are.
    answer.param3 = static_cast<uint32_t>(found.size());
    answer.param4 = request.startIndex;
    // A requested size of 0 becomes 1, and one above the limit is cut to it.
    const uint32_t size = std::clamp<uint32_t>(request.pageSize, 1, pageSize);
    // With 15 orders found, a start of 12 and a size of 6, entries 12, 13 and 14 are written. A
    // start past the end gives an empty page that still carries the total.
    for (size_t index = request.startIndex; index < found.size() && answer.itemCount < size; ++index)
        fill(*found[index], *answer.items.Append(answer.itemCount));
}

}  // namespace

void MarketRules::OnSellList(Player& player, const Proto::DelegateSellListReq& request)
{
    auto message = MakeMessage<Proto::DelegateSellListAck>();
    Proto::DelegateSellListAck& answer = message;
    FillPage(answer, request, Matching(*m_sell, request), kPageSize,
             [](const SellOrder& order, Proto::DELEGATE_SELL_ITEM& entry) {
                 entry.param1 = order.id;
                 entry.text1 = order.sellerName;
                 entry.param2 = order.price;
                 entry.param3 = MarketOrder::kLot;
                 // The same constant for each order, not worked out from the time it was posted.
                 entry.param4 = kSecondsLeft;
                 ItemRules::Describe(order.item, order.seller, entry.item);
                 entry.param5 = MarketCurrency::Of(order.ingots);
             });
    m_world.Tell(player, answer);
}

void MarketRules::OnBuyList(Player& player, const Proto::DelegateBuyListReq& request)
{
    auto message = MakeMessage<Proto::DelegateBuyListAck>();
    Proto::DelegateBuyListAck& answer = message;
    FillPage(answer, request, Matching(*m_buy, request), kPageSize,
             [](const BuyOrder& order, Proto::DELEGATE_BUY_ITEM& entry) {
                 entry.param1 = order.id;
                 entry.text1 = order.buyerName;
                 entry.param2 = kSecondsLeft;
                 // A buy order has no item to describe, as a sell order has, so the entry names
                 // what is wanted by its key.
                 entry.text2 = KeyNameOf(order.itemId);
                 // The pieces still missing: OnMarketSell lowers this with each part filled.
                 entry.param3 = order.wanted;
                 entry.param4 = order.price;
                 entry.param5 = MarketOrder::kLot;
                 entry.param6 = MarketCurrency::Of(order.ingots);
             });
    m_world.Tell(player, answer);
}

// Lists the player's own orders, sell orders first and then buy orders, through one lambda that
// writes the fields they share.
void MarketRules::OnMine(Player& player, const Proto::DelegateMineReq&)
{
    auto message = MakeMessage<Proto::DelegateMineAck>();
    Proto::DelegateMineAck& answer = message;
    const auto add = [&](uint64_t id, uint32_t posted, uint16_t itemId, uint32_t count, uint32_t price, bool ingots,
                         bool selling) {
        // Sell and OnBuy refuse a new order at this same limit, so a player's orders fit on the
        // page.
        if (answer.entryCount >= kOrdersEach)
            return;
        Proto::DELEGATE_INFO& entry = *answer.entries.Append(answer.entryCount);
        entry.param1 = id;
        entry.param2 = posted;
        entry.text1 = NameOf(itemId);
        entry.Worth() = price * count;
        entry.Price() = price;
        entry.Count() = count;
        entry.param6 = MarketCurrency::Of(ingots);
        entry.param7 = selling ? Proto::DELEGATE_INFO::kSelling : Proto::DELEGATE_INFO::kBuying;
    };
    for (const SellOrder& order : *m_sell) {
        if (order.seller == player.guid)
            add(order.id, order.posted, order.item.id, order.item.count, order.price, order.ingots, true);
    }
    for (const BuyOrder& order : *m_buy) {
        if (order.buyer == player.guid)
            add(order.id, order.posted, order.itemId, order.wanted, order.price, order.ingots, false);
    }
    m_world.Tell(player, answer);
}

// Buys all or part of a sell order. The buyer's coins go to the seller through Deliver and do not
// pass through the escrow, which serves buy orders alone.
void MarketRules::OnMarketBuy(Player& player, const Proto::MarketBuyCmd& request)
{
    // Read until the purchase is sure: a refusal changes no order, and puts none of them again.
    const auto found = std::ranges::find(*m_sell, request.entryId, &SellOrder::id);
    if (found == m_sell->end())
        return m_world.TellInBox(player, "That order is gone.");
    const SellOrder* order = &*found;
    if (order->seller == player.guid)
        return m_world.TellInBox(player, "That is your own order.");
    if (request.count == 0 || request.count > order->item.count)
        return m_world.TellInBox(player, "The order has fewer than that.");
    const RoleExtAttr currency = CurrencyOf(order->ingots);
    const int64_t total = int64_t{order->price} * request.count;
    if (player.GetWealth(currency) < total)
        return m_world.TellInBox(player, currency == RoleExtAttr::Ingot ? "You do not have enough ingots."
                                                                        : "You do not carry that much gold.");
    ItemRules& items = Get<ItemRules>();
    if (items.RefusesUnknown(player, &order->item))
        return;
    const DATA::Item* data = FindRow<DATA::ItemConfig>(order->item.id);
    Item bought = order->item;
    // Buying the whole stack hands over the very item of the order. For a part, say 5 of 20, a new
    // item of 5 is made, and its binding and durability are copied from the order so that the
    // split does not change them; the order keeps 15.
    if (request.count < order->item.count && data) {
        bought = items.Make(*data, static_cast<int>(request.count));
        bought.bound = order->item.bound;
        bought.durability = order->item.durability;
    }
    // The last check. From here on nothing is refused, so the coins may be taken.
    if (!data || player.items.GetRoomFor(bought, GetStackSize(bought.id)) < static_cast<int>(request.count))
        return m_world.TellInBox(player, ItemRules::kPackageFull);
    Get<AttributeRules>().AddWealth(player, currency, -total);
    items.Receive(player, bought);
    // Copied out because the order may be erased below, while the seller is still needed for the
    // delivery and the message.
    const uint64_t seller = order->seller;
    std::vector<SellOrder>& orders = m_sell.Change();
    // The search ran on the read-only view of the list, so its result is turned into a position
    // and applied to the list that may be changed.
    const auto changed = orders.begin() + (found - m_sell->begin());
    changed->item.count = static_cast<uint16_t>(changed->item.count - request.count);
    if (changed->item.count == 0) {
        // Noted before the erase, while the order's id can still be read.
        NoteFilled(seller, changed->id);
        orders.erase(changed);
    }
    // The seller gets the full total, since the fee was paid when the order was posted.
    Deliver(seller, currency, total);
    // Each side hears the deal, as at a merchant or a stall: the seller, whose purse only grows, while in the world.
    const std::string what = ItemRules::NameOf(bought.id, static_cast<int>(request.count));
    const std::string paid = AttributeRules::Amount(currency, total);
    Get<ChatRules>().TellSystemLine(player, "You buy " + what + " for " + paid + ".");
    // A seller who is away gets no line, but the coins wait in m_waiting.
    if (Player* owner = m_world.Find<Player>(seller))
        Get<ChatRules>().TellSystemLine(*owner, "Your " + what + " sold for " + paid + ".");
}

// Sells an item from the package into a buy order. The buyer has paid already and need not be in
// the world; the item waits until it can be handed over.
void MarketRules::OnMarketSell(Player& player, const Proto::MarketSellCmd& request)
{
    const auto found = std::ranges::find(*m_buy, request.entryId, &BuyOrder::id);
    if (found == m_buy->end())
        return m_world.TellInBox(player, "That order is gone.");
    const BuyOrder* order = &*found;
    if (order->buyer == player.guid)
        return m_world.TellInBox(player, "That is your own order.");
    const Item* item = std::as_const(player.items).Find(request.itemGuid);
    if (Get<ItemRules>().RefusesUnknown(player, item))
        return;
    if (!item || !player.items.IsInPackage(item->site) || item->id != order->itemId)
        return m_world.TellInBox(player, "That is not what the order asks for.");
    if (item->bound)
        return m_world.TellInBox(player, BoundRefusal(item->id));
    // The request names a stack, not a number, so as much as possible is sold. Against an order
    // for 12, a stack of 30 sells 12 and keeps 18, while a stack of 5 is sold whole and leaves the
    // order wanting 7.
    const uint32_t sold = std::min<uint32_t>(item->count, order->wanted);
    const RoleExtAttr currency = CurrencyOf(order->ingots);
    const int64_t total = int64_t{order->price} * sold;
    // Made ready before Consume, which takes the pieces from the stack that item points to. Bound
    // items were refused above, so for a part durability is what has to be carried over.
    Item delivered = *item;
    if (sold < item->count) {
        delivered = Get<ItemRules>().Make(*FindRow<DATA::ItemConfig>(item->id), static_cast<int>(sold));
        delivered.durability = item->durability;
    }
    Get<ItemRules>().Consume(player, *player.items.Find(request.itemGuid), static_cast<int>(sold));
    // The seller's pay comes out of what the buyer set aside. Taking it here while paying the same
    // total below keeps HeldCoins in balance.
    m_escrow[currency] -= total;
    Get<AttributeRules>().AddWealth(player, currency, total);
    Get<ChatRules>().TellSystemLine(player, "You sell " + ItemRules::NameOf(delivered.id, static_cast<int>(sold)) +
                                                " for " + AttributeRules::Amount(currency, total) + ".");
    const uint64_t buyer = order->buyer;
    std::vector<BuyOrder>& orders = m_buy.Change();
    const auto changed = orders.begin() + (found - m_buy->begin());
    changed->wanted -= sold;
    // A partly filled order stays in its place in the list and keeps its id and posting time.
    if (changed->wanted == 0) {
        NoteFilled(buyer, changed->id);
        orders.erase(changed);
    }
    // No coins are due to the buyer, so the currency has no effect in this call.
    Deliver(buyer, currency, 0, &delivered);
}

// Takes down one of the player's own orders and returns what it still holds. An id that belongs to
// someone else is answered like one that does not exist.
void MarketRules::OnCancel(Player& player, const Proto::DelegateCancel& request)
{
    if (const auto sell = std::ranges::find(*m_sell, request.entryId, &SellOrder::id);
        sell != m_sell->end() && sell->seller == player.guid) {
        // The item is copied and the position worked out before the erase, which ends the life of
        // the order that sell refers to. What comes back is what is left after earlier sales.
        const Item item = sell->item;
        const auto at = sell - m_sell->begin();
        m_sell.Change().erase(m_sell.Change().begin() + at);
        return Deliver(player.guid, RoleExtAttr::Gold, 0, &item);
    }
    if (const auto buy = std::ranges::find(*m_buy, request.entryId, &BuyOrder::id);
        buy != m_buy->end() && buy->buyer == player.guid) {
        const RoleExtAttr currency = CurrencyOf(buy->ingots);
        // Just the unfilled part is returned: an order for 10 at 50 with 4 delivered gives back 6
        // times 50, or 300. The same amount leaves the escrow, and the coins come back in the
        // currency they were paid in.
        const int64_t worth = int64_t{buy->price} * buy->wanted;
        const auto at = buy - m_buy->begin();
        m_buy.Change().erase(m_buy.Change().begin() + at);
        m_escrow[currency] -= worth;
        return Deliver(player.guid, currency, worth);
    }
    // An order that has just been filled may still be on the owner's page.
    const auto filled = m_filled.find(player.guid);
    const bool own =
        filled != m_filled.end() && std::ranges::find(filled->second, request.entryId) != filled->second.end();
    m_world.TellInBox(player, own ? "That order has been filled already." : "You have no such order.");
}

void MarketRules::NoteFilled(uint64_t owner, uint64_t order)
{
    // An owner who is away has no page to cancel from.
    if (!m_world.Find<Player>(owner))
        return;
    std::deque<uint64_t>& filled = m_filled[owner];
    filled.push_back(order);
    // Keeps the latest ids up to the limit on orders; one more pushes out the oldest.
    if (filled.size() > kOrdersEach)
        filled.pop_front();
}

// Adds to what waits for the owner, then tries to hand it over. Everything passes through
// m_waiting, even for a player who is in the world, so that an item without room in the package is
// held and not lost.
void MarketRules::Deliver(uint64_t owner, RoleExtAttr currency, int64_t coins, const Item* item)
{
    // An owner who is still waiting for something gets the new coins and items added to the same
    // delivery.
    Delivery& waiting = m_waiting.Change()[owner];
    // Skipping 0 keeps empty currency entries out of the delivery.
    if (coins != 0)
        waiting.coins[currency] += coins;
    if (item)
        waiting.items.push_back(*item);
    if (Player* player = m_world.Find<Player>(owner))
        DeliverWaiting(*player);
}

void MarketRules::DeliverWaiting(Player& player)
{
    // Read until something waits: a player with nothing waiting puts no delivery again.
    if (!m_waiting->contains(player.guid))
        return;
    const auto found = m_waiting.Change().find(player.guid);
    Delivery& waiting = found->second;
    for (auto& [currency, coins] : waiting.coins) {
        // The amount is cleared when AddWealth reports success; otherwise it stays for the next
        // attempt.
        if (coins != 0 && Get<AttributeRules>().AddWealth(player, currency, coins))
            coins = 0;
    }
    // What does not fit waits for room.
    std::erase_if(waiting.items, [&](const Item& item) { return Get<ItemRules>().Receive(player, item); });
    std::erase_if(waiting.coins, [](const auto& entry) { return entry.second == 0; });
    // The delivery is dropped once both parts are empty. If one item is left, the entry stays and
    // is tried again on the next delivery or when the player next enters.
    if (waiting.coins.empty() && waiting.items.empty())
        m_waiting.Change().erase(found);
}

}  // namespace Practice
