// Items and gold.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/ItemRecords.h"
#include "Network/Protocol/Records/VariableRecords.h"

namespace Proto {

/// The player has gained an item.
struct ItemAddAck : Message {
    ITEM_INFO item;

    bool Fields(auto& wire) { return wire(item); }
};

/// An item has changed as a whole.
struct ItemUpdateNtf : Message {
    ITEM_INFO item;

    bool Fields(auto& wire) { return wire(item); }
};

/// One property of an item has changed.
struct ItemAttrNtf : Message {
    uint64_t itemGuid;
    uint32_t propertyId;
    int32_t value;

    bool Fields(auto& wire) { return wire(itemGuid, propertyId, value); }
};

/// Replaces the custom variables of an item.
struct ItemCustomNtf : Message {
    uint64_t param1;
    uint64_t itemId;  // a guid
    CUSTOM_INFO customData;

    bool Fields(auto& wire) { return wire(param1, itemId, customData); }
};

/// An item has become bound.
struct ItemBind : Message {
    uint64_t itemGuid;

    bool Fields(auto& wire) { return wire(itemGuid); }
};

/// An item is gone.
struct ItemDestroyAck : Message {
    uint64_t itemGuid;

    bool Fields(auto& wire) { return wire(itemGuid); }
};

/// Several items are gone.
struct ItemBatchDestroyNtf : Message {
    uint8_t itemCount;
    RawArray<uint64_t, 200> itemIds;  // guids

    bool Fields(auto& wire) { return wire(itemCount, Counted(itemIds, itemCount)); }
};

/// Moves an item to a bag, equipment or warehouse slot.
struct ItemMove : Message {
    uint64_t itemGuid;
    uint16_t position;

    bool Fields(auto& wire) { return wire(itemGuid, position); }
};

/// Splits a stack; the server answers with the same message.
struct ItemSplit : Message {
    uint64_t itemGuid;
    uint16_t amount;  // sent: how many to split off; received: the stack's new size
    uint16_t position;

    bool Fields(auto& wire) { return wire(itemGuid, amount, position); }
};

/// Uses an item.
struct ItemApply : Message {
    uint64_t itemGuid;

    bool Fields(auto& wire) { return wire(itemGuid); }
};

/// Uses an item on another item.
struct ItemApplyOnTarget : Message {
    uint64_t itemGuid;
    uint64_t targetGuid;

    bool Fields(auto& wire) { return wire(itemGuid, targetGuid); }
};

/// Sorts a container.
struct ItemArrange : Message {
    /// What `arrangeType` sorts.
    enum Container : uint8_t { kPackage = 0, kWareHouse = 1, kAdvWareHouse = 2 };

    uint8_t arrangeType;  // the Container

    bool Fields(auto& wire) { return wire(arrangeType); }
};

/// Names the range of slots that a warehouse window shows.
struct ItemSeg : Message {
    uint16_t firstPosition;
    uint16_t lastPosition;

    bool Fields(auto& wire) { return wire(firstPosition, lastPosition); }
};

/// Picks up what lies under the player.
struct ItemPickUp : Message {};

/// Throws an item away.
struct ItemDrop : Message {
    uint64_t itemGuid;

    bool Fields(auto& wire) { return wire(itemGuid); }
};

/// Asks for an item that is known only by a link.
struct ItemTip : Message {
    uint64_t ownerId;
    uint64_t itemGuid;

    bool Fields(auto& wire) { return wire(ownerId, itemGuid); }
};

/// Answers ItemTip.
struct ItemTipNtf : Message {
    ITEM_INFO item;

    bool Fields(auto& wire) { return wire(item); }
};

/// Asks what a repair costs.
struct ItemRepairQuery : Message {
    uint64_t itemGuid;
    uint8_t repairType;

    bool Fields(auto& wire) { return wire(itemGuid, repairType); }
};

/// Answers ItemRepairQuery.
struct ItemRepairQueryNtf : Message {
    int32_t price;

    bool Fields(auto& wire) { return wire(price); }
};

/// Repairs an item.
struct ItemRepair : Message {
    uint64_t itemGuid;
    uint8_t repairType;

    bool Fields(auto& wire) { return wire(itemGuid, repairType); }
};

/// Puts gold into the warehouse.
struct GoldDeposit : Message {
    int64_t gold;

    bool Fields(auto& wire) { return wire(gold); }
};

/// Takes gold out of the warehouse.
struct GoldTake : Message {
    int64_t gold;

    bool Fields(auto& wire) { return wire(gold); }
};

/// Drops gold on the ground.
struct GoldDrop : Message {
    int64_t gold;

    bool Fields(auto& wire) { return wire(gold); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// Asks for a new item.
struct ItemAddReq : Message {
    uint16_t param1;
    int32_t param2;
    uint8_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Destroys an item.
struct ItemDestroyReq : Message {
    uint64_t itemGuid;

    bool Fields(auto& wire) { return wire(itemGuid); }
};

/// Sets one property of an item.
struct ItemAttrReq : Message {
    uint64_t param1;
    uint32_t param2;
    int32_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// The field of ItemApply and one more.
struct ItemApply2 : Message {
    uint64_t param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Uses an item on a cell.
struct ItemApplyOnGrid : Message {
    uint64_t itemGuid;
    uint16_t x, y;

    bool Fields(auto& wire) { return wire(itemGuid, x, y); }
};

/// Bundles an item.
struct ItemTieUp : Message {
    uint64_t itemGuid;

    bool Fields(auto& wire) { return wire(itemGuid); }
};

/// ItemTip, passed between servers.
struct ItemTipBrd : Message {
    uint64_t param1, param2;
    uint32_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Enhances an item with two lists of materials.
struct ItemEnhance : Message {
    uint64_t itemGuid;
    uint16_t count1;
    RawArray<uint64_t, 100> list1;
    uint16_t count2;
    RawArray<uint64_t, 100> list2;

    bool Fields(auto& wire) { return wire(itemGuid, count1, Counted(list1, count1), count2, Counted(list2, count2)); }
};

/// Drills a socket.
struct ItemDrill : Message {
    uint64_t param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Combines materials.
struct ItemSynthesis : Message {
    uint64_t param1;
    uint16_t materialCount;
    RawArray<uint64_t, 5> materials;

    bool Fields(auto& wire) { return wire(param1, materialCount, Counted(materials, materialCount)); }
};

/// Sets a gem.
struct ItemEmbed : Message {
    uint64_t param1, param2, param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Takes a gem out.
struct ItemDig : Message {
    uint64_t param1, param2;
    uint8_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Identifies an item.
struct ItemIdentify : Message {
    uint64_t param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Renames an item.
struct ItemRename : Message {
    uint64_t itemGuid;
    Text<32> newName;

    bool Fields(auto& wire) { return wire(itemGuid, newName); }
};

/// Refines an item.
struct ItemRefine : Message {
    uint64_t param1, param2, param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

}  // namespace Proto
