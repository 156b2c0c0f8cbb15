#pragma once

#include "GameData/Tables/Table.h"

// The goods of the mall, which scripts find by key name.

namespace DATA {

struct Mall {
    uint32_t id;
    char keyName[32];
    int32_t price;
    int32_t discount;
    int32_t number;
    uint8_t hot;
    uint8_t page;
    uint8_t costType;
    uint8_t chart;
    char textDesc[384];
    int32_t cmageDescID;
    uint8_t notSell;

    static inline RecordRegistry<Mall> data_mall_map;
    static auto& Registry() { return data_mall_map; }

    void Describe(FieldList& field) const;
};
static_assert(sizeof(Mall) == 444);

class MallConfig : public KeyedTable<MallConfig, Mall, &Mall::id> {
public:
    static constexpr TableFile kFile{.name = "mall"};
};

}  // namespace DATA
