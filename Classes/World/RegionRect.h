// A special area of a map, in cells: a rectangle, or a rhombus when its row gives a second corner.
#pragma once

#include "Classes/World/TerrainPoint.h"
#include "Foundation/Drawing/RDTypes.h"

namespace DATA {
struct RegionCommon;
}

struct RegionRect {
    RDRect rect;
    int top2 = 0;
    int left2 = 0;

    static RegionRect FromRow(const DATA::RegionCommon& row);

    bool IsRhombus() const { return top2 != 0 || left2 != 0; }
    /// By the region's own shape. All four edges of a rectangle belong to it.
    bool Contains(TerrainPoint cell) const;
    /// The rhombus has its top at (left, top) and its bottom at (left, top2).
    bool PTInRhombus(TerrainPoint cell) const;

    bool operator==(const RegionRect&) const = default;
};
