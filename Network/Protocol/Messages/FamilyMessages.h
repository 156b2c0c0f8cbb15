// Families: joining, members, titles, allies, wars and castles.
#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records/FamilyRecords.h"

namespace Proto {

/// The server asks for the name of the family to found.
struct FamilyNameInputReq : Message {};

/// Answers FamilyNameInputReq.
struct FamilyNameInputAck : Message {
    Text<32> familyName;

    bool Fields(auto& wire) { return wire(familyName); }
};

/// Dissolves our family.
struct FamilyDestroyReq : Message {};

/// Applies to a family.
struct FamilyJoinReq : Message {
    uint64_t familyGuid;

    bool Fields(auto& wire) { return wire(familyGuid); }
};

/// Accepts or refuses an applicant.
struct FamilyJoinAck : Message {
    uint64_t roleGuid;
    uint8_t accept;

    bool Fields(auto& wire) { return wire(roleGuid, accept); }
};

/// Withdraws an application.
struct CancelFamilyJoinReq : Message {
    uint64_t familyGuid;

    bool Fields(auto& wire) { return wire(familyGuid); }
};

/// Answers CancelFamilyJoinReq.
struct CancelFamilyJoinAck : Message {
    uint64_t familyGuid;
    uint32_t result;

    bool Fields(auto& wire) { return wire(familyGuid, result); }
};

/// Invites a player.
struct FamilyInviteReq : Message {
    Text<32> roleName;

    bool Fields(auto& wire) { return wire(roleName); }
};

/// A family invites us.
struct FamilyInviteVerify : Message {
    uint64_t familyGuid;
    Text<32> familyName;

    bool Fields(auto& wire) { return wire(familyGuid, familyName); }
};

/// Answers FamilyInviteVerify.
struct FamilyInviteAck : Message {
    uint64_t familyGuid;
    uint8_t accept;

    bool Fields(auto& wire) { return wire(familyGuid, accept); }
};

/// Leaves the family, with a last word.
struct FamilyLeaveOrLastMsgReq : Message {
    Text<256> text;

    bool Fields(auto& wire) { return wire(text); }
};

/// Removes a member.
struct FamilyExpellReq : Message {
    uint64_t roleGuid;

    bool Fields(auto& wire) { return wire(roleGuid); }
};

/// A member has left.
struct FamilyLeaveNtf : Message {
    Text<32> roleName;
    Text<32> familyName;

    bool Fields(auto& wire) { return wire(roleName, familyName); }
};

/// A player in view has joined or left a family.
struct PlayerFamilyChangeNtf : Message {
    uint64_t roleId;
    Text<32> familyName;  // empty after leaving
    Text<256> castleName;

    bool Fields(auto& wire) { return wire(roleId, familyName, castleName); }
};

/// Asks for one kind of family information.
struct GetFamilyInfoReq : Message {
    uint32_t infoType;
    uint32_t param1, param2, param3;
    Text<32> name;

    bool Fields(auto& wire) { return wire(infoType, param1, param2, param3, name); }
};

/// Something about our family has changed.
struct FamilyInfoNtf : Message {
    uint32_t param1;

    bool Fields(auto& wire) { return wire(param1); }
};

/// The name and basic numbers of our family.
struct FamilyBaseInfoAck : Message {
    uint64_t familyGuid;
    Text<32> familyName;
    uint32_t param1, param2;
    uint8_t param3;

    bool Fields(auto& wire) { return wire(familyGuid, familyName, param1, param2, param3); }
};

/// The family's notice.
struct FamilyNoticeAck : Message {
    int32_t noticeLength;
    Blob<1280> notice;

    bool Fields(auto& wire) { return wire(noticeLength, Counted(notice, noticeLength)); }
};

/// The family's message board.
struct FamilyMsgAck : Message {
    int32_t messageLength;
    Blob<12800> messages;

    bool Fields(auto& wire) { return wire(messageLength, Counted(messages, messageLength)); }
};

/// The family's titles.
struct FamilyTitlesAck : Message {
    int32_t titleCount;
    Array<FAMILY_TITLE, 20> titles;

    bool Fields(auto& wire) { return wire(titleCount, Counted(titles, titleCount)); }
};

/// A page of members.
struct FamilyMembersAck : Message {
    int32_t param1;  // members in all
    int32_t param2;
    int32_t memberCount;
    Array<MEMBER_INFO, 100> members;

    bool Fields(auto& wire) { return wire(param1, param2, memberCount, Counted(members, memberCount)); }
};

/// A page of enemy families.
struct FamilyEnemyAck : Message {
    int32_t param1, param2;
    int32_t familyCount;
    Array<FAMILY_INFO, 20> families;

