#pragma once

#include "GameData/Tables/Table.h"

// The privileges of the VIP window.

namespace DATA {

struct Vipshop {
    uint16_t id;
    char name[32];
    uint8_t type;
    uint32_t icon;
    int32_t dicon;
    int32_t index;  // order in the VIP window
    uint8_t level;
    char desc[384];
    int32_t price;
    int32_t time;
    char script[32];
    uint8_t notSell;

    void Describe(FieldList& field) const;
};
static_assert(sizeof(Vipshop) == 480);

class VipshopConfig : public KeyedTable<VipshopConfig, Vipshop, &Vipshop::id> {
public:
    static constexpr TableFile kFile{.name = "vipshop"};
};

}  // namespace DATA
