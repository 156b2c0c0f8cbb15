// Items, owned or worn.
#pragma once

#include "Network/Protocol/FieldTypes.h"
#include "Network/Protocol/Records/VariableRecords.h"

namespace Proto {

/// One item instance.
struct ITEM_INFO {
    uint64_t itemGuid;
    uint16_t itemId;  // row of the item table
    Text<32> itemName;
    uint64_t param1;    // the owner's guid
    uint16_t position;  // bag or warehouse slot; 1-21 and 411-453 are equipment slots
    uint16_t amount;
    int32_t durability, maxDurability;
    uint16_t useCount;
    uint8_t bindState;
    uint32_t lifeTime;  // seconds left of a time-limited item
    uint8_t extLength;
    Blob<128> ext;  // laid out by the kind of item
    CUSTOM_INFO custom;

    bool Fields(auto& wire)
    {
        return wire(itemGuid, itemId, itemName, param1, position, amount, durability, maxDurability, useCount,
                    bindState, lifeTime, extLength, Counted(ext, extLength), custom);
    }
};

/// One visible piece of another player's equipment.
struct EQUIP_INFO {
    uint16_t param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// The items of a ranking list.
struct TOPLIST_ITEM_INFO {
    uint8_t itemCount;
    Array<ITEM_INFO, 100> items;

    bool Fields(auto& wire) { return wire(itemCount, Counted(items, itemCount)); }
};

}  // namespace Proto
