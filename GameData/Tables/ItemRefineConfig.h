#pragma once

#include "GameData/Tables/Table.h"

// The bonuses and the image of each refine level of the worn equipment.

namespace DATA {

struct ItemRefine {
    struct Entry {
        int32_t att;
        int32_t attValue;
    };

    uint32_t level;
    Entry atts[10];
    int32_t icon;

    void Describe(FieldList& field) const;
};
static_assert(sizeof(ItemRefine) == 88);

class ItemRefineConfig : public KeyedTable<ItemRefineConfig, ItemRefine, &ItemRefine::level> {
public:
    static constexpr TableFile kFile{.name = "item_refine"};
};

}  // namespace DATA
