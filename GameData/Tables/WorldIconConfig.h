/*
 * Holds the rows of world_icon.xml, found by id or by key name.
 */
#pragma once

#include "GameData/Tables/Table.h"

// The buttons of the world map.

namespace DATA {

struct WorldIcon {
    uint32_t id;
    char keyName[32];
    int32_t icon;
    char btnName[32];
    int32_t posX;
    int32_t posY;

    void Describe(FieldList& field) const;
};
// 4 + 32 + 4 + 32 + 4 + 4 bytes, without padding.
static_assert(sizeof(WorldIcon) == 80);

class WorldIconConfig : public KeyedTable<WorldIconConfig, WorldIcon, &WorldIcon::id> {
public:
    static constexpr TableFile kFile{.name = "world_icon"};
};

}  // namespace DATA
