// The consignment market, reached through the merchant's talk. A sell order takes its item out of the seller's package
// and a buy order takes its coins out of the buyer's purse; each also costs a posting fee in gold, which goes to the
// market's till. Others search the orders by category and name, page through them, and fill them; a filled or
// cancelled order delivers its coins and items to their owners, at once or when they next enter the world. The orders,
// what waits to be delivered and the fees last in the world's file; the escrow is the coins of the buy orders.
#pragma once

#include "tools/PracticeServer/Store/Kept.h"

#include "tools/PracticeServer/Items/Inventory.h"
#include "tools/PracticeServer/World/WorldRules.h"

#include <deque>
#include <map>

namespace Proto {
struct DelegateBuyCmd;
struct DelegateBuyListReq;
struct DelegateCancel;
struct DelegateMineReq;
struct DelegateSellCmd;
struct DelegateSellListReq;
struct MarketBuyCmd;
struct MarketSellCmd;
}  // namespace Proto

namespace Practice {

class MarketRules final : public WorldRules {
public:
    static constexpr size_t kOrdersEach = 5;
    static constexpr uint32_t kMostWanted = 999;
    static constexpr uint32_t kPageSize = 8;
    static constexpr uint32_t kSecondsLeft = 24 * 3600;
    /// The posting fee in gold: a hundredth of the order's worth, and at least one.
    static int64_t FeeOf(int64_t worth) { return std::max<int64_t>(worth / 100, 1); }

    struct SellOrder {
        uint64_t id = 0;
        uint64_t seller = 0;
        std::string sellerName;  // GBK
        Item item;               // held by the market
        uint32_t price = 0;      // of one piece
        bool ingots = false;
        uint32_t posted = 0;
    };
    struct BuyOrder {
        uint64_t id = 0;
        uint64_t buyer = 0;
        std::string buyerName;
        uint16_t itemId = 0;
        uint32_t wanted = 0;
        uint32_t price = 0;
        bool ingots = false;
        uint32_t posted = 0;
    };
    /// What waits for a player who was away.
    struct Delivery {
        std::map<RoleExtAttr, int64_t> coins;
        std::vector<Item> items;
    };

    explicit MarketRules(PracticeServer& server);

    void OnEnter(Role& role) override;
    void OnResume(Role& role) override { OnEnter(role); }
    void OnLeave(Role& role) override { m_filled.erase(role.Guid()); }
    // Market/MarketStore.cpp
    void OnLoad() override;
    void OnKeep() override;

    // What the market holds, for the counts of the world.
    int HeldItems(uint16_t itemId) const;
    int64_t HeldCoins(RoleExtAttr currency) const;

    void OnSell(Player& player, const Proto::DelegateSellCmd& request);
    /// Puts the item on the market and answers nothing; else why not, as the player is told.
    std::string Sell(Player& player, const Proto::DelegateSellCmd& request);
    void OnBuy(Player& player, const Proto::DelegateBuyCmd& request);
    void OnSellList(Player& player, const Proto::DelegateSellListReq& request);
    void OnBuyList(Player& player, const Proto::DelegateBuyListReq& request);
    void OnMine(Player& player, const Proto::DelegateMineReq&);
    void OnMarketBuy(Player& player, const Proto::MarketBuyCmd& request);
    void OnMarketSell(Player& player, const Proto::MarketSellCmd& request);
    void OnCancel(Player& player, const Proto::DelegateCancel& request);

private:
    static RoleExtAttr CurrencyOf(bool ingots) { return ingots ? RoleExtAttr::Ingot : RoleExtAttr::Gold; }
    size_t OrdersOf(uint64_t player) const;
    /// Hands coins and items to their owner now when he is in the world, else when he enters it.
    void Deliver(uint64_t owner, RoleExtAttr currency, int64_t coins, const Item* item = nullptr);
    void DeliverWaiting(Player& player);
    void NoteFilled(uint64_t owner, uint64_t order);
    template <class Order, class Request>
    std::vector<const Order*> Matching(const std::vector<Order>& orders, const Request& request) const;

    std::map<RoleExtAttr, int64_t> m_escrow;  // the coins of the buy orders
    /// Of each owner in the world, the ids of his orders filled last, so that a cancel from his page hears why the
    /// order is gone. He holds no more than kOrdersEach at once, and his page shows as many: those are remembered,
    /// until he leaves, and his page with him.
    std::map<uint64_t, std::deque<uint64_t>> m_filled;
    int64_t m_fees = 0;  // gold
    uint64_t m_lastId = 0;

    struct KeptTables {
        Store::KeptTable &sell, &buy, &coins, &items, &tills, &counters;
    };
    static KeptTables KeepTables(Store::Database& store);
    KeptTables m_kept;
    Store::Kept<std::vector<SellOrder>> m_sell{&m_kept.sell};  // oldest first
    Store::Kept<std::vector<BuyOrder>> m_buy{&m_kept.buy};
    // Its coins are a shared table; its items are the market's group of the items' table, put again whole by OnKeep.
    Store::Kept<std::map<uint64_t, Delivery>> m_waiting{&m_kept.coins};
};

}  // namespace Practice
