// The village's trade: buying from a character's shop, selling to a merchant, repairs at the smith, and the
// warehouse with its gold. Each service holds only while the player stays near the character who offered it.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Proto {
struct GoldDeposit;
struct GoldTake;
struct ItemRepair;
struct ItemRepairQuery;
struct ItemSeg;
struct TaobaoNpcShopReq;
struct TradeNpcBuy;
struct TradeNpcSell;
struct TradeNpcValueReq;
}  // namespace Proto

namespace Practice {

struct Item;

class ShopRules final : public WorldRules {
public:
    static constexpr int kWareHouseCells = 40;
    static constexpr int kAdvWareHouseCells = 80;  // two of its pages
    static constexpr int kDistance = 8;            // cells between the player and the character, as the client allows

    explicit ShopRules(PracticeServer& server);

    void OnEnter(Role& role) override;

    /// What a repair of the item costs; 0 when it needs none.
    static int64_t RepairCost(const Item& item);
    /// What a merchant pays for the item.
    static int64_t SaleValue(const Item& item);

private:
    enum class Service { kShop, kSale, kRepair, kWareHouse, kAdvWareHouse };

    void AddService(const std::string& npcKey, const std::string& line, const std::string& label, Service service,
                    uint16_t shopId = 0);
    void OpenShop(Player& player, uint16_t shopId);
    void OpenForm(Player& player, const char* formName);
    /// Whether the character who offered the service is still near.
    bool IsServed(const Player& player, Service service) const;

    void OnBuy(Player& player, const Proto::TradeNpcBuy& request);
    void OnValue(Player& player, const Proto::TradeNpcValueReq& request);
    void OnSell(Player& player, const Proto::TradeNpcSell& request);
    void OnRepairQuery(Player& player, const Proto::ItemRepairQuery& request);
    void OnRepair(Player& player, const Proto::ItemRepair& request);
    void OnRange(Player& player, const Proto::ItemSeg& request);
    void OnSecondHand(Player& player, const Proto::TaobaoNpcShopReq& request);
    void OnDeposit(Player& player, const Proto::GoldDeposit& request);
    void OnTake(Player& player, const Proto::GoldTake& request);
    void MoveGold(Player& player, int64_t amount, RoleExtAttr from, RoleExtAttr to);
    void SetDurability(Player& player, Item& item, int durability);
};

}  // namespace Practice
