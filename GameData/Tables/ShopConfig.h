#pragma once

#include "GameData/Tables/Table.h"

// The goods of the NPC shops, by shop and position. What a player can buy comes from the server.

namespace DATA {

struct Shop {
    uint16_t id;
    uint32_t icon;  // title image of the shop window
    char name[32];
    uint8_t index;  // position of the goods in the shop
    char itemKeyName[32];
    uint8_t notSell;
    uint16_t itemNum;
    int32_t time;
    int32_t discount;

    void Describe(FieldList& field) const;
};
static_assert(sizeof(Shop) == 84);

class ShopConfig : public NestedTable<ShopConfig, Shop, &Shop::id, &Shop::index> {
public:
    static constexpr TableFile kFile{.name = "shop"};
};

}  // namespace DATA
