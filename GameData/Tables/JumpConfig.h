#pragma once

#include "GameData/Tables/Table.h"

// The rectangles, in map cells, that carry a player from one map to another.

namespace DATA {

struct Jump {
    char fromMap[144];
    int32_t fromLeft;
    int32_t fromTop;
    int32_t fromWidth;
    int32_t fromHeight;
    char toMap[144];
    int32_t toLeft;
    int32_t toTop;
    int32_t toWidth;
    int32_t toHeight;
    int32_t jumpPic;
    int32_t showEffect;
    uint8_t notShowPathFindingPoint;

    /// Source map, "_", destination map.
    std::string GroupKey() const { return std::string(fromMap) + "_" + toMap; }
    void Describe(FieldList& field) const;
};
static_assert(sizeof(Jump) == 332);

class JumpConfig : public GroupedTable<JumpConfig, Jump> {
public:
    static constexpr TableFile kFile{
        .name = "jump", .faults = kNeverThrows, .root = "regions", .section = "jump_region", .row = "jump"};
};

}  // namespace DATA
