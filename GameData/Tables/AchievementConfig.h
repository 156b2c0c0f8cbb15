#pragma once

#include "GameData/Tables/Table.h"

// The achievements with their groups, texts and rewards.

namespace DATA {

struct Achievement {
    uint32_t id;
    char name[32];
    uint16_t type;  // its group
    int32_t typeId;
    char typeName[32];
    char typeDes[144];
    char achDes[384];
    uint8_t gender;
    uint8_t job;
    uint16_t awardLevel;
    uint8_t triggerLevel;
    int32_t expAward;
    int32_t goldAward;
    int32_t bindGoldAward;
    char itemAward1[32];  // key name of an item
    uint8_t itemAward1Num;
    uint8_t bind1;
    char itemAward2[32];
    uint8_t itemAward2Num;
    uint8_t bind2;
    char itemAward3[32];
    uint8_t itemAward3Num;
    uint8_t bind3;
    char itemAward4[32];
    uint8_t itemAward4Num;
    uint8_t bind4;
    char script[32];
    uint16_t trigger1;
    uint16_t trigger2;
    uint16_t trigger3;
    uint16_t trigger4;
    uint16_t trigger5;
    uint8_t gloryOpen;  // non-zero: listed in its group

    void Describe(FieldList& field) const;
};
static_assert(sizeof(Achievement) == 804);

class AchievementConfig : public KeyedTable<AchievementConfig, Achievement, &Achievement::id> {
public:
    static constexpr TableFile kFile{.name = "achievement"};
};

}  // namespace DATA
