/*
 * Sells the rows of the mall table to players and counts what is left and what was paid. Requests
 * reach the handlers registered in the constructor; listings and purchases take their price from
 * PriceOf and their stock from LeftOf, where goods with the same key name share one counter. OnBuy
 * makes its checks first, then moves the coins from the player to the till, lowers the stock,
 * hands over the item and sends both listings again. OnLoad has to run before the first purchase,
 * since it overwrites the counters with the kept ones; OnKeep writes them back.
 */
#include "tools/PracticeServer/Market/MallRules.h"

#include "Foundation/Text/FixedText.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/MallConfig.h"
#include "Network/Protocol/Messages/ShopMessages.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/Tables.h"

namespace Practice {

namespace {

// The answers cap a stock at one below this, 65534, so this value itself is never sent as a count.
constexpr uint16_t kNoLimit = 0xFFFF;
// Goods of a tab beyond this number are left out of the answer; the earlier rows of the table win.
constexpr uint8_t kMostGoods = 250;
constexpr const char* kTill = "mall";

const DATA::Item* ItemOf(const DATA::Mall& goods)
{
    return FindRowByKey<DATA::ItemConfig>(TextOf(goods.keyName));
}

// The division rounds the price of one piece down, and OnBuy multiplies afterwards. At price 55
// and discount 90 one piece costs 4950 / 100 = 49, so three cost 147. The price is widened to 64
// bits before the multiplication, so that the product is not held to 32 bits.
int64_t PriceOf(const DATA::Mall& goods)
{
    return int64_t{goods.price} * goods.discount / 100;
}

}  // namespace

// The key columns come first, then the value; OnLoad reads them back in this order and OnKeep
// writes them in it.
MallRules::MallRules(PracticeServer& server)
    : WorldRules(server),
      m_keptStock(server.GetStore().Keep("mall_stock", {"goods"}, {"left_to_sell"}, Store::Rows::Shared())),
      m_keptTill(server.GetStore().Keep("tills", {"till", "currency"}, {"coins"}, Store::Rows::EachOnItsOwn()))
{
    On(&MallRules::OnList);
    On(&MallRules::OnCharts);
    On(&MallRules::OnDetail);
    On(&MallRules::OnBuy);
}

void MallRules::OnLoad()
{
    for (const Store::Row& row : m_keptStock.Load()) {
        Store::RowReader read(m_keptStock, row);
        const auto goods = read.As<uint32_t>();
        m_stock[goods] = read.As<int>();
    }
    for (const Store::Row& row : m_keptTill.Load()) {
        Store::RowReader read(m_keptTill, row);
        // The table is keyed by till as well as currency, so the name is read first and decides
        // whether the rest of the row is used.
        if (read.Text() == kTill) {
            const auto currency = read.As<RoleExtAttr>();
            m_till[currency] = read.Int();
        }
    }
}

void MallRules::OnKeep()
{
    // Goods not listed have their whole stock.
    for (const auto& [goods, left] : m_stock) {
        // After a purchase of 3 the row says 996. A count that is still whole needs no row,
        // because LeftOf starts a missing entry at 999.
        if (left != kStock)
            m_keptStock.Put({int64_t{goods}}, {int64_t{left}});
    }
    for (const auto& [currency, coins] : m_till)
        m_keptTill.Put({std::string(kTill), static_cast<int64_t>(currency)}, {coins});
}

std::optional<RoleExtAttr> MallRules::CurrencyOf(uint8_t valueType)
{
    switch (valueType) {
    case Proto::MallValueType::kIngots:
        return RoleExtAttr::Ingot;
    case Proto::MallValueType::kBoundIngots:
        return RoleExtAttr::BoundIngot;
    case Proto::MallValueType::kGold:
        return RoleExtAttr::Gold;
    case Proto::MallValueType::kBoundGold:
        return RoleExtAttr::BoundGold;
    // Without a currency OnBuy refuses the goods, with the same words as for a purse that is too
    // light.
    default:
        return std::nullopt;
    }
}

// The first matching row is enough, because LeftOf gives one counter for the rows that share a key
// name. The result is 0 when no goods sell the item.
int MallRules::StockOf(uint16_t itemId) const
{
    for (const DATA::Mall* goods : AllRows<DATA::MallConfig>()) {
        const DATA::Item* item = ItemOf(*goods);
        if (item && item->id == itemId)
            return LeftOf(*goods);
    }
    return 0;
}

// Finds the lowest id among the goods with this key name and counts under it: if goods 7, 12 and
// 40 sell one item, buying from 40 lowers the entry of 7. The entry is made at first use, so even
// a const query may add to the map. A reference into a std::map stays valid while other entries
// are added, so OnBuy can hold it through its work.
int& MallRules::LeftOf(const DATA::Mall& goods) const
{
    uint32_t first = goods.id;
    for (const DATA::Mall* other : AllRows<DATA::MallConfig>()) {
        if (TextOf(other->keyName) == TextOf(goods.keyName))
            first = std::min(first, other->id);
    }
    // The tables load after the rules are made.
    return m_stock.try_emplace(first, kStock).first->second;
}

int64_t MallRules::TillOf(RoleExtAttr currency) const
{
    const auto found = m_till.find(currency);
    return found != m_till.end() ? found->second : 0;
}

void MallRules::OnList(Player& player, const Proto::TradeMallListReq& request)
{
    // Remembered for OnBuy, which sends this tab again after a purchase.
    m_tabShown[player.guid] = request.page;
    auto message = MakeMessage<Proto::TradeMallListAck>();
    Proto::TradeMallListAck& answer = message;
    answer.page = request.page;
    for (const DATA::Mall* goods : AllRows<DATA::MallConfig>()) {
        const DATA::Item* item = ItemOf(*goods);
        // Requests count tabs from 0 and the table from 1: request page 0 lists the goods of page
        // 1.
        if (!item || goods->notSell || goods->page != request.page + 1 || answer.itemCount >= kMostGoods)
            continue;
        const int left = LeftOf(*goods);
        answer.items.Append(answer.itemCount,
                            {goods->id, item->id, goods->hot, static_cast<uint16_t>(std::min(left, kNoLimit - 1)),
                             goods->costType, static_cast<uint32_t>(goods->price),
                             static_cast<uint32_t>(PriceOf(*goods))});
    }
    m_world.Tell(player, answer);
}

void MallRules::OnCharts(Player& player, const Proto::TradeMallChartsReq&)
{
    auto message = MakeMessage<Proto::TradeMallChartsAck>();
    Proto::TradeMallChartsAck& answer = message;
    for (const DATA::Mall* goods : AllRows<DATA::MallConfig>()) {
        const DATA::Item* item = ItemOf(*goods);
        // Featured goods are taken from all tabs, and the first five in table order fill the
        // chart.
        if (!item || goods->notSell || !goods->hot || answer.itemCount >= kChartSize)
            continue;
        answer.items.Append(answer.itemCount,
                            {goods->id, item->id, goods->hot,
                             static_cast<uint16_t>(std::min(LeftOf(*goods), kNoLimit - 1)), goods->costType,
                             static_cast<uint32_t>(goods->price), static_cast<uint32_t>(PriceOf(*goods))});
    }
    m_world.Tell(player, answer);
}

void MallRules::OnDetail(Player& player, const Proto::TradeMallItemDetailReq& request)
{
    const DATA::Mall* goods = FindRow<DATA::MallConfig>(request.mallItemId);
    const DATA::Item* item = goods ? ItemOf(*goods) : nullptr;
    // Goods that are missing, or whose item is, get no answer.
    if (!item)
        return;
    auto answer = MakeMessage<Proto::TradeMallItemDetailAck>();
    answer.detail.param1 = goods->id;
    answer.detail.param2 = item->id;
    answer.detail.text1 = TextOf(goods->textDesc);
    m_world.Tell(player, answer);
}

void MallRules::OnBuy(Player& player, const Proto::TradeMallBuy& request)
{
    const DATA::Mall* goods = FindRow<DATA::MallConfig>(request.mallItemId);
    // Goods marked as not sold are refused like goods that do not exist, so a client cannot buy
    // them by sending their id.
    const DATA::Item* item = goods && !goods->notSell ? ItemOf(*goods) : nullptr;
    if (!item)
        return m_world.TellError(player, "The mall does not sell that.");
    if (request.count == 0)
        return m_world.TellError(player, "Buy at least one.");
    // A reference into the shared stock: lowering it further down changes what the other tabs show
    // too.
    int& left = LeftOf(*goods);
    if (request.count > left)
        return m_world.TellError(player, "The mall has fewer than that left.");
    const std::optional<RoleExtAttr> currency = CurrencyOf(goods->costType);
    const int64_t total = PriceOf(*goods) * request.count;
    // Refused as a box, which shows over the mall where a system line would lie beneath it.
    if (!currency || player.GetWealth(*currency) < total)
        return m_world.TellInBox(player, "You cannot afford that.");
    ItemRules& items = Get<ItemRules>();
    Item bought = items.Make(*item, request.count);
    // A stack size below 1 in the table counts as 1. Room is checked before payment, because
    // nothing after this point undoes a step.
    if (player.items.GetRoomFor(bought, std::max<int>(item->stack, 1)) < request.count)
        return m_world.TellInBox(player, ItemRules::kPackageFull);
    Get<AttributeRules>().AddWealth(player, *currency, -total);
    // The till gains exactly what the purse loses, which keeps the sum of coins unchanged.
    m_till[*currency] += total;
    left -= request.count;
    items.Give(player, item->id, request.count);
    Get<ChatRules>().TellSystemLine(player, "You buy " + ItemRules::NameOf(item->id, request.count) + " for " +
                                                AttributeRules::Amount(*currency, total) + ".");
    // The buyer sees the stock that is left, on the tab shown and among the featured goods.
    auto again = MakeMessage<Proto::TradeMallListReq>();
    // A player who has not asked for a tab yet gets 0 here, the first one.
    again.page = m_tabShown[player.guid];
    OnList(player, again);
    OnCharts(player, MakeMessage<Proto::TradeMallChartsReq>());
}

}  // namespace Practice
