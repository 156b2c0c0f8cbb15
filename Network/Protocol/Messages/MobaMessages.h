// The MOBA lobby. An answer's `result` is 0 on success; otherwise its `message` says why not.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/MobaRecords.h"

namespace Proto {

/// Asks for the rooms.
struct GetMobaRoomListReq : Message {
    uint16_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// The rooms.
struct MobaRoomListAck : Message {
    uint16_t param1, param2;
    uint16_t roomCount;
    Array<MOBA_ROOM_INFO, 64> rooms;

    bool Fields(auto& wire) { return wire(param1, param2, roomCount, Counted(rooms, roomCount)); }
};

/// Creates a room and enters it.
struct CreateMobaRoomReq : Message {
    uint16_t param1, param2, param3;
    Text<256> password;
    Text<256> roomName;

    bool Fields(auto& wire) { return wire(param1, param2, param3, password, roomName); }
};

/// Answers CreateMobaRoomReq.
struct CreateMobaRoomAck : Message {
    int32_t roomId;
    int32_t result;
    Text<256> message;

    bool Fields(auto& wire) { return wire(roomId, result, message); }
};

/// Enters a room.
struct EnterMobaRoomReq : Message {
    int32_t roomId;
    Text<256> password;  // left empty by the sender when it does not fit

    bool Fields(auto& wire) { return wire(roomId, password); }
};

/// Answers EnterMobaRoomReq.
struct EnterMobaRoomAck : Message {
    int32_t roomId;
    int32_t result;
    Text<256> message;

    bool Fields(auto& wire) { return wire(roomId, result, message); }
};

/// Leaves the room.
struct ExitMobaRoomReq : Message {};

/// Answers ExitMobaRoomReq.
struct ExitMobaRoomAck : Message {
    int32_t roomId;
    int32_t result;
    Text<256> message;

    bool Fields(auto& wire) { return wire(roomId, result, message); }
};

/// Asks for the members of a room.
struct GetMobaMemberListReq : Message {
    int32_t roomId;

    bool Fields(auto& wire) { return wire(roomId); }
};

/// The members of our room.
struct MobaRoomMemberListNtf : Message {
    int32_t param1;  // room id
    uint8_t memberCount;
    Array<MOBA_ROOM_MEMBER_INFO, 256> members;

    bool Fields(auto& wire) { return wire(param1, memberCount, Counted(members, memberCount)); }
};

/// Throws a member out.
struct MobaRoomKickReq : Message {
    uint64_t playerId;

    bool Fields(auto& wire) { return wire(playerId); }
};

/// Answers MobaRoomKickReq.
struct MobaRoomKickAck : Message {
    uint64_t playerId;
    int32_t result;
    Text<256> message;

    bool Fields(auto& wire) { return wire(playerId, result, message); }
};

/// We were thrown out.
struct MobaRoomKickedNtf : Message {};

/// Makes a member the vice host.
struct MobaRoomSetViceHostReq : Message {
    uint64_t playerId;

    bool Fields(auto& wire) { return wire(playerId); }
};

/// Answers MobaRoomSetViceHostReq.
struct MobaRoomSetViceHostAck : Message {
    int32_t result;
    Text<256> message;

    bool Fields(auto& wire) { return wire(result, message); }
};

/// Moves a member to the other camp.
struct MobaRoomToggleCampReq : Message {
    uint64_t playerId;

    bool Fields(auto& wire) { return wire(playerId); }
};

/// Answers MobaRoomToggleCampReq.
struct MobaRoomToggleCampAck : Message {
    uint64_t playerId;
    int32_t result;
    Text<256> message;

    bool Fields(auto& wire) { return wire(playerId, result, message); }
};

/// Takes a seat in a camp.
struct MobaRoomChangeCampAndPosReq : Message {
    uint8_t camp;
    uint8_t position;

    bool Fields(auto& wire) { return wire(camp, position); }
};

/// Answers MobaRoomChangeCampAndPosReq.
struct MobaRoomChangeCampAndPosAck : Message {
    int32_t result;
    Text<256> message;

    bool Fields(auto& wire) { return wire(result, message); }
};

/// Renames the room and sets its password.
struct MobaRoomUpdateNameAndPasswordReq : Message {
    Text<256> roomName;
    Text<256> password;

    bool Fields(auto& wire) { return wire(roomName, password); }
};

/// Answers MobaRoomUpdateNameAndPasswordReq.
struct MobaRoomUpdateNameAndPasswordAck : Message {
    int32_t result;
    Text<256> message;

    bool Fields(auto& wire) { return wire(result, message); }
};

/// The room has a new name.
struct MobaRoomNameUpdateNtf : Message {
    int32_t param1;
    Text<256> roomName;

    bool Fields(auto& wire) { return wire(param1, roomName); }
};

/// Declares us ready.
struct MobaRoomMemberReadyReq : Message {};

/// Answers MobaRoomMemberReadyReq.
struct MobaRoomMemberReadyAck : Message {
    int32_t result;
    Text<256> message;

    bool Fields(auto& wire) { return wire(result, message); }
};

/// Whether a member is ready.
struct MobaRoomMemberReadyNtf : Message {
    uint64_t playerId;
    uint8_t ready;

    bool Fields(auto& wire) { return wire(playerId, ready); }
};

/// Declares our camp ready.
struct MobaRoomCampReadyReq : Message {};

/// Answers MobaRoomCampReadyReq.
struct MobaRoomCampReadyAck : Message {
    int32_t result;
    Text<256> message;

    bool Fields(auto& wire) { return wire(result, message); }
};

/// Whether a camp is ready.
struct MobaRoomCampReadyNtf : Message {
    uint8_t camp;
    uint8_t ready;

    bool Fields(auto& wire) { return wire(camp, ready); }
};

/// The room's game begins.
struct MobaRoomGameStartNtf : Message {
    int32_t param1;
    uint8_t param2;

    bool Fields(auto& wire) { return wire(param1, param2); }
};

/// The room is gone.
struct MobaRoomDestroyNtf : Message {
    int32_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

}  // namespace Proto
