// Steps, turns and mounts.
#pragma once

#include "Network/Protocol/Message.h"

namespace Proto {

/// One step of the local player; answered by MoveAck.
struct MoveReq : Message {
    uint8_t moveFlag;   // 1 walk, 0 run
    uint16_t x, y;      // target cell
    uint32_t sendTime;  // echoed back, to measure the delay

    bool Fields(auto& wire) { return wire(moveFlag, x, y, sendTime); }
};

/// Answers MoveReq. The first two fields do not mean what their names suggest.
struct MoveAck : Message {
    uint8_t moveFlag;  // the outcome: 0 accepted
    uint8_t result;    // the kind of move, as in MoveNtf
    uint16_t x, y;     // where the server has the player
    uint32_t sendTime;

    bool Fields(auto& wire) { return wire(moveFlag, result, x, y, sendTime); }
};

/// Another role has moved.
struct MoveNtf : Message {
    uint64_t objectId;
    uint8_t moveKind;  // 1 walk, 2 placed at once, otherwise run
    uint16_t x, y;

    bool Fields(auto& wire) { return wire(objectId, moveKind, x, y); }
};

/// The local player turns.
struct TurnReq : Message {
    uint8_t direction;  // 0 up, clockwise to 7

    bool Fields(auto& wire) { return wire(direction); }
};

/// Another role has turned.
struct TurnNtf : Message {
    uint64_t objectId;
    uint8_t direction;

    bool Fields(auto& wire) { return wire(objectId, direction); }
};

/// Mounts or dismounts.
struct RideReq : Message {
    uint8_t ride;  // 1 mount, 0 dismount

    bool Fields(auto& wire) { return wire(ride); }
};

/// Whether the local player is mounted.
struct RideNtf : Message {
    uint8_t ride;

    bool Fields(auto& wire) { return wire(ride); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// Answers TurnReq.
struct TurnAck : Message {
    uint8_t param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// The fields of MoveReq and one more.
struct MoveReqEx : Message {
    uint8_t param1;
    uint16_t param2, param3;
    uint32_t param4, param5;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, param5); }
};

/// The fields of MoveReqEx and one more.
struct MoveReq2 : Message {
    uint8_t param1;
    uint16_t param2, param3;
    uint32_t param4, param5;
    uint64_t param6;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, param5, param6); }
};

}  // namespace Proto
