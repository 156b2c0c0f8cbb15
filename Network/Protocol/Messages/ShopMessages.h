// NPC shops, the mall and VIP goods.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/TradeRecords.h"

namespace Proto {

/// Opens an NPC shop with its goods.
struct TradeNpcShopNtf : Message {
    uint16_t shopId;
    uint8_t itemCount;
    Array<SHOP_ITEM_INFO, 250> items;

    bool Fields(auto& wire) { return wire(shopId, itemCount, Counted(items, itemCount)); }
};

/// The stock of one line has changed.
struct TradeNpcShopNumNtf : Message {
    uint16_t shopId;
    uint16_t goodsIndex;
    uint16_t count;

    bool Fields(auto& wire) { return wire(shopId, goodsIndex, count); }
};

/// Buys from the open shop.
struct TradeNpcBuy : Message {
    /// What `bindGold` pays with; the shop's own numbering, unlike the bulk-buy dialog's and the mall's.
    enum Currency : uint8_t { kGold = 0, kBoundGold = 1 };

    uint16_t shopId;
    uint16_t itemId;
    uint16_t count;
    uint8_t bindGold;  // the Currency

    bool Fields(auto& wire) { return wire(shopId, itemId, count, bindGold); }
};

/// Asks what the NPC pays for an item.
struct TradeNpcValueReq : Message {
    uint64_t itemGuid;

    bool Fields(auto& wire) { return wire(itemGuid); }
};

/// Answers TradeNpcValueReq.
struct TradeNpcValueAck : Message {
    uint64_t itemGuid;
    int32_t value;

    bool Fields(auto& wire) { return wire(itemGuid, value); }
};

/// Sells an item to the NPC.
struct TradeNpcSell : Message {
    uint64_t itemGuid;

    bool Fields(auto& wire) { return wire(itemGuid); }
};

/// Asks for a page of a shop's item instances.
struct TaobaoNpcShopReq : Message {
    uint16_t shopId;
    uint8_t startIndex;
    uint8_t pageSize;  // always 40

    bool Fields(auto& wire) { return wire(shopId, startIndex, pageSize); }
};

/// Answers TaobaoNpcShopReq.
struct TaobaoNpcShopAck : Message {
    uint16_t shopId;
    uint8_t totalCount;
    uint8_t startIndex;
    uint8_t itemCount;
    Array<TAOBAO_ITEM_INFO, 20> items;

    bool Fields(auto& wire) { return wire(shopId, totalCount, startIndex, itemCount, Counted(items, itemCount)); }
};

/// Buys one item instance.
struct TaobaoNpcBuy : Message {
    uint16_t shopId;
    uint64_t itemId;  // a guid

    bool Fields(auto& wire) { return wire(shopId, itemId); }
};

/// Asks for a page of the mall.
struct TradeMallListReq : Message {
    uint8_t page;

    bool Fields(auto& wire) { return wire(page); }
};

/// Answers TradeMallListReq.
struct TradeMallListAck : Message {
    uint8_t page;
    uint8_t itemCount;
    Array<MALL_ITEM_INFO, 250> items;

    bool Fields(auto& wire) { return wire(page, itemCount, Counted(items, itemCount)); }
};

/// Asks for the best sellers.
struct TradeMallChartsReq : Message {};

/// Answers TradeMallChartsReq.
struct TradeMallChartsAck : Message {
    uint8_t itemCount;
    Array<MALL_ITEM_INFO, 5> items;

    bool Fields(auto& wire) { return wire(itemCount, Counted(items, itemCount)); }
};

/// Asks for the description of one line.
struct TradeMallItemDetailReq : Message {
    uint32_t mallItemId;

    bool Fields(auto& wire) { return wire(mallItemId); }
};

/// Buys from the mall.
struct TradeMallBuy : Message {
    uint32_t mallItemId;
    uint16_t count;

    bool Fields(auto& wire) { return wire(mallItemId, count); }
};

/// Asks for our VIP state and the privileges.
struct VipItemListReq : Message {};

/// Answers VipItemListReq.
struct VipItemListAck : Message {
    uint16_t vipLevel;
    uint32_t remainTime;
    uint32_t itemCount;
    Array<VIP_ITEM, 50> items;

    bool Fields(auto& wire) { return wire(vipLevel, remainTime, itemCount, Counted(items, itemCount)); }
};

/// Asks for the VIP levels on sale.
struct VipLevelListReq : Message {};

/// Answers VipLevelListReq.
struct VipLevelListAck : Message {
    uint32_t levelCount;
    Array<VIP_LEVEL, 100> levels;

    bool Fields(auto& wire) { return wire(levelCount, Counted(levels, levelCount)); }
};

/// Buys a VIP level.
struct VipLevelBuyReq : Message {
    uint16_t vipLevel;

    bool Fields(auto& wire) { return wire(vipLevel); }
};

/// The result of each VIP answer: done, or the key of an error text.
enum VipResult : uint32_t {
    kVipDone = 0,
    kVipAlreadyActive = 1800,
    kVipNotActive = 1801,
    kVipTooFewIngots = 1802,
    kVipNoSuchThing = 1803,
};

/// Answers VipLevelBuyReq.
struct VipLevelBuyAck : Message {
    uint16_t param1;
    uint32_t result;  // a VipResult, or the key of another error text

    bool Fields(auto& wire) { return wire(param1, result); }
};

/// Buys a privilege.
struct VipItemBuyReq : Message {
    uint16_t vipItemId;

    bool Fields(auto& wire) { return wire(vipItemId); }
};

/// Answers VipItemBuyReq.
struct VipItemBuyAck : Message {
    uint16_t param1;
    uint32_t result;  // a VipResult, or the key of another error text

    bool Fields(auto& wire) { return wire(param1, result); }
};

/// Uses a privilege.
struct VipItemApplyReq : Message {
    uint16_t vipItemId;

    bool Fields(auto& wire) { return wire(vipItemId); }
};

/// Answers VipItemApplyReq.
struct VipItemApplyAck : Message {
    uint16_t param1;
    uint32_t result;  // a VipResult, or the key of another error text

    bool Fields(auto& wire) { return wire(param1, result); }
};

/// Our VIP level has run out.
struct VipExpireNtf : Message {
    uint16_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// Answers TradeMallItemDetailReq.
struct TradeMallItemDetailAck : Message {
    MALL_ITEM_DETAIL detail;

    bool Fields(auto& wire) { return wire(detail); }
};

/// The shops of an NPC.
struct NpcShopIdsNtf : Message {
    uint64_t param1;
    uint8_t idCount;
    RawArray<uint16_t, 20> ids;

    bool Fields(auto& wire) { return wire(param1, idCount, Counted(ids, idCount)); }
};

}  // namespace Proto
