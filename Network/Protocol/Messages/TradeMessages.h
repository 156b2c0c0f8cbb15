// Trade between two players, and stalls.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/ItemRecords.h"
#include "Network/Protocol/Records/StallRecords.h"

namespace Proto {

/// Asks a player to trade.
struct TradeP2PRequest : Message {
    uint64_t targetId;

    bool Fields(auto& wire) { return wire(targetId); }
};

/// A player asks us to trade.
struct TradeP2PRequestNtf : Message {
    uint64_t requesterId;
    Text<32> requesterName;

    bool Fields(auto& wire) { return wire(requesterId, requesterName); }
};

/// Answers TradeP2PRequestNtf.
struct TradeP2PResponse : Message {
    uint64_t requesterId;
    uint8_t accept;

    bool Fields(auto& wire) { return wire(requesterId, accept); }
};

/// A trade begins.
struct TradeP2POpenNtf : Message {
    uint64_t playerId1, playerId2;
    Text<32> playerName1, playerName2;

    bool Fields(auto& wire) { return wire(playerId1, playerId2, playerName1, playerName2); }
};

/// Puts an item into the trade or takes it back.
struct TradeP2PArrange : Message {
    static constexpr uint8_t kPutIn = 0;
    static constexpr uint8_t kTakeBack = 1;

    uint8_t arrangeType;  // kPutIn or kTakeBack, also in TradeP2PArrangeNtf
    uint64_t itemGuid;

    bool Fields(auto& wire) { return wire(arrangeType, itemGuid); }
};

/// One side has put an item in or taken it back.
struct TradeP2PArrangeNtf : Message {
    uint64_t playerId;
    uint8_t arrangeType;
    uint64_t itemGuid;
    uint16_t itemCount;  // whether the item follows
    Array<ITEM_INFO, 1> item;

    bool Fields(auto& wire) { return wire(playerId, arrangeType, itemGuid, itemCount, Counted(item, itemCount)); }
};

/// Offers gold.
struct TradeP2PGold : Message {
    int64_t gold;

    bool Fields(auto& wire) { return wire(gold); }
};

/// One side offers gold.
struct TradeP2PGoldNtf : Message {
    uint64_t playerId;
    int64_t gold;

    bool Fields(auto& wire) { return wire(playerId, gold); }
};

/// Locks or unlocks our offer.
struct TradeP2PLock : Message {
    uint8_t lockState;

    bool Fields(auto& wire) { return wire(lockState); }
};

/// One side has locked or unlocked its offer.
struct TradeP2PLockNtf : Message {
    uint64_t playerId;
    uint8_t lockState;

    bool Fields(auto& wire) { return wire(playerId, lockState); }
};

/// Agrees to the trade.
struct TradeP2PConfirme : Message {};

/// One side has agreed.
struct TradeP2PConfirmeNtf : Message {
    uint64_t playerId;
    uint8_t param1;

    bool Fields(auto& wire) { return wire(playerId, param1); }
};

/// Cancels the trade.
struct TradeP2PClose : Message {};

/// The trade is over.
struct TradeP2PCloseNtf : Message {
    uint64_t playerId;

    bool Fields(auto& wire) { return wire(playerId); }
};

/// Asks to set up a stall.
struct TradeStallReady : Message {};

/// A player is setting up a stall.
struct TradeStallReadyNtf : Message {
    uint64_t playerId;

    bool Fields(auto& wire) { return wire(playerId); }
};

/// Sent just before TradeStall.
struct TradeStallArrange : Message {};

/// Opens our stall. Currencies come before prices here, but after them in TradeStallQueryNtf.
struct TradeStall : Message {
    Text<32> stallName;
    uint16_t itemCount;
    RawArray<uint64_t, kStallGoods> itemGuids;
    Blob<kStallGoods> priceTypes;  // StallPriceType
    RawArray<uint64_t, kStallGoods> prices;

    bool Fields(auto& wire)
    {
        return wire(stallName, itemCount, Counted(itemGuids, itemCount), Counted(priceTypes, itemCount),
                    Counted(prices, itemCount));
    }
};

/// A player has opened a stall.
struct TradeStallNtf : Message {
    uint64_t playerId;
    Text<32> stallName;

    bool Fields(auto& wire) { return wire(playerId, stallName); }
};

/// Asks for the goods of a stall.
struct TradeStallQuery : Message {
    uint64_t playerId;

    bool Fields(auto& wire) { return wire(playerId); }
};

/// The goods of a stall, as three parallel lists.
struct TradeStallQueryNtf : Message {
    uint64_t playerId;
    Text<32> stallName;
    uint16_t itemCount;
    RawArray<uint64_t, kStallGoods> prices;
    Blob<kStallGoods> priceTypes;  // StallPriceType
    Array<ITEM_INFO, kStallGoods> items;

    bool Fields(auto& wire)
    {
        return wire(playerId, stallName, itemCount, Counted(prices, itemCount), Counted(priceTypes, itemCount),
                    Counted(items, itemCount));
    }
};

/// Buys at a stall.
struct TradeStallBuy : Message {
    uint64_t playerId;
    uint64_t itemGuid;
    uint16_t count;

    bool Fields(auto& wire) { return wire(playerId, itemGuid, count); }
};

/// Something was sold at a stall; both sides hear of it.
struct TradeStallBuyNtf : Message {
    uint64_t buyerId;
    uint64_t sellerId;
    uint64_t itemGuid;
    uint16_t itemId;
    uint16_t count;
    uint8_t priceType;  // StallPriceType
    int64_t price;

    bool Fields(auto& wire) { return wire(buyerId, sellerId, itemGuid, itemId, count, priceType, price); }
};

/// Closes our stall.
struct TradeStallClose : Message {};

/// A player has closed a stall.
struct TradeStallCloseNtf : Message {
    uint64_t playerId;

    bool Fields(auto& wire) { return wire(playerId); }
};

}  // namespace Proto
