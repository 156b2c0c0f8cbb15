// Teams.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/SocialRecords.h"

namespace Proto {

/// Creates a team.
struct Teamoperation : Message {
    uint8_t operation;
    Text<256> text;

    bool Fields(auto& wire) { return wire(operation, text); }
};

/// Invites a player.
struct TeamInvite : Message {
    Text<256> roleName;

    bool Fields(auto& wire) { return wire(roleName); }
};

/// We are invited.
struct TeamInviteNtf : Message {
    Text<256> inviterName;
    uint8_t param1;
    uint16_t param2;  // whether `team` is filled; it travels either way
    TEAM_INFO team;

    bool Fields(auto& wire) { return wire(inviterName, param1, param2, team); }
};

/// Answers TeamInviteNtf.
struct TeamInviteResponse : Message {
    Text<256> inviterName;
    uint8_t answer;

    bool Fields(auto& wire) { return wire(inviterName, answer); }
};

/// A player asks to join our team.
struct TeamJoinNtf : Message {
    Text<256> roleName;

    bool Fields(auto& wire) { return wire(roleName); }
};

/// Answers TeamJoinNtf.
struct TeamJoinResponse : Message {
    Text<256> roleName;
    uint8_t answer;

    bool Fields(auto& wire) { return wire(roleName, answer); }
};

/// Removes a member.
struct TeamKick : Message {
    Text<32> roleName;

    bool Fields(auto& wire) { return wire(roleName); }
};

/// Leaves the team.
struct TeamLeave : Message {};

/// Leaves the team, later form.
struct TeamLeaveEx : Message {};

/// A member has left.
struct TeamLeaveNtf : Message {
    /// `param1`: why. A member gone away is told with a prompt of its own.
    enum Reason : uint8_t { kGoneAway = 0, kKicked = 1, kLeft = 2 };

    uint64_t roleGuid;
    uint8_t param1;

    bool Fields(auto& wire) { return wire(roleGuid, param1); }
};

/// The team has a new leader.
struct TeamLeaderNtf : Message {
    uint64_t roleGuid;

    bool Fields(auto& wire) { return wire(roleGuid); }
};

/// The whole team.
struct TeamNtf : Message {
    TEAM_INFO team;

    bool Fields(auto& wire) { return wire(team); }
};

/// The live values of one member.
struct TeamMemberNtf : Message {
    uint64_t roleId;
    uint16_t param1, param2;

    bool Fields(auto& wire) { return wire(roleId, param1, param2); }
};

/// Asks for the teams nearby.
struct GetAroundTeamReq : Message {};

/// The teams nearby, one member of each.
struct GetAroundTeamAck : Message {
    uint8_t teamCount;
    Array<TEAM_MEMBER, 20> teams;

    bool Fields(auto& wire) { return wire(teamCount, Counted(teams, teamCount)); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// Asks to join a player's team.
struct TeamJoin : Message {
    Text<256> roleName;

    bool Fields(auto& wire) { return wire(roleName); }
};

/// Removes a member, later form.
struct TeamKickEx : Message {
    Text<32> roleName;

    bool Fields(auto& wire) { return wire(roleName); }
};

/// A request to join was withdrawn.
struct TeamCancelJoinNtf : Message {
    Text<256> roleName;

    bool Fields(auto& wire) { return wire(roleName); }
};

}  // namespace Proto
