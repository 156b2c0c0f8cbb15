// What the servers tell one another through the global module.
// The client decodes and drops these, and sends none of them.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/RoleRecords.h"
#include "Network/Protocol/Records/VariableRecords.h"

namespace Proto {

/// Creates a servant.
struct GenServantNtf : Message {
    uint64_t param1;
    SERVANT_INFO servantInfo;

    bool Fields(auto& wire) { return wire(param1, servantInfo); }
};

/// Answers GenServantNtf.
struct GenServantResult : Message {
    uint64_t param1, param2;
    uint8_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Removes a servant.
struct KillServantNtf : Message {
    uint64_t param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// A servant has died.
struct ServantDieNtf : Message {
    uint64_t param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Changes a servant's mode.
struct ServantModeNtf : Message {
    uint8_t param1;
    uint64_t param2, param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Answers ServantModeNtf.
struct ServantModeResult : Message {
    uint64_t param1, param2;
    uint8_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// A dungeon was created.
struct DgnCreateRpt : Message {
    uint64_t param1;
    uint16_t param2;
    uint32_t param3, param4;
    uint8_t param5;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, param5); }
};

/// A dungeon was destroyed.
struct DgnDestroyRpt : Message {
    uint64_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// Asks to jump to a role.
struct JumpToRoleReq : Message {
    Text<256> param1;
    uint64_t param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Answers JumpToRoleReq.
struct JumpToRoleAck : Message {
    uint64_t param1;
    uint16_t param2, param3;
    uint64_t param4;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4); }
};

/// Summons a role.
struct DragRoleNtf : Message {
    Text<256> param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Recalls a role.
struct RoleCallBackNtf : Message {
    uint64_t param1;
    Text<256> param2, param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// One log record.
struct LogInfo : Message {
    Text<256> param1;
    int32_t param2;
    Text<256> param3;
    uint16_t param4, param5;
    Text<256> param6;
    uint64_t param7;
    Text<256> param8;
    int64_t param9, param10;
    Text<256> param11;
    uint32_t param12;
    Text<32768> param13;

    bool Fields(auto& wire)
    {
        return wire(param1, param2, param3, param4, param5, param6, param7, param8, param9, param10, param11, param12,
                    param13);
    }
};

/// The server is stopping.
struct StopSvrNtf : Message {};

/// A castle has a new holder.
struct CastleOwnerNtf : Message {
    Text<256> param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Triggers a server script.
struct GSTrigScriptNtf : Message {
    Text<256> param1;
    uint16_t dataLength;
    Blob<1024> data;

    bool Fields(auto& wire) { return wire(param1, dataLength, Counted(data, dataLength)); }
};

/// An escort has failed.
struct EscortFailNtf : Message {
    uint64_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// A hero jumps to another map.
struct DummyJumpMapBrd : Message {
    uint64_t param1, param2;
    uint16_t param3, param4;
    uint64_t param5;
    Text<1024> param6;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4, param5, param6); }
};

/// A hero's state has changed.
struct DummyStateSwitchBrd : Message {
    uint64_t param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// A hero leaves the game.
struct DummyQuitBrd : Message {
    uint64_t param1;
    uint32_t param2;
    uint64_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Hands variables from a game server to the gate.
struct GS2GTNtf : Message {
    uint16_t intCount;
    Array<IntData, 256> intValues;
    uint16_t strCount;
    Array<StrData, 256> strValues;

    bool Fields(auto& wire)
    {
        return wire(intCount, Counted(intValues, intCount), strCount, Counted(strValues, strCount));
    }
};

}  // namespace Proto
