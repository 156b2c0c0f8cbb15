// Friends and ranking lists.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/SocialRecords.h"

namespace Proto {

/// Adds a friend.
struct FriendAddReq : Message {
    Text<32> roleName;

    bool Fields(auto& wire) { return wire(roleName); }
};

/// A player wants to add us.
struct FriendAddReqVerify : Message {
    Text<32> roleName;

    bool Fields(auto& wire) { return wire(roleName); }
};

/// The outcome of a friend request.
struct FriendAddReqAck : Message {
    /// Each has a line of its own in the client.
    enum Result : uint8_t {
        kAdded = 0,
        kNotOnline = 1,
        kAlreadyFriend = 2,
        kBlackListed = 3,
        kTooManyFriends = 4,
        kListFull = 5,  // the only line without the name
        kRefusesFriends = 6,
        kCannotAddNow = 7,
    };

    Text<32> roleName;
    uint8_t result;  // the Result

    bool Fields(auto& wire) { return wire(roleName, result); }
};

/// Deletes a friend, or moves a player to the black list.
struct FriendDelReq : Message {
    enum ListType : uint8_t { kRemoveFriend = 0, kMoveToBlackList = 1 };

    Text<32> roleName;
    uint8_t listType;  // the ListType

    bool Fields(auto& wire) { return wire(roleName, listType); }
};

/// The whole friend list.
struct FriendList : Message {
    FRIEND_LIST list;

    bool Fields(auto& wire) { return wire(list); }
};

/// One entry of the friend list has changed.
struct FriendListChg : Message {
    enum ChangeType : uint8_t { kAdded = 1, kRemoved = 2, kUpdated = 3 };

    uint8_t changeType;  // the ChangeType
    FRIEND_INFO friend_;

    bool Fields(auto& wire) { return wire(changeType, friend_); }
};

/// Asks for a player's details.
struct FriendDetailReq : Message {
    Text<32> roleName;

    bool Fields(auto& wire) { return wire(roleName); }
};

/// Answers FriendDetailReq.
struct FriendDetailAck : Message {
    FRIEND_DETAIL detail;

    bool Fields(auto& wire) { return wire(detail); }
};

/// Asks for a ranking list.
struct ToplistReq : Message {
    uint8_t listType;

    bool Fields(auto& wire) { return wire(listType); }
};

/// One ranking list.
struct ToplistAck : Message {
    uint8_t listType;
    uint32_t param1;  // seconds for which it stays valid
    uint8_t entryCount;
    Array<TOPLIST_INFO, 100> entries;

    bool Fields(auto& wire) { return wire(listType, param1, entryCount, Counted(entries, entryCount)); }
};

}  // namespace Proto
