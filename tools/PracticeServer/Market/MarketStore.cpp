// How the market lasts in the world's file: its sell orders, its buy orders, whose coins are its escrow, what waits for
// players who were away, and the fees that it took. The items that it holds stand among all the others, each order's
// under the seller in the market's container and linked from the order by its GUID, and those that wait for a player
// under that player in the deliveries' container, in the order in which they came.
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Market/MarketRules.h"

namespace Practice {

namespace {

using Store::Bytes;
using Store::Row;
using Store::RowReader;
using Store::Signed;

constexpr const char* kLastOrderId = "last_market_order";
constexpr const char* kTill = "market";
constexpr std::string_view kForSale = ItemRules::kForSale;
constexpr std::string_view kWaiting = ItemRules::kWaiting;

}  // namespace

MarketRules::KeptTables MarketRules::KeepTables(Store::Database& store)
{
    return {store.Keep("market_sell_orders", {"id"}, {"seller", "seller_name", "price", "ingots", "posted", "item"},
                       Store::Rows::Shared()),
            store.Keep("market_buy_orders", {"id"},
                       {"buyer", "buyer_name", "template", "wanted", "price", "ingots", "posted"},
                       Store::Rows::Shared()),
            store.Keep("market_delivery_coins", {"owner", "currency"}, {"coins"}, Store::Rows::Shared()),
            ItemRules::KeepItemTable(store),
            store.Keep("tills", {"till", "currency"}, {"coins"}, Store::Rows::EachOnItsOwn()),
            store.Keep("counters", {"name"}, {"value"}, Store::Rows::EachOnItsOwn())};
}

void MarketRules::OnLoad()
{
    std::map<uint64_t, Item> forSale;
    std::map<std::pair<uint64_t, int64_t>, Item> waiting;  // by owner and place
    for (const Row& row : m_kept.items.Load()) {
        RowReader read(m_kept.items, row);
        Item item;
        item.guid = read.As<uint64_t>();
        const auto owner = read.As<uint64_t>();
        const std::string container = read.Text();
        const int64_t slot = read.Int();
        ItemRules::ReadColumns(read, item);
        if (container == kForSale)
            forSale.emplace(item.guid, item);
        else if (container == kWaiting)
            waiting.emplace(std::pair(owner, slot), item);
    }
    // By id, so oldest first.
    for (const Row& row : m_kept.sell.Load()) {
        RowReader read(m_kept.sell, row);
        SellOrder order;
        order.id = read.As<uint64_t>();
        order.seller = read.As<uint64_t>();
        order.sellerName = read.Blob();
        order.price = read.As<uint32_t>();
        order.ingots = read.Int() != 0;
        order.posted = read.As<uint32_t>();
        m_lastId = std::max(m_lastId, order.id);
        // An order whose item is gone has nothing left to sell.
        if (const auto item = forSale.find(read.As<uint64_t>()); item != forSale.end()) {
            order.item = item->second;
            m_sell.Change().push_back(std::move(order));
        }
    }
    for (const Row& row : m_kept.buy.Load()) {
        RowReader read(m_kept.buy, row);
        BuyOrder& order = m_buy.Change().emplace_back();
        order.id = read.As<uint64_t>();
        order.buyer = read.As<uint64_t>();
        order.buyerName = read.Blob();
        order.itemId = read.As<uint16_t>();
        order.wanted = read.As<uint32_t>();
        order.price = read.As<uint32_t>();
        order.ingots = read.Int() != 0;
        order.posted = read.As<uint32_t>();
        m_escrow[CurrencyOf(order.ingots)] += int64_t{order.price} * order.wanted;
        m_lastId = std::max(m_lastId, order.id);
    }
    for (const Row& row : m_kept.coins.Load()) {
        RowReader read(m_kept.coins, row);
        const auto owner = read.As<uint64_t>();
        const int64_t currency = read.Int();
        // They are paid into the player's purse as it enters.
        if (currency != static_cast<int64_t>(CurrencyOf(false)) && currency != static_cast<int64_t>(CurrencyOf(true)))
            m_kept.coins.Refuse(row, "names a currency that the market does not pay in");
        m_waiting.Change()[owner].coins[static_cast<RoleExtAttr>(currency)] = read.Int();
    }
    for (const auto& [at, item] : waiting)
        m_waiting.Change()[at.first].items.push_back(item);
    for (const Row& row : m_kept.tills.Load()) {
        RowReader read(m_kept.tills, row);
        if (read.Text() == kTill && read.As<RoleExtAttr>() == RoleExtAttr::Gold)
            m_fees = read.Int();
    }
    for (const Row& row : m_kept.counters.Load()) {
        RowReader read(m_kept.counters, row);
        if (read.Text() == kLastOrderId)
            m_lastId = std::max(m_lastId, read.As<uint64_t>());
    }
}

void MarketRules::OnKeep()
{
    // The till and the counter are put at every keep: a row each, compared in place.
    m_kept.tills.Put({std::string(kTill), static_cast<int64_t>(RoleExtAttr::Gold)}, {m_fees});
    m_kept.counters.Put({std::string(kLastOrderId)}, {Signed(m_lastId)});
    const bool sellChanged = m_sell.TakeChanged();
    const bool buyChanged = m_buy.TakeChanged();
    const bool waitingChanged = m_waiting.TakeChanged();
    if (sellChanged) {
        for (const SellOrder& order : *m_sell)
            m_kept.sell.Put({Signed(order.id)},
                            {Signed(order.seller), Bytes{order.sellerName}, int64_t{order.price}, int64_t{order.ingots},
                             int64_t{order.posted}, Signed(order.item.guid)});
    }
    if (buyChanged) {
        for (const BuyOrder& order : *m_buy)
            m_kept.buy.Put({Signed(order.id)},
                           {Signed(order.buyer), Bytes{order.buyerName}, int64_t{order.itemId}, int64_t{order.wanted},
                            int64_t{order.price}, int64_t{order.ingots}, int64_t{order.posted}});
    }
    if (waitingChanged) {
        for (const auto& [owner, waiting] : *m_waiting) {
            for (const auto& [currency, coins] : waiting.coins)
                m_kept.coins.Put({Signed(owner), static_cast<int64_t>(currency)}, {coins});
        }
    }
    // The market's items are one group of the items' table, which either change puts again whole.
    if (!sellChanged && !waitingChanged)
        return;
    m_kept.items.Restate(ItemRules::kMarketItems);
    for (const SellOrder& order : *m_sell)
        ItemRules::PutItem(m_kept.items, order.item, order.seller, kForSale, 0);
    for (const auto& [owner, waiting] : *m_waiting) {
        for (int64_t place = 0; const Item& item : waiting.items)
            ItemRules::PutItem(m_kept.items, item, owner, kWaiting, place++);
    }
}

}  // namespace Practice
