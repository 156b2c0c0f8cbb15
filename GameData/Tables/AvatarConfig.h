#pragma once

#include "GameData/Tables/Table.h"

// How a role is drawn while a buff transforms it. A part whose show flag is 0 is removed; a look of 0 keeps the
// role's own.

namespace DATA {

struct Avatar {
    uint32_t id;
    uint8_t avatarType;  // 1 keeps the player look; others are drawn as monsters
    uint8_t modelShow;
    int32_t modelID;
    char name[32];
    uint8_t hpShow;
    uint8_t modifyHead;
    int32_t head;
    uint8_t nameShow;
    uint8_t modifyName;
    uint8_t vipShow;
    uint8_t guildShow;
    uint8_t spouseShow;
    uint8_t masterApprenticeShow;
    uint8_t titleShow;
    uint8_t hairShow;
    int32_t hairID;
    uint8_t shadowShow;
    int32_t shadowID;
    uint8_t wingShow;
    int32_t wingID;
    uint8_t weaponsShow;
    int32_t weaponsID;
    uint8_t rightClikMenuShow;
    int32_t changeLevel;  // 0: the role's own level
    uint16_t bodysize;    // scale in hundredths
    char remarks[32];
    char type[32];

    void Describe(FieldList& field) const;
};
static_assert(sizeof(Avatar) == 164);

class AvatarConfig : public KeyedTable<AvatarConfig, Avatar, &Avatar::id> {
public:
    static constexpr TableFile kFile{.name = "avatar"};
};

}  // namespace DATA
