// Stalls: a player standing in a stall region asks for a place, names the stall and prices up to twenty-five carried
// items in gold or ingots, and others who stand near buy from it. The goods stay in the seller's package until they
// sell; each sale checks again that the seller still holds them, that the buyer can pay and has the room, and then
// moves the coins and the items at once. Ending the stall, leaving or dying closes it.
#pragma once

#include "Network/Protocol/Records/StallRecords.h"
#include "tools/PracticeServer/World/WorldRules.h"

#include <map>

namespace Proto {
struct TradeStall;
struct TradeStallArrange;
struct TradeStallBuy;
struct TradeStallClose;
struct TradeStallQuery;
struct TradeStallReady;
}  // namespace Proto

namespace Practice {

class StallRules final : public WorldRules {
public:
    static constexpr size_t kSlots = Proto::kStallGoods;
    static constexpr int kMaxDistance = 10;
    static constexpr uint64_t kMaxPrice = 0xFFFFFFFF;
    static constexpr char kWhereStallsAre[] = "Stalls may only be set up in the market square.";

    struct Goods {
        uint64_t item = 0;
        uint8_t priceType = Proto::StallPriceType::kGold;
        uint64_t price = 0;
    };
    struct Stall {
        bool open = false;
        std::string name;  // GBK
        std::vector<Goods> goods;
    };

    explicit StallRules(PracticeServer& server);

    void OnLeave(Role& role) override;

    /// Whether the cell lies in one of the map's stall regions, edges included.
    static bool InStallRegion(const std::string& mapKey, int x, int y);
    /// The refusal to a player who stands elsewhere: the map and the middle cell of the first stall region.
    static std::string WhereStallsAre();
    /// Null while the player keeps no stall and sets none up.
    const Stall* StallOf(uint64_t player) const;
    /// The currency of a price type.
    static RoleExtAttr CurrencyOf(uint8_t priceType);

    // What a client asks, also for the commands.
    void OnReady(Player& player, const Proto::TradeStallReady&);
    void OnStall(Player& player, const Proto::TradeStall& request);
    void OnArrange(Player& player, const Proto::TradeStallArrange&);
    void OnQuery(Player& player, const Proto::TradeStallQuery& request);
    void OnBuy(Player& player, const Proto::TradeStallBuy& request);
    void OnClose(Player& player, const Proto::TradeStallClose&) { Close(player); }

private:
    void Close(Player& player);
    bool AreNear(const Player& one, const Player& other) const;

    std::map<uint64_t, Stall> m_stalls;  // by owner, from the set-up on
};

}  // namespace Practice
