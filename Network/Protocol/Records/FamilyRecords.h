// Families, their members, wars and castles.
#pragma once

#include "Network/Protocol/FieldTypes.h"
#include "Network/Protocol/Records/VariableRecords.h"

namespace Proto {

/// One rank within a family.
struct FAMILY_TITLE {
    uint8_t titleId;
    Text<32> titleName;

    bool Fields(auto& wire) { return wire(titleId, titleName); }
};

/// Everything about one family.
struct FAMILY_DETAIL {
    uint64_t familyGuid;
    Text<32> familyName;
    uint16_t noticeLength;
    Blob<1280> notice;
    uint16_t titleCount;
    Array<FAMILY_TITLE, 20> titles;
    uint16_t messageLength;
    Blob<12800> messages;  // the message board
    uint16_t allyCount;
    RawArray<uint64_t, 20> allies;
    uint16_t enemyCount;
    RawArray<uint64_t, 20> enemies;
    uint32_t param1;

    bool Fields(auto& wire)
    {
        return wire(familyGuid, familyName, noticeLength, Counted(notice, noticeLength), titleCount,
                    Counted(titles, titleCount), messageLength, Counted(messages, messageLength), allyCount,
                    Counted(allies, allyCount), enemyCount, Counted(enemies, enemyCount), param1);
    }
};

/// A family as the game server knows it.
struct FAMILY_INFO_GS {
    uint64_t familyGuid;
    Text<32> familyName;
    uint16_t titleCount;
    Array<FAMILY_TITLE, 20> titles;
    uint16_t allyCount;
    RawArray<uint64_t, 20> allies;
    uint16_t enemyCount;
    RawArray<uint64_t, 20> enemies;

    bool Fields(auto& wire)
    {
        return wire(familyGuid, familyName, titleCount, Counted(titles, titleCount), allyCount,
                    Counted(allies, allyCount), enemyCount, Counted(enemies, enemyCount));
    }
};

/// A family by id and name.
struct FAMILY_INFO {
    uint64_t familyGuid;
    Text<32> familyName;

    bool Fields(auto& wire) { return wire(familyGuid, familyName); }
};

/// One member of a family.
struct MEMBER_INFO {
    uint64_t roleGuid;
    Text<32> roleName;
    uint32_t level;
    uint8_t param1;
    uint64_t param2;
    uint8_t titleId;
    uint32_t param3, param4, param5;
    uint32_t joinTime;
    uint32_t param6;
    uint8_t param7;  // online

    bool Fields(auto& wire)
    {
        return wire(roleGuid, roleName, level, param1, param2, titleId, param3, param4, param5, joinTime, param6,
                    param7);
    }
};

/// A family member as the game server knows it.
struct MEMBER_INFO_GS {
    uint64_t roleGuid;
    uint64_t param1;
    uint8_t param2;
    uint32_t param3, param4, param5;

    bool Fields(auto& wire) { return wire(roleGuid, param1, param2, param3, param4, param5); }
};

/// One player who asked to join the family.
struct APPLICANTS_INFO {
    /// A family holds no more applications than one FamilyJoinListAck carries.
    static constexpr size_t kMaxApplicants = 50;

    uint64_t roleGuid;
    Text<32> roleName;
    uint32_t param1;
    uint8_t param2;

    bool Fields(auto& wire) { return wire(roleGuid, roleName, param1, param2); }
};

/// One line of the list of families that can be joined.
struct FAMILY_APPLY_INFO {
    uint64_t familyGuid;
    Text<32> familyName;
    Text<32> text1;
    uint32_t param1;
    Text<32> text2;
    uint8_t param2;

    bool Fields(auto& wire) { return wire(familyGuid, familyName, text1, param1, text2, param2); }
};

/// One family in a running family war.
struct FAMILY_WAR_INFO {
    Text<32> familyName;

    bool Fields(auto& wire) { return wire(familyName); }
};

/// One pair of allied families.
struct FAMILY_ALLY_INFO {
    Text<32> familyName1, familyName2;

    bool Fields(auto& wire) { return wire(familyName1, familyName2); }
};

/// One castle with its holder.
struct CASTLE_INFO {
    Text<32> castleName;
    uint8_t param1;
    uint32_t param2, param3;
    Text<32> text1;
    Text<4096> text2;
    Text<32> text3, text4;
    CUSTOM_INFO custom;
    uint8_t param4;

    bool Fields(auto& wire)
    {
        return wire(castleName, param1, param2, param3, text1, text2, text3, text4, custom, param4);
    }
};

/// What GetFamilyInfoReq asks for, as bits; FamilyInfoNtf names what has changed with the same bits.
enum FamilyInfoKind : uint32_t {
    kFamilyInfoNotice = 1,
    kFamilyInfoMessages = 2,
    kFamilyInfoTitles = 4,
    kFamilyInfoMembers = 8,     // a page: start, count, title id, or a name to look for
    kFamilyInfoRelations = 16,  // allies and enemies
    kFamilyInfoApplicantCount = 32,
    kFamilyInfoApplicants = 64,  // a page: start, count
    kFamilyInfoBase = 128,
    kFamilyInfoList = 256,           // a page of the families that can be joined: start, count
    kFamilyInfoOnlineMembers = 512,  // as kFamilyInfoMembers, the members online only
    /// Everything that the family window shows at first.
    kFamilyInfoAll = kFamilyInfoBase | kFamilyInfoApplicantCount | kFamilyInfoRelations | kFamilyInfoTitles |
                     kFamilyInfoMessages | kFamilyInfoNotice,
    kFamilyInfoBaseAndTitles = kFamilyInfoBase | kFamilyInfoTitles,
};

/// FamilyAddAllyEnemyReq's relation.
enum FamilyRelation : uint8_t { kFamilyAlly = 1, kFamilyEnemy = 2 };

/// MEMBER_INFO's online byte.
inline constexpr uint8_t kMemberOnline = 1;

}  // namespace Proto
