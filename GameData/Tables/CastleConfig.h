#pragma once

#include "GameData/Tables/Table.h"

// Each castle's maps and revival point, by its name.

namespace DATA {

struct Castle {
    char name[32];
    char dstMap[32];
    char basilicaMap[32];
    char reliveMap[32];
    uint16_t reliveX;
    uint16_t reliveY;
    uint16_t reliveR;

    void Describe(FieldList& field) const;
};
static_assert(sizeof(Castle) == 134);

class CastleConfig : public KeyedTable<CastleConfig, Castle, &Castle::name> {
public:
    static constexpr TableFile kFile{.name = "castle"};
};

}  // namespace DATA
