// Client version and integrity checks.
// The client decodes and drops these, and sends none of them.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/WorldRecords.h"

namespace Proto {

/// Asks for the client's version.
struct ClientVerReq : Message {
    uint64_t param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Reports the client's version.
struct ClientVerNtf : Message {
    uint64_t param1, param2, param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Reports the client's version, later form.
struct ClientVerNtfEx : Message {
    uint64_t param1, param2, param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// A version challenge.
struct ClientVerReq2 : Message {
    uint32_t param1;
    uint32_t dataLength;
    Blob<4096> data;

    bool Fields(auto& wire) { return wire(param1, dataLength, Counted(data, dataLength)); }
};

/// Answers ClientVerReq2.
struct ClientVerAck2 : Message {
    uint32_t param1;
    uint32_t dataLength;
    Blob<4096> data;

    bool Fields(auto& wire) { return wire(param1, dataLength, Counted(data, dataLength)); }
};

/// Starts a network check.
struct NetCheckNtf : Message {
    uint8_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// A new check code.
struct UpdateCheckCode : Message {
    uint64_t param1, param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// Asks for the client's check values.
struct GetClientCheckInfoReq : Message {};

/// Answers GetClientCheckInfoReq.
struct GetClientCheckInfoAck : Message {
    int32_t param1;
    int16_t valueCount;
    RawArray<uint32_t, 128> values;

    bool Fields(auto& wire) { return wire(param1, valueCount, Counted(values, valueCount)); }
};

/// Asks for a list of digests.
struct GetMD5CheckListReq : Message {
    uint64_t param1, param2;
    uint16_t checkCount;
    Array<CHECK_BUFF, 128> checks;

    bool Fields(auto& wire) { return wire(param1, param2, checkCount, Counted(checks, checkCount)); }
};

/// Answers GetMD5CheckListReq.
struct GetMD5CheckListAck : Message {
    uint16_t checkCount;
    RawArray<uint16_t, 128> checkIds;
    Array<CHECK_BUFF, 128> checks;

    bool Fields(auto& wire) { return wire(checkCount, Counted(checkIds, checkCount), Counted(checks, checkCount)); }
};

/// An integrity challenge.
struct GameGuardReq : Message {
    uint16_t dataLength;
    Blob<4224> data;

    bool Fields(auto& wire) { return wire(dataLength, Counted(data, dataLength)); }
};

/// Answers GameGuardReq.
struct GameGuardAck : Message {
    uint16_t dataLength;
    Blob<4224> data;

    bool Fields(auto& wire) { return wire(dataLength, Counted(data, dataLength)); }
};

/// The integrity check has failed.
struct GameGuardCheckFailedNtf : Message {};

/// Reports tampering.
struct GameGuardHackRpt : Message {
    uint16_t dataLength;
    Blob<4224> data;

    bool Fields(auto& wire) { return wire(dataLength, Counted(data, dataLength)); }
};

}  // namespace Proto
