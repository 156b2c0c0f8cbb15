// The game's mall: the goods of the mall table by tab, the featured goods, and buying one or many. Each item has one
// stock, shared by the goods that sell it on different tabs, so that every tab shows what is left; it is kept under
// the first of those goods. What a player pays goes to the mall's till, so that the coins and items of the world stay
// counted. The stock and the till last in the world's file.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

#include <map>

namespace Proto {
struct TradeMallBuy;
struct TradeMallChartsReq;
struct TradeMallItemDetailReq;
struct TradeMallListReq;
}  // namespace Proto

namespace DATA {
struct Mall;
}  // namespace DATA

namespace Practice {

class MallRules final : public WorldRules {
public:
    static constexpr int kStock = 999;
    static constexpr size_t kChartSize = 5;

    explicit MallRules(PracticeServer& server);

    void OnLoad() override;
    void OnKeep() override;

    /// The currency of a value type of the mall table; none for points, which no role holds.
    static std::optional<RoleExtAttr> CurrencyOf(uint8_t valueType);
    /// Pieces of the item still to sell, over all goods.
    int StockOf(uint16_t itemId) const;
    int64_t TillOf(RoleExtAttr currency) const;

    void OnList(Player& player, const Proto::TradeMallListReq& request);
    void OnCharts(Player& player, const Proto::TradeMallChartsReq&);
    void OnDetail(Player& player, const Proto::TradeMallItemDetailReq& request);
    void OnBuy(Player& player, const Proto::TradeMallBuy& request);

private:
    /// The stock of the goods' item.
    int& LeftOf(const DATA::Mall& goods) const;

    mutable std::map<uint32_t, int> m_stock;  // by the id of the first goods of each item
    std::map<RoleExtAttr, int64_t> m_till;
    std::map<uint64_t, uint8_t> m_tabShown;  // by player, the tab last asked for
    Store::KeptTable& m_keptStock;
    Store::KeptTable& m_keptTill;
};

}  // namespace Practice
