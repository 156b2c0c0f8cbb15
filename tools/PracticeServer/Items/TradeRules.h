// Trades between two players standing near each other. A player asks, the other answers; each side puts up to ten
// carried items and some gold in, locks, and confirms. Only when both have locked and confirmed does anything move,
// and then everything at once, after checking again that each side still owns what it offers and has room for what
// it gets. A change, a step away, death or leaving the world ends a trade without moving anything; a change to either
// offer unlocks both sides.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

#include <unordered_map>
#include <vector>

namespace Proto {
struct TradeP2PArrange;
struct TradeP2PClose;
struct TradeP2PConfirme;
struct TradeP2PGold;
struct TradeP2PLock;
struct TradeP2PRequest;
struct TradeP2PResponse;
}  // namespace Proto

namespace Practice {

class TradeRules final : public WorldRules {
public:
    static constexpr size_t kSlots = 10;
    static constexpr int kMaxDistance = 10;

    explicit TradeRules(PracticeServer& server);

    void OnLeave(Role& role) override;

private:
    struct Side {
        uint64_t player = 0;
        std::vector<uint64_t> items;
        int64_t gold = 0;
        bool locked = false;
        bool confirmed = false;
    };
    struct Trade {
        Side sides[2];
    };

    void OnRequest(Player& player, const Proto::TradeP2PRequest& request);
    void OnResponse(Player& player, const Proto::TradeP2PResponse& request);
    void OnArrange(Player& player, const Proto::TradeP2PArrange& request);
    void OnGold(Player& player, const Proto::TradeP2PGold& request);
    void OnLock(Player& player, const Proto::TradeP2PLock& request);
    void OnConfirm(Player& player, const Proto::TradeP2PConfirme& request);
    void OnClose(Player& player, const Proto::TradeP2PClose&) { End(player.guid); }

    Player* FindOnline(std::string_view name) const;
    bool AreNear(const Player& one, const Player& other) const;
    Trade* TradeOf(uint64_t player);
    Side& SideOf(Trade& trade, uint64_t player);
    Side& OtherSide(Trade& trade, uint64_t player);
    /// Moves every offer, or nothing when a side no longer owns its offer or lacks the room.
    bool Complete(Trade& trade);
    void OfferChanged(Trade& trade, const Player& changer);
    void TellBoth(const Trade& trade, const Proto::Message& message);
    void End(uint64_t player);

    std::unordered_map<uint64_t, std::vector<uint64_t>> m_asked;  // asked player -> who asked, each once
    std::unordered_map<uint64_t, Trade> m_open;                   // by the player who asked for it
    std::unordered_map<uint64_t, Trade*> m_trades;                // by either side: the one of m_open
};

}  // namespace Practice
