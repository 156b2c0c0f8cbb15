#pragma once

#include "GameData/Tables/Table.h"

// The names of the attribute ids that items, skills and buffs carry.

namespace DATA {

struct Att {
    uint16_t id;
    char name[144];
    char chinaName[144];
    char keyName[144];

    void Describe(FieldList& field) const;
};
static_assert(sizeof(Att) == 434);

class AttConfig : public KeyedTable<AttConfig, Att, &Att::id> {
public:
    static constexpr TableFile kFile{.name = "att"};
};

}  // namespace DATA
