#pragma once

#include "GameData/Tables/Table.h"

// The bonuses of equipment sets. Which items form a set is in the item table; see DBManager::GetSuitData.

namespace DATA {

struct Suit {
    struct Entry {
        uint8_t attSize;  // pieces that must be worn
        uint16_t att;
        int32_t attValue;
    };
    static constexpr int kEntryCount = 25;

    uint16_t id;
    char name[20];
    char keyName[20];
    // In the cache, entries 1 and 6 have an 8-bit `att`. GetEntry hides the difference.
    uint8_t attSize1;
    uint8_t att1;
    int32_t attValue1;
    Entry entries2To5[4];
    uint8_t attSize6;
    uint8_t att6;
    int32_t attValue6;
    Entry entries7To25[19];
    uint8_t eSize1;
    uint16_t e1;
    uint8_t eSize2;
    uint16_t e2;
    uint8_t eSize3;
    uint16_t e3;
    uint8_t suitCountType;

    /// Entry 1 to 25; all zero for any other number.
    Entry GetEntry(int number) const;
    void Describe(FieldList& field) const;
};
static_assert(sizeof(Suit) == 256);

class SuitConfig : public KeyedTable<SuitConfig, Suit, &Suit::id> {
public:
    static constexpr TableFile kFile{.name = "suit", .faults = kNeedsFileAndRoot};
};

}  // namespace DATA
