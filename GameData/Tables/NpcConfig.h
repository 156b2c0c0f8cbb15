/*
 * Defines the fixed-size record of an NPC and the table that finds it by id.
 */
#pragma once

#include "GameData/Tables/Table.h"

// The template of every non-player character.

namespace DATA {

struct Npc {
    uint16_t id;
    char name[50];
    char subname[20];
    // NpcGen and NpcQuestBinding give the same key 32 bytes, so a key shared by all three must fit
    // these 20.
    char keyName[20];
    int32_t show;
    int32_t picId;
    uint16_t model;
    char script[20];
    int32_t speak;
    uint16_t path;
    uint8_t icontype;
    uint8_t configtype;
    uint8_t hasRandomAction;
    int32_t halfBody;
    uint8_t fixDirection;
    int32_t nameVerticalOffset;
    int32_t nameImage;
    uint32_t nameColor;
    uint8_t bodySize;
    uint8_t xDrawOffset;
    uint8_t yDrawOffset;
    int32_t nameVerticalOffsetMobile;

    void Describe(FieldList& field) const;
};
// Includes padding, such as the two bytes between script, which ends at 122, and speak at 124.
static_assert(sizeof(Npc) == 164);

class NpcConfig : public KeyedTable<NpcConfig, Npc, &Npc::id> {
public:
    static constexpr TableFile kFile{.name = "npc", .faults = kNeedsFile};
};

}  // namespace DATA
