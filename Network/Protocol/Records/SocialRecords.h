// Chat lines, teams, friends and rankings.
#pragma once

#include "Network/Protocol/FieldTypes.h"

namespace Proto {

/// One chat line.
struct CHAT_MSG {
    Text<256> senderName;  // the addressee, in a private line that we send
    Text<256> text;

    bool Fields(auto& wire) { return wire(senderName, text); }
};

/// The channel byte of a chat line: of `RelationChatReq`, `RelationChatAck` and `RelationChatNtf`, or, for the last
/// two, of `PrivateChatNtf`.
enum ChatLineChannel : uint8_t {
    kChatNear = 1,
    kChatTeam = 2,
    kChatFamily = 3,
    kChatMap = 4,
    kChatFriend = 5,   // a line of the friend chat
    kChatPrivate = 6,  // a whisper
};

/// The kind of a system line (`CSSysMsgNtf::param1`): where the client shows it.
enum SystemLineKind : uint8_t { kSystemLineToMessageWindow = 8, kSystemLineToChat = 11 };

/// A chat ban.
struct ROLE_FORBIDTALK_INFO {
    Text<32> roleName;
    Text<256> text1, text2;
    uint8_t param1;

    bool Fields(auto& wire) { return wire(roleName, text1, text2, param1); }
};

/// One member of a team.
struct TEAM_MEMBER {
    uint64_t roleGuid;
    Text<32> roleName;
    uint16_t param1;  // portrait
    uint8_t param2;   // online
    uint32_t param3;  // level
    uint8_t param4;   // job
    uint8_t param5;   // gender
    uint64_t param6;
    Text<32> text1;           // map name
    uint16_t param7, param8;  // the live values that TeamMemberNtf updates

    bool Fields(auto& wire)
    {
        return wire(roleGuid, roleName, param1, param2, param3, param4, param5, param6, text1, param7, param8);
    }
};

/// A team with its members.
struct TEAM_INFO {
    uint64_t param1;  // team id; 0 without a team
    uint64_t param2;  // the leader's guid
    Text<32> text1;   // the leader's name
    uint8_t param3;
    int32_t memberCount;
    Array<TEAM_MEMBER, 100> members;

    bool Fields(auto& wire) { return wire(param1, param2, text1, param3, memberCount, Counted(members, memberCount)); }
};

/// One entry of a friend list.
struct FRIEND_INFO {
    uint64_t roleGuid;
    Text<32> roleName;
    uint8_t state;   // online
    int16_t param1;  // relation

    bool Fields(auto& wire) { return wire(roleGuid, roleName, state, param1); }
};

/// What the friend window shows of one player.
struct FRIEND_DETAIL {
    uint64_t roleGuid;
    Text<32> roleName;
    Text<32> text1;   // family name
    Text<32> text2;   // title
    Text<32> text3;   // map name
    uint16_t param1;  // portrait
    uint8_t param2;   // job
    uint8_t param3;   // gender
    uint32_t param4;  // level
    int16_t param5;   // relation
    uint8_t param6;   // in a team
    uint8_t param7;   // team size
    uint8_t state;    // online

    bool Fields(auto& wire)
    {
        return wire(roleGuid, roleName, text1, text2, text3, param1, param2, param3, param4, param5, param6, param7,
                    state);
    }
};

/// The friends of one role.
struct FRIEND_LIST {
    uint64_t ownerGuid;
    int32_t friendCount;
    Array<FRIEND_INFO, 50> friends;

    bool Fields(auto& wire) { return wire(ownerGuid, friendCount, Counted(friends, friendCount)); }
};

/// The tie between two roles.
struct FRIEND_RELATION {
    uint64_t roleGuid1;
    Text<256> text1;
    uint64_t roleGuid2;
    Text<256> text2;
    int16_t param1;
    uint8_t param2;

    bool Fields(auto& wire) { return wire(roleGuid1, text1, roleGuid2, text2, param1, param2); }
};

/// One line of a ranking list.
struct TOPLIST_INFO {
    Text<32> roleName;
    uint32_t value;  // the largest ranks first
    uint8_t param1;  // job
    uint8_t param2;  // gender
    Text<32> text1, text2, text3;

    bool Fields(auto& wire) { return wire(roleName, value, param1, param2, text1, text2, text3); }
};

}  // namespace Proto
