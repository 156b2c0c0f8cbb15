/*
 * Lays out a hair record and its table.
 */
#pragma once

#include "GameData/Tables/Table.h"

// The hair styles, by name.

namespace DATA {

struct Hair {
    char name[32];
    int32_t avatar;
    uint8_t sex;

    void Describe(FieldList& field) const;
};
// 32 + 4 + 1 bytes, padded to a multiple of 4.
static_assert(sizeof(Hair) == 40);

class HairConfig : public KeyedTable<HairConfig, Hair, &Hair::name> {
public:
    static constexpr TableFile kFile{.name = "hair"};
};

}  // namespace DATA
