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

/// The value types of the mall: the currency of MALL_ITEM_INFO's `param5`, as the mall table's `CostType` gives it.
/// The scripts' `GetAttrRefName` names them by value type + 1.
struct MallValueType {
    static constexpr uint8_t kIngots = 0;
    static constexpr uint8_t kBoundIngots = 1;
    static constexpr uint8_t kPoints = 2;
    static constexpr uint8_t kGold = 3;
    static constexpr uint8_t kBoundGold = 4;
    static constexpr uint8_t kCount = 5;
};

/// One line of the mall.
struct MALL_ITEM_INFO {
    uint32_t param1;  // mall goods id
    uint16_t param2;  // item template
    uint8_t param3;
    uint16_t param4;  // purchase limit; 0xFFFF for none
    uint8_t param5;   // currency, a MallValueType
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

/// The currency byte of the consignment market: the orders' value type (DELEGATE_SELL_ITEM `param5`,
/// DELEGATE_BUY_ITEM `param6`, DELEGATE_BUY_ITEM2 `param7`, DELEGATE_INFO `param6`) and `ingotPrice` of DelegateSellCmd
/// and DelegateBuyCmd. Any value but gold counts as ingots. The scripts' table `valuetype` names them.
struct MarketCurrency {
    static constexpr uint8_t kGold = 0;
    static constexpr uint8_t kIngots = 1;

    static constexpr uint8_t Of(bool ingots) { return ingots ? kIngots : kGold; }
    static constexpr bool IsIngots(uint8_t currency) { return currency != kGold; }
};

/// What the requests and lists of the consignment market say besides their orders.
struct MarketOrder {
    /// The lot size (`unit` of DelegateSellCmd and DelegateBuyCmd, and the orders' lot size): orders go by the piece.
    static constexpr uint32_t kLot = 1;
    /// `filter` of DelegateSellListReq and DelegateBuyListReq: by price while a keyword is given, else by time.
    static constexpr uint8_t kAscending = 0;  // the cheapest, or the newest last
    static constexpr uint8_t kDescending = 1;
    /// `itemType` of the list requests and answers: the categories of the dealer's tree. A subcategory 0 is all of one.
    /// On no entry of the tree: the practice market lists every order under it.
    static constexpr uint16_t kEveryCategory = 0;
    /// The tree's first entry, on which the dealer opens and which its All keeps: the practice market lists every order
    /// under it, in gold or ingots, whatever its item.
    static constexpr uint16_t kIngotCategory = 1;
    static constexpr uint16_t kEquipment = 2;  // not on the buy orders' tree
    static constexpr uint16_t kMaterials = 3;
    static constexpr uint16_t kSkillBooks = 4;
    static constexpr uint16_t kMedicine = 5;
    static constexpr uint16_t kFunctional = 6;
    static constexpr uint16_t kSundries = 7;
};

/// One sell order, with its item.
struct DELEGATE_SELL_ITEM {
    uint64_t param1;  // order id
    Text<32> text1;   // the seller's name
    uint32_t param2;  // price of one lot
    uint32_t param3;  // lot size
    uint32_t param4;  // seconds left
    ITEM_INFO item;
    uint8_t param5;  // currency, a MarketCurrency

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
    uint8_t param6;   // currency, a MarketCurrency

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
    uint8_t param7;   // currency, a MarketCurrency

    bool Fields(auto& wire) { return wire(param1, text1, param2, text2, param3, param4, param5, param6, param7); }
};

/// One of the player's own orders.
struct DELEGATE_INFO {
    /// The kinds of order of `param7`.
    static constexpr uint8_t kBuying = 0;
    static constexpr uint8_t kSelling = 1;  // any value but buying

    uint64_t param1;  // order id
    uint32_t param2;  // time posted
    Text<32> text1;   // item name
    uint32_t param3, param4, param5;
    uint8_t param6;  // currency, a MarketCurrency
    uint8_t param7;  // kind of order

    /// What the order is worth in all: its price times its count.
    uint32_t& Worth() { return param3; }
    uint32_t Worth() const { return param3; }
    /// The price of one piece.
    uint32_t& Price() { return param4; }
    uint32_t Price() const { return param4; }
    /// The pieces on sale, or still wanted.
    uint32_t& Count() { return param5; }
    uint32_t Count() const { return param5; }
    bool IsSelling() const { return param7 != kBuying; }
    bool InIngots() const { return MarketCurrency::IsIngots(param6); }

    bool Fields(auto& wire) { return wire(param1, param2, text1, param3, param4, param5, param6, param7); }
};

/// One VIP privilege.
struct VIP_ITEM {
    /// Whether the privilege is ours, and for how long.
    enum State : uint8_t { kInactive = 0, kForGood = 1, kForATime = 2 };

    uint16_t param1;  // privilege id
    uint8_t param2;   // the State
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
