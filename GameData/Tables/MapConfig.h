/*
 * Defines the fixed-size record of a map and the table that finds maps by id. Lists of items and
 * skills are kept as comma-separated text inside the record, so whoever uses them has to split
 * them.
 */
#pragma once

#include "GameData/Tables/Table.h"

// The names, limits, rules, pictures and sound of every map.

namespace DATA {

struct Map {
    uint16_t id;
    uint8_t gsIndex;
    char keyName[32];
    char logic[32];
    uint8_t mapType;
    char name[32];
    char script[32];
    int32_t maxLevel;
    int32_t minLevel;
    int32_t pkMax;
    int32_t pkMin;
    uint8_t job;
    uint8_t gender;
    char tOffline[32];
    uint16_t tx;
    uint16_t ty;
    char itemType[384];   // comma-separated
    // Despite the member's name these are key names, not numbers; the whole list shares 512 bytes,
    // commas included.
    char itemId[512];     // comma-separated key names of forbidden items
    char skillType[384];  // comma-separated
    char skillId[384];    // comma-separated forbidden skills
    uint8_t hero;
    uint8_t riding;
    uint8_t team;
    uint16_t lightXr;
    uint16_t lightYr;
    uint8_t bagDrop;
    uint8_t equipDrop;
    uint8_t talk;
    uint8_t dropable;
    uint8_t option;  // the revival rule
    uint16_t showUI;
    uint16_t backPic;
    uint16_t enterEffect;
    uint16_t leftEffect;
    int32_t miniMap;
    uint8_t canTalk;
    uint8_t killPk;
    uint8_t crossHuman;
    uint8_t crossMonster;
    uint8_t ride;
    uint8_t mask;
    char customMiniMap[96];
    int32_t mapBg;
    uint8_t showBigThumbnail;
    char soundInfo[64];
    uint8_t pKeffectsocial;

    void Describe(FieldList& field) const;
};
// The members end at byte 2050, and alignment to four bytes rounds the size up to 2052. One more
// byte-sized member would fit in that gap and pass this check.
static_assert(sizeof(Map) == 2052);

class MapConfig : public KeyedTable<MapConfig, Map, &Map::id> {
public:
    static constexpr TableFile kFile{.name = "map"};
};

}  // namespace DATA
