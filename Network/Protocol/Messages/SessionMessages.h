// Entering and leaving the game server, and keeping the link to it alive.
#pragma once

#include "Network/Protocol/Message.h"

namespace Proto {

/// Enters the game with a role.
struct EnterGSReqEx : Message {
    uint8_t param1;
    uint64_t roleId;
    uint8_t param2;
    uint8_t enterFlag;  // always 2

    bool Fields(auto& wire) { return wire(param1, roleId, param2, enterFlag); }
};

/// Answers EnterGSReqEx.
struct EnterGSAck : Message {
    uint8_t reenter;  // non-zero after a reconnect
    uint64_t roleId;
    uint32_t param1;
    int32_t result;  // 0 success
    Text<256> reason;

    bool Fields(auto& wire) { return wire(reenter, roleId, param1, result, reason); }
};

/// Leaves the game.
struct ExitGSReq : Message {
    uint8_t exitType;  // 1 to the server selection, 2 to the login window

    bool Fields(auto& wire) { return wire(exitType); }
};

/// The role has left the game.
struct ExitGSAck : Message {
    /// An exitType that ends the stay: the player is told to log in again, and the link closes. 5, 6 and 10 do the
    /// same; 1 goes to the server selection, and 2, 8 and 9 to the role selection.
    static constexpr uint8_t kStayEnded = 4;

    uint8_t exitType;
    int32_t result;  // 0 success
    Text<256> message;

    bool Fields(auto& wire) { return wire(exitType, result, message); }
};

/// The server throws the role out.
struct KickRoleNtf : Message {
    uint64_t roleId;
    int32_t reasonCode;
    Text<256> reason;

    bool Fields(auto& wire) { return wire(roleId, reasonCode, reason); }
};

/// Asks for the role's data again after a relogin.
struct ReloginRefreshReq : Message {};

/// Moves the role to another server behind the same gate.
struct MigrateRoleDataNtf : Message {
    uint64_t roleId;
    Text<256> param1;
    uint32_t handshakeValue;  // for the new connection
    uint32_t state;           // 1 under way, 2 jump now
    int32_t result;           // 0 success
    Text<256> message;

    bool Fields(auto& wire) { return wire(roleId, param1, handshakeValue, state, result, message); }
};

/// Keep-alive while in the game.
struct ClientKeepAlive : Message {};

/// Answers ClientKeepAlive.
struct ClientKeepAliveRet : Message {};

/// The server asks how long two public hosts take to connect to.
struct NetDelayReq : Message {
    uint32_t value1, value2, value3;  // echoed in NetDelayAck
    uint8_t startPing;                // 0 stops measuring

    bool Fields(auto& wire) { return wire(value1, value2, value3, startPing); }
};

/// Answers NetDelayReq. The server expects both groups in reverse order.
struct NetDelayAck : Message {
    int32_t value3, value2, value1;
    int32_t pingTime2, pingTime1;  // milliseconds; 0 until connected
    Text<256> param1;

    bool Fields(auto& wire) { return wire(value3, value2, value1, pingTime2, pingTime1, param1); }
};

/// The game server's version.
struct GSVersion : Message {
    Text<256> versionText;

    bool Fields(auto& wire) { return wire(versionText); }
};

/// The game server's version, as check data.
struct GSVersionEx : Message {
    Bytes<256> checkData;

    bool Fields(auto& wire) { return wire(checkData); }
};

/// Asks for the key that signs payments.
struct AgentKeyReq : Message {};

/// Answers AgentKeyReq.
struct AgentKeyAck : Message {
    Text<128> agentKey;  // enciphered

    bool Fields(auto& wire) { return wire(agentKey); }
};

/// An error text for the system channel.
struct ErrorNtf : Message {
    Text<256> text;

    bool Fields(auto& wire) { return wire(text); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// Enters the game, earlier form.
struct EnterGSReq : Message {
    uint8_t param1;
    uint64_t param2;  // role guid
    uint8_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Sends the role to another game server.
struct JumpGSNtf : Message {
    uint8_t param1;
    uint32_t param2;
    uint64_t param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// The role has logged in again.
struct ReloginNtf : Message {};

/// The server drops the client.
struct RemoveClientNtf : Message {
    Text<256> param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// The server will close the connection.
struct DelayCloseNtf : Message {
    int32_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// Keep-alive with check values.
struct ClientKeepAliveEx : Message {
    int32_t param1;
    int16_t valueCount;
    RawArray<uint32_t, 10> values;

    bool Fields(auto& wire) { return wire(param1, valueCount, Counted(values, valueCount)); }
};

/// Describes the client's channel.
struct PlatformInfoNtf : Message {
    Text<256> param1;
    Text<4096> param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// The play-time limit's state, for the client.
struct ClientFangChenMiNtf : Message {
    uint8_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// The play-time limit's state.
struct FangChenMiNtf : Message {
    uint8_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

}  // namespace Proto
