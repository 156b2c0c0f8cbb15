/*
 * Lays out a fashion record byte for byte as the cache stores it, and declares the table that
 * finds it by id.
 */
#pragma once

#include "GameData/Tables/Table.h"

// The looks that a fashion item puts on the player; a look of 0 keeps the item's own.

namespace DATA {

struct Fashion {
    uint32_t id;
    int32_t clothModelID;
    int32_t weapModelID;
    int32_t hairModelID;
    int32_t wingModelID;
    int32_t shadowID;
    int32_t clothBigIcon;
    int32_t weapBigIcon;
    int32_t hairBigIcon;
    int32_t wingBigIcon;
    // No column fills this byte or `reserved2`; they hold the places of the fields after them.
    uint8_t reserved1;
    uint8_t hairShow;
    uint8_t weaponsShow;
    uint8_t wingShow;
    uint8_t bigIconHairShow;
    uint8_t bigIconWeaponsShow;
    uint8_t bigIconWingShow;
    uint8_t useXPAction;
    uint16_t weapOffX;
    uint16_t weapOffY;
    uint16_t hairOffX;
    uint16_t hairOffY;
    uint16_t wingOffX;
    uint16_t wingOffY;
    int32_t sheildID;
    uint8_t sheildShow;
    // Starts at offset 65, right after a single byte. A plain int32_t would be moved to 68,
    // shifting what follows and breaking the size check.
    Unaligned<int32_t> sheildBigIcon;
    uint8_t reserved2;
    uint16_t sheildOffX;
    uint16_t sheildOffY;
    Unaligned<int32_t> hatID;
    uint8_t hatShow;
    Unaligned<int32_t> hatBigIcon;
    uint8_t bigIconHatShow;
    uint16_t hatOffX;
    uint16_t hatOffY;

    void Describe(FieldList& field) const;
};
// There is no padding: the members add up to exactly 88 bytes.
static_assert(sizeof(Fashion) == 88);

class FashionConfig : public KeyedTable<FashionConfig, Fashion, &Fashion::id> {
public:
    static constexpr TableFile kFile{.name = "fashion", .faults = kExplainsEveryFault};
};

}  // namespace DATA
