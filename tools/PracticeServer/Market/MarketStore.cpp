// How the market lasts in the world's file: its sell orders with their items, its buy orders, whose coins are its
// escrow, what waits for players who were away, and the fees that it took.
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

}  // namespace

MarketRules::KeptTables MarketRules::KeepTables(Store::Database& store)
{
    const std::vector<std::string> item = ItemRules::ItemColumns();
    return {store.Keep("market_sell_orders", {"id"},
                       Store::Columns({"seller", "seller_name", "price", "ingots", "posted", "item"}, item)),
            store.Keep("market_buy_orders", {"id"},
                       {"buyer", "buyer_name", "template", "wanted", "price", "ingots", "posted"}),
            store.Keep("market_delivery_coins", {"owner", "currency"}, {"coins"}),
            store.Keep("market_delivery_items", {"owner", "place"}, Store::Columns({"item"}, item)),
            store.Keep("tills", {"till", "currency"}, {"coins"}),
            store.Keep("counters", {"name"}, {"value"})};
}

void MarketRules::OnLoad()
{
    // By id, so oldest first.
    for (const Row& row : m_kept.sell.Load()) {
        RowReader read(row);
        SellOrder& order = m_sell.emplace_back();
        order.id = read.As<uint64_t>();
        order.seller = read.As<uint64_t>();
        order.sellerName = read.Blob();
        order.price = read.As<uint32_t>();
        order.ingots = read.Int() != 0;
        order.posted = read.As<uint32_t>();
        order.item.guid = read.As<uint64_t>();
        ItemRules::ReadColumns(read, order.item);
        m_lastId = std::max(m_lastId, order.id);
    }
    for (const Row& row : m_kept.buy.Load()) {
        RowReader read(row);
        BuyOrder& order = m_buy.emplace_back();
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
        RowReader read(row);
        Delivery& waiting = m_waiting[read.As<uint64_t>()];
        const auto currency = read.As<RoleExtAttr>();
        waiting.coins[currency] = read.Int();
    }
    // By owner and place, so in the order in which they came.
    for (const Row& row : m_kept.items.Load()) {
        RowReader read(row);
        Delivery& waiting = m_waiting[read.As<uint64_t>()];
        read.Int();  // the place
        Item& item = waiting.items.emplace_back();
        item.guid = read.As<uint64_t>();
        ItemRules::ReadColumns(read, item);
    }
    for (const Row& row : m_kept.tills.Load()) {
        RowReader read(row);
        if (read.Text() == kTill && read.As<RoleExtAttr>() == RoleExtAttr::Gold)
            m_fees = read.Int();
    }
    for (const Row& row : m_kept.counters.Load()) {
        RowReader read(row);
        if (read.Text() == kLastOrderId)
            m_lastId = std::max(m_lastId, read.As<uint64_t>());
    }
}

void MarketRules::OnKeep()
{
    for (const SellOrder& order : m_sell) {
        Row values{Signed(order.seller),  Bytes{order.sellerName}, int64_t{order.price},
                   int64_t{order.ingots}, int64_t{order.posted},   Signed(order.item.guid)};
        ItemRules::PutColumns(order.item, values);
        m_kept.sell.Put({Signed(order.id)}, std::move(values));
    }
    for (const BuyOrder& order : m_buy)
        m_kept.buy.Put({Signed(order.id)},
                       {Signed(order.buyer), Bytes{order.buyerName}, int64_t{order.itemId}, int64_t{order.wanted},
                        int64_t{order.price}, int64_t{order.ingots}, int64_t{order.posted}});
    for (const auto& [owner, waiting] : m_waiting) {
        for (const auto& [currency, coins] : waiting.coins)
            m_kept.coins.Put({Signed(owner), static_cast<int64_t>(currency)}, {coins});
        for (int64_t place = 0; const Item& item : waiting.items) {
            Row values{Signed(item.guid)};
            ItemRules::PutColumns(item, values);
            m_kept.items.Put({Signed(owner), place++}, std::move(values));
        }
    }
    m_kept.tills.Put({std::string(kTill), static_cast<int64_t>(RoleExtAttr::Gold)}, {m_fees});
    m_kept.counters.Put({std::string(kLastOrderId)}, {Signed(m_lastId)});
}

}  // namespace Practice
