// The client's side of a trade between two players: asking a nearby player, the queue of requests from others, and
// the lock and confirm state of both sides while the trade window is open. The server runs the trade itself.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <string>

namespace Proto {
struct TradeP2PRequestNtf;
struct TradeP2POpenNtf;
struct TradeP2PArrangeNtf;
struct TradeP2PGoldNtf;
struct TradeP2PLockNtf;
struct TradeP2PConfirmeNtf;
struct TradeP2PCloseNtf;
}  // namespace Proto

class CTradeP2PDataMgr : public T_Singleton<CTradeP2PDataMgr> {
public:
    static constexpr char kRequestQueue[] = "交易请求消息";
    static constexpr int kMaxQueuedRequests = 3;
    static constexpr int kMaxDistance = 10;

    /// Asks `target` to trade, after the checks that the player can see; or says why a trade under way stops it.
    void DoTradeP2PRequest(uint64_t target);
    /// Cancels the trade and closes its window.
    void InterruptTradeP2P();
    void ResetTradeP2P();
    /// The server has forgotten the session, and with it the trade: the window closes and says so.
    void OnSessionLost();

    bool IsSelfLocked() const { return m_selfLocked; }
    bool IsSelfConfirmed() const { return m_selfConfirmed; }
    bool BothLocked() const { return m_selfLocked && m_partnerLocked; }

    void OnRecv_TradeP2PRequestNtf(const Proto::TradeP2PRequestNtf& message);
    void OnRecv_TradeP2POpenNtf(const Proto::TradeP2POpenNtf& message);
    void OnRecv_TradeP2PArrangeNtf(const Proto::TradeP2PArrangeNtf& message);
    void OnRecv_TradeP2PGoldNtf(const Proto::TradeP2PGoldNtf& message);
    void OnRecv_TradeP2PLockNtf(const Proto::TradeP2PLockNtf& message);
    void OnRecv_TradeP2PConfirmeNtf(const Proto::TradeP2PConfirmeNtf& message);
    void OnRecv_TradeP2PCloseNtf(const Proto::TradeP2PCloseNtf& message);

    /// Shows the box that asks whether to trade with the requester; run when the player takes the request up.
    static bool OnCallBack_TradeP2PRequestNtf(uint64_t requester, const std::string& name);
    /// The player's answer to that box. Accepting checks the requester again.
    void TradeP2PRequestNtfOKCancel(uint64_t requester, const std::string& name, bool accept);

    /// Sends the answer of the oldest request when `requester` is a player nearby; else says it cannot.
    static void SendResponse(uint64_t requester, uint8_t answer);

    // The requests of a trade under way, for its window and the scripts alike.

    /// TradeP2PArrange::kPutIn or kTakeBack.
    static void SendArrange(uint8_t direction, uint64_t itemGuid);
    static void SendGold(int64_t amount);
    /// 1 locks the offer, 0 unlocks it.
    static void SendLock(uint8_t state);
    static void SendConfirm();
    static void SendClose();

private:
    bool m_selfConfirmed = false;
    bool m_partnerConfirmed = false;
    bool m_selfLocked = false;
    bool m_partnerLocked = false;
};
