// Chat, the loudspeaker, system lines and game-master commands.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/SocialRecords.h"

namespace Proto {

/// A private line, in either direction.
struct PrivateChatNtf : Message {
    uint8_t channel;  // kChatPrivate or kChatFriend
    CHAT_MSG msg;

    bool Fields(auto& wire) { return wire(channel, msg); }
};

/// Says a line on any channel but the private one.
struct RelationChatReq : Message {
    uint8_t channel;
    Text<256> text;

    bool Fields(auto& wire) { return wire(channel, text); }
};

/// A line heard through the social server.
struct RelationChatAck : Message {
    uint8_t channel;
    CHAT_MSG msg;

    bool Fields(auto& wire) { return wire(channel, msg); }
};

/// A line heard through the game server.
struct RelationChatNtf : Message {
    uint8_t channel;
    CHAT_MSG chat;

    bool Fields(auto& wire) { return wire(channel, chat); }
};

/// A system line from the social server.
struct CSSysMsgNtf : Message {
    uint8_t param1, param2;
    Text<256> text;

    bool Fields(auto& wire) { return wire(param1, param2, text); }
};

/// A system line from the game server; handled as CSSysMsgNtf.
struct SysMsgNtf : Message {
    uint8_t msgType;
    uint8_t param1;
    Text<256> text;

    bool Fields(auto& wire) { return wire(msgType, param1, text); }
};

/// A talk bubble over a role.
struct RoleTalkNtf : Message {
    uint64_t roleId;
    Text<256> text;

    bool Fields(auto& wire) { return wire(roleId, text); }
};

/// Says a line over the loudspeaker.
struct SpeakerMsgReq : Message {
    Text<256> text;

    bool Fields(auto& wire) { return wire(text); }
};

/// Answers SpeakerMsgReq.
struct SpeakerMsgAck : Message {
    uint8_t result;     // 1 failed
    int32_t errorCode;  // key of the error text
    Text<256> param1;

    bool Fields(auto& wire) { return wire(result, errorCode, param1); }
};

/// A loudspeaker line.
struct SpeakerMsgNtf : Message {
    Text<256> senderName;
    Text<256> text;

    bool Fields(auto& wire) { return wire(senderName, text); }
};

/// Runs a game-master command.
struct GMCommandReq : Message {
    Text<256> command;
    Text<256> args;

    bool Fields(auto& wire) { return wire(command, args); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// The role has entered the social server.
struct EnterCSNtf : Message {
    uint32_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// A chat line through the game server.
struct ChatReq : Message {
    uint8_t param1;
    Text<256> param2, param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

}  // namespace Proto