    bool Fields(auto& wire) { return wire(param1, param2, familyCount, Counted(families, familyCount)); }
};

/// A page of allied families.
struct FamilyAllyAck : Message {
    int32_t param1, param2;
    int32_t familyCount;
    Array<FAMILY_INFO, 20> families;

    bool Fields(auto& wire) { return wire(param1, param2, familyCount, Counted(families, familyCount)); }
};

/// A page of applicants.
struct FamilyJoinListAck : Message {
    int32_t param1, param2;
    uint16_t applicantCount;
    Array<APPLICANTS_INFO, APPLICANTS_INFO::kMaxApplicants> applicants;

    bool Fields(auto& wire) { return wire(param1, param2, applicantCount, Counted(applicants, applicantCount)); }
};

/// A page of the families that can be joined.
struct FamilyListNtfAck : Message {
    int32_t param1;  // families in all
    int32_t param2;  // page
    int32_t familyCount;
    Array<FAMILY_APPLY_INFO, 100> families;

    bool Fields(auto& wire) { return wire(param1, param2, familyCount, Counted(families, familyCount)); }
};

/// Replaces the family's notice.
struct FamilyNoticeEditReq : Message {
    int32_t noticeLength;
    Blob<1280> notice;

    bool Fields(auto& wire) { return wire(noticeLength, Counted(notice, noticeLength)); }
};

/// Creates, renames or deletes a title.
struct FamilyTitleModifyReq : Message {
    uint8_t titleId;
    Text<256> titleName;

    bool Fields(auto& wire) { return wire(titleId, titleName); }
};

/// Gives a member a title.
struct FamilyTitleAwardReq : Message {
    uint64_t roleGuid;
    uint8_t titleId;

    bool Fields(auto& wire) { return wire(roleGuid, titleId); }
};

/// Proposes an alliance or declares an enemy.
struct FamilyAddAllyEnemyReq : Message {
    uint8_t relation;
    Text<32> familyName;

    bool Fields(auto& wire) { return wire(relation, familyName); }
};

/// A family proposes an alliance.
struct FamilyAddAllyVerify : Message {
    Text<32> familyName;

    bool Fields(auto& wire) { return wire(familyName); }
};

/// Answers FamilyAddAllyVerify.
struct FamilyAddAllyAck : Message {
    Text<32> familyName;
    uint8_t accept;

    bool Fields(auto& wire) { return wire(familyName, accept); }
};

/// Ends an alliance or an enmity.
struct FamilyDeleteAllyEnemyReq : Message {
    uint64_t familyGuid;

    bool Fields(auto& wire) { return wire(familyGuid); }
};

/// Alliances made or ended.
struct FamilyAllyTableNtf : Message {
    uint32_t allyCount;
    Array<FAMILY_ALLY_INFO, 20> allies;
    uint8_t mode;  // 1 add, otherwise remove

    bool Fields(auto& wire) { return wire(allyCount, Counted(allies, allyCount), mode); }
};

/// The family wars in progress.
struct RunningFamilyWarNtf : Message {
    uint16_t warCount;
    Array<FAMILY_WAR_INFO, 100> wars;

    bool Fields(auto& wire) { return wire(warCount, Counted(wars, warCount)); }
};

/// The castles and their holders.
struct CastleNtf : Message {
    uint16_t castleCount;
    Array<CASTLE_INFO, 5> castles;

    bool Fields(auto& wire) { return wire(castleCount, Counted(castles, castleCount)); }
};

// ---- Kept for the id tables: the client neither sends these nor acts on them. ----

/// A war between two families begins.
struct StartFamilyWarBrd : Message {
    Text<32> familyName1, familyName2;

    bool Fields(auto& wire) { return wire(familyName1, familyName2); }
};

/// An invitation through the game server.
struct FamilyJoinInviteReq : Message {
    uint8_t param1;
    uint64_t param2;
    Text<256> param3;

    bool Fields(auto& wire) { return wire(param1, param2, param3); }
};

/// Answers FamilyJoinInviteReq.
struct FamilyJoinInviteAck : Message {
    uint8_t param1;
    uint64_t param2;
    Text<256> param3;
    uint8_t param4;

    bool Fields(auto& wire) { return wire(param1, param2, param3, param4); }
};

/// Proposes a relation between families through the game server.
struct FamilyRelationShipReq : Message {
    uint8_t param1;
    Text<32> familyName;

    bool Fields(auto& wire) { return wire(param1, familyName); }
};

/// Answers FamilyRelationShipReq.
struct FamilyRelationShipAck : Message {
    uint8_t param1;
    Text<32> familyName;
    uint8_t param2;

    bool Fields(auto& wire) { return wire(param1, familyName, param2); }
};

}  // namespace Proto
