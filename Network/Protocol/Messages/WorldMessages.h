// Maps, map effects, death and relive, and the progress bar.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/WorldRecords.h"

namespace Proto {

/// The role arrives on a map.
struct EnterMapNtf : Message {
    uint64_t roleId;
    Text<256> mapName;             // key name in the map table
    uint16_t mapWidth, mapHeight;  // in cells
    uint16_t param1, param2;

    bool Fields(auto& wire) { return wire(roleId, mapName, mapWidth, mapHeight, param1, param2); }
};

/// Plays a magic effect on a cell.
struct NotifyMapEffect : Message {
    uint32_t effectId;
    uint16_t x, y;
    uint32_t param1;

    bool Fields(auto& wire) { return wire(effectId, x, y, param1); }
};

/// A role has died.
struct ObjDieNtf : Message {
    uint64_t objectId;
    uint64_t killerId;  // 0 when nothing killed it
    Text<32> killerName;

    bool Fields(auto& wire) { return wire(objectId, killerId, killerName); }
};

/// The player has walked into another relive region.
struct SetRelivePT : Message {};

/// Asks to be revived.
struct PlayerReliveReq : Message {
    uint8_t reliveType;

    bool Fields(auto& wire) { return wire(reliveType); }
};

/// Starts the local player's progress bar.
struct ProgressStartNtf : Message {
    uint64_t roleId;
    Text<256> text;
    uint32_t duration;

    bool Fields(auto& wire) { return wire(roleId, text, duration); }
};

/// Closes the progress bar.
struct ProgressCancelNtf : Message {
    uint64_t roleId;
    uint8_t param1;

    bool Fields(auto& wire) { return wire(roleId, param1); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// Answers PlayerReliveReq.
struct PlayerReliveAck : Message {
    uint8_t reliveType;
    int32_t result;

    bool Fields(auto& wire) { return wire(reliveType, result); }
};

/// The regions of a map.
struct MapRegionNtf : Message {
    uint64_t roleId;
    Text<256> mapName;
    uint8_t regionCount;
    Array<MAP_REGION_INFO, 255> regions;

    bool Fields(auto& wire) { return wire(roleId, mapName, regionCount, Counted(regions, regionCount)); }
};

/// Asks for the server's map list.
struct MapReq : Message {};

/// Answers MapReq.
struct MapNtf : Message {
    uint16_t mapCount;
    Array<MAP_INFO, 512> maps;

    bool Fields(auto& wire) { return wire(mapCount, Counted(maps, mapCount)); }
};

/// Asks for a run of a map's cells.
struct GridReq : Message {
    Text<32> param1;
    int32_t param2;
    uint16_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Answers GridReq.
struct GridNtf : Message {
    Text<32> param1;
    int32_t param2;
    uint16_t valueCount;
    RawArray<uint32_t, 1024> values;

    bool Fields(auto& wire) { return wire(param1, param2, valueCount, Counted(values, valueCount)); }
};

}  // namespace Proto
