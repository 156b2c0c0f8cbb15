#pragma once

#include "GameData/Tables/Table.h"

// Where each monster lives, for the world map and the path finder.

namespace DATA {

struct MonsInfo {
    char mapName[32];  // key name of the map
    char keyName[32];
    int32_t image;
    int32_t x;
    int32_t y;
    char text[1500];

    void Describe(FieldList& field) const;
};
static_assert(sizeof(MonsInfo) == 1576);

class MonsInfoConfig : public KeyedTable<MonsInfoConfig, MonsInfo, &MonsInfo::keyName> {
public:
    static constexpr TableFile kFile{.name = "mons_info", .faults = kNeverThrows, .root = "mons_info", .row = "item"};
};

}  // namespace DATA
