// The MOBA lobby.
#pragma once

#include "Network/Protocol/FieldTypes.h"

namespace Proto {

/// One room of the lobby.
struct MOBA_ROOM_INFO {
    int32_t param1;  // room id
    Text<32> text1;  // room name
    uint16_t param2, param3;
    uint8_t param4, param5;
    uint16_t param6, param7;

    bool Fields(auto& wire) { return wire(param1, text1, param2, param3, param4, param5, param6, param7); }
};

/// The camps of a room member's `param2`.
enum MobaCamp : uint8_t { kMobaCampFirst = 1, kMobaCampSecond = 2 };

/// One member of a room.
struct MOBA_ROOM_MEMBER_INFO {
    Text<32> text1;   // name
    uint64_t param1;  // guid
    uint8_t param2;   // camp: a MobaCamp
    uint8_t param3, param4;
    uint8_t param5;  // set while the member holds a seat
    uint8_t param6;

    bool Fields(auto& wire) { return wire(text1, param1, param2, param3, param4, param5, param6); }
};

}  // namespace Proto
