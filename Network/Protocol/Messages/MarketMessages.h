// The consignment market.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/TradeRecords.h"

namespace Proto {

/// Places a sell order.
struct DelegateSellCmd : Message {
    uint64_t itemGuid;
    uint32_t price;
    uint32_t unit;       // lot size, always 1
    uint8_t ingotPrice;  // non-zero: priced in ingots

    bool Fields(auto& wire) { return wire(itemGuid, price, unit, ingotPrice); }
};

/// Places a buy order.
struct DelegateBuyCmd : Message {
    uint16_t itemId;
    uint32_t count;
    uint32_t price;
    uint32_t unit;       // lot size, always 1
    uint8_t ingotPrice;  // non-zero: priced in ingots

    bool Fields(auto& wire) { return wire(itemId, count, price, unit, ingotPrice); }
};

/// Withdraws one of our orders.
struct DelegateCancel : Message {
    uint64_t entryId;

    bool Fields(auto& wire) { return wire(entryId); }
};

/// Buys from a sell order.
struct MarketBuyCmd : Message {
    uint64_t entryId;
    uint32_t count;

    bool Fields(auto& wire) { return wire(entryId, count); }
};

/// Sells to a buy order.
struct MarketSellCmd : Message {
    uint64_t entryId;
    uint64_t itemGuid;

    bool Fields(auto& wire) { return wire(entryId, itemGuid); }
};

/// Asks for a page of sell orders.
struct DelegateSellListReq : Message {
    uint32_t startIndex;
    uint32_t pageSize;
    uint16_t itemType;
    uint16_t itemSubType;
    Text<32> keyword;
    uint8_t filter;

    bool Fields(auto& wire) { return wire(startIndex, pageSize, itemType, itemSubType, keyword, filter); }
};

/// A page of sell orders.
struct DelegateSellListAck : Message {
    uint16_t param1, param2;  // category and subcategory
    uint32_t param3;          // matching orders in all
    uint32_t param4;          // index of the first one here
    uint32_t itemCount;
    Array<DELEGATE_SELL_ITEM, 20> items;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, itemCount, Counted(items, itemCount)); }
};

/// Asks for a page of buy orders.
struct DelegateBuyListReq : Message {
    uint32_t startIndex;
    uint32_t pageSize;
    uint16_t itemType;
    uint16_t itemSubType;
    Text<32> keyword;
    uint8_t filter;

    bool Fields(auto& wire) { return wire(startIndex, pageSize, itemType, itemSubType, keyword, filter); }
};

/// A page of buy orders.
struct DelegateBuyListAck : Message {
    uint16_t param1, param2;  // category and subcategory
    uint32_t param3;          // matching orders in all
    uint32_t param4;          // index of the first one here
    uint32_t itemCount;
    Array<DELEGATE_BUY_ITEM, 20> items;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, itemCount, Counted(items, itemCount)); }
};

/// As DelegateBuyListAck, with item templates.
struct DelegateBuyListAck2 : Message {
    uint16_t param1, param2;
    uint32_t param3, param4;
    uint32_t itemCount;
    Array<DELEGATE_BUY_ITEM2, 20> items;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, itemCount, Counted(items, itemCount)); }
};

/// Asks for our own orders.
struct DelegateMineReq : Message {};

/// Our own orders, in brief.
struct DelegateMineAck : Message {
    uint32_t entryCount;
    Array<DELEGATE_INFO, 5> entries;

    bool Fields(auto& wire) { return wire(entryCount, Counted(entries, entryCount)); }
};

/// Our own orders, in full.
struct DelegateMineAck2 : Message {
    uint32_t buyCount;
    uint32_t sellCount;
    Array<DELEGATE_BUY_ITEM2, 5> buyOrders;
    Array<DELEGATE_SELL_ITEM, 5> sellOrders;

    bool Fields(auto& wire)
    {
        return wire(buyCount, sellCount, Counted(buyOrders, buyCount), Counted(sellOrders, sellCount));
    }
};

}  // namespace Proto
