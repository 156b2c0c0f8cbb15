#pragma once

#include "GameData/Tables/FieldList.h"

#include <cstdint>

// The element attacks and defences of a row, laid out alike in the items and the monsters: five of each, the
// attacks first.

namespace DATA {

struct ElementStats {
    int32_t ea1;
    int32_t ea2;
    int32_t ea3;
    int32_t ea4;
    int32_t ea5;
    int32_t ed1;
    int32_t ed2;
    int32_t ed3;
    int32_t ed4;
    int32_t ed5;

    /// The columns' names, as both tables have them.
    void Describe(FieldList& field) const;
};
static_assert(sizeof(ElementStats) == 40);

}  // namespace DATA
