#pragma once

#include "GameData/Tables/Table.h"

// Where each NPC stands.

namespace DATA {

struct NpcGen {
    int32_t x;
    int32_t y;
    char keyName[32];  // of the NPC
    char mapName[32];  // key name of the map
    int32_t direction;
    int32_t r;
    int32_t addToMap;  // whether the map lists it
    int32_t color;

    void Describe(FieldList& field) const;
};
static_assert(sizeof(NpcGen) == 88);

class NpcGenConfig : public KeyedTable<NpcGenConfig, NpcGen, &NpcGen::keyName> {
public:
    static constexpr TableFile kFile{.name = "npc_gen", .faults = kNeverThrows, .row = "item"};
};

}  // namespace DATA
