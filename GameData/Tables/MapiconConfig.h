#pragma once

#include "GameData/Tables/Table.h"

// The labels and monster marks on the big map. `byKeyName` holds only the last of each map: walk `records`.

namespace DATA {

struct Mapicon {
    uint32_t id;
    char keyName[32];   // the map that it belongs to
    char jumpName[32];  // the label, or the monster mark's name
    int32_t mapX;
    int32_t mapY;
    int32_t nameColor;
    int32_t notKilledImage;  // 0: a label, not a monster mark
    int32_t killedImage;

    void Describe(FieldList& field) const;
};
static_assert(sizeof(Mapicon) == 88);

class MapiconConfig : public KeyedTable<MapiconConfig, Mapicon, &Mapicon::id> {
public:
    static constexpr TableFile kFile{.name = "mapicon"};
};

}  // namespace DATA
