// Server switches, custom variables and server tables.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/VariableRecords.h"
#include "Network/Protocol/Records/WorldRecords.h"

namespace Proto {

/// Named switches of the client's behaviour.
struct GlobalNtf : Message {
    uint16_t intCount;
    Array<IntData, 256> intValues;
    uint16_t strCount;
    Array<StrData, 256> strValues;

    bool Fields(auto& wire)
    {
        return wire(intCount, Counted(intValues, intCount), strCount, Counted(strValues, strCount));
    }
};

/// Asks for our custom variables.
struct PlayerCustomReq : Message {};

/// Answers PlayerCustomReq.
struct PlayerCustomAck : Message {
    CUSTOM_INFO customData;

    bool Fields(auto& wire) { return wire(customData); }
};

/// Custom variables to merge into those of an item or a player.
struct ObjCustomNtf : Message {
    uint64_t objectId;
    CUSTOM_INFO customData;

    bool Fields(auto& wire) { return wire(objectId, customData); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// One custom variable of ours.
struct CustomNtf : Message {
    uint8_t param1;
    KEY_VALUE_PAIR variable;

    bool Fields(auto& wire) { return wire(param1, variable); }
};

/// One custom variable of an object in view.
struct CustomBroadcast : Message {
    uint64_t param1;
    uint8_t param2;
    KEY_VALUE_PAIR variable;

    bool Fields(auto& wire) { return wire(param1, param2, variable); }
};

/// Asks for the server's table list.
struct TableReq : Message {};

/// Answers TableReq.
struct TableNtf : Message {
    uint16_t tableCount;
    Array<TABLE_INFO, 256> tables;

    bool Fields(auto& wire) { return wire(tableCount, Counted(tables, tableCount)); }
};

/// Asks for a piece of a table.
struct TableDataReq : Message {
    Text<32> param1;
    int32_t param2;
    uint16_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Answers TableDataReq.
struct TableDataNtf : Message {
    Text<32> param1;
    int32_t param2;
    int32_t dataLength;
    Blob<65536> data;

    bool Fields(auto& wire) { return wire(param1, param2, dataLength, Counted(data, dataLength)); }
};

/// Asks for a permission.
struct PermissionReq : Message {
    Text<256> param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Asks for a behaviour's data.
struct BehaviorReq : Message {
    uint32_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// A behaviour's data.
struct BehaviorNtf : Message {
    uint16_t param1;
    uint8_t param2;
    uint32_t param3;
    int32_t dataLength;
    Blob<7936> data;

    bool Fields(auto& wire) { return wire(param1, param2, param3, dataLength, Counted(data, dataLength)); }
};

}  // namespace Proto
