/*
 * Decides whether a cell belongs to a map region, testing a rhombus by its scaled distance from
 * the centre and a rectangle by its edges.
 */
#include "Classes/World/RegionRect.h"

#include "GameData/Tables/RegionConfig.h"

#include <cstdlib>

RegionRect RegionRect::FromRow(const DATA::RegionCommon& row)
{
    return {RDRect::FromSize(row.left, row.top, row.width, row.height), row.top2, row.left2};
}

bool RegionRect::Contains(TerrainPoint cell) const
{
    if (IsRhombus())
        return PTInRhombus(cell);
    return cell.x >= rect.left && cell.x <= rect.right && cell.y >= rect.top && cell.y <= rect.bottom;
}

bool RegionRect::PTInRhombus(TerrainPoint cell) const
{
    // For top 10 and top2 20 the limit is 25, so on row 15 a cell five columns from left passes
    // and one six away, giving 30, fails.
    const int64_t diagonal = int64_t{top2} - rect.top;
    const int64_t across = diagonal * (int64_t{cell.x} - rect.left) / 2;
    const int64_t down = diagonal * (cell.y - (rect.top + diagonal / 2)) / 2;
    return std::abs(across) + std::abs(down) <= diagonal * diagonal / 4;
}
