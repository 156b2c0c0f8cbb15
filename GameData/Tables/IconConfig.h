#pragma once

#include "GameData/Tables/Table.h"

// Icons composed of up to five images and a text.

namespace DATA {

struct Icon {
    struct Image {
        int32_t imageID;
        uint16_t param;
        uint16_t left;
        uint16_t top;
        uint16_t right;
        int32_t bottom;
    };

    uint16_t iconID;
    Image images[5];
    char text[50];

    void Describe(FieldList& field) const;
};
static_assert(sizeof(Icon) == 136);

class IconConfig : public KeyedTable<IconConfig, Icon, &Icon::iconID> {
public:
    static constexpr TableFile kFile{.name = "icon", .faults = kNeedsFileAndRoot};
};

}  // namespace DATA
