// The goods of shops, the mall, the consignment market and the VIP window.
#pragma once

#include "Network/Protocol/FieldTypes.h"
#include "Network/Protocol/Records/ItemRecords.h"

namespace Proto {

/// One line of an NPC shop.
struct SHOP_ITEM_INFO {
    uint8_t param1;   // slot
    uint16_t param2;  // item template
    uint16_t param3;  // stock
    uint32_t param4;  // price

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4); }
};

/// One line of an NPC shop that sells item instances.
struct TAOBAO_ITEM_INFO {
    ITEM_INFO item;
    uint32_t param1;  // price

    bool Fields(auto& wire) { return wire(item, param1); }
};

/// One line of the mall.
struct MALL_ITEM_INFO {
    uint32_t param1;  // mall goods id
    uint16_t param2;  // item template
    uint8_t param3;
    uint16_t param4;  // purchase limit; 0xFFFF for none
    uint8_t param5;   // currency
    uint32_t param6;  // list price
    uint32_t param7;  // current price

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, param5, param6, param7); }
};

/// The description of one line of the mall.
struct MALL_ITEM_DETAIL {
    uint32_t param1;
    uint16_t param2, param3;
    Text<256> text1;

    bool Fields(auto& wire) { return wire(param1, param2, param3, text1); }
};

/// One sell order, with its item.
struct DELEGATE_SELL_ITEM {
    uint64_t param1;  // order id
    Text<32> text1;   // the seller's name
    uint32_t param2;  // price of one lot
    uint32_t param3;  // lot size
    uint32_t param4;  // seconds left
    ITEM_INFO item;
    uint8_t param5;  // currency

    bool Fields(auto& wire) { return wire(param1, text1, param2, param3, param4, item, param5); }
};

/// One buy order.
struct DELEGATE_BUY_ITEM {
    uint64_t param1;  // order id
    Text<32> text1;   // the buyer's name
    uint32_t param2;  // seconds left
    Text<32> text2;   // item name
    uint32_t param3;  // number wanted
    uint32_t param4;  // price of one lot
    uint32_t param5;  // lot size
    uint8_t param6;   // currency

    bool Fields(auto& wire) { return wire(param1, text1, param2, text2, param3, param4, param5, param6); }
};

/// One buy order that also names the item's template.
struct DELEGATE_BUY_ITEM2 {
    uint64_t param1;  // order id
    Text<32> text1;   // the buyer's name
    uint32_t param2;  // seconds left
    Text<32> text2;   // item name
    uint16_t param3;  // item template
    uint32_t param4;  // number wanted
    uint32_t param5;  // price of one lot
    uint32_t param6;  // lot size
    uint8_t param7;   // currency

    bool Fields(auto& wire) { return wire(param1, text1, param2, text2, param3, param4, param5, param6, param7); }
};

/// One of the player's own orders.
struct DELEGATE_INFO {
    uint64_t param1;  // order id
    uint32_t param2;  // time posted
    Text<32> text1;   // item name
    uint32_t param3, param4, param5;
    uint8_t param6;  // currency
    uint8_t param7;  // kind of order

    bool Fields(auto& wire) { return wire(param1, param2, text1, param3, param4, param5, param6, param7); }
};

/// One VIP privilege.
struct VIP_ITEM {
    uint16_t param1;  // privilege id
    uint8_t param2;   // 1 owned for good, 2 owned for a time
    uint32_t param3;  // seconds left
    uint32_t param4;  // price

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4); }
};

/// One VIP level on sale.
struct VIP_LEVEL {
    uint16_t param1;  // level
    uint32_t param2;  // cost
    uint32_t param3;  // duration

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

}  // namespace Proto
