// Arithmetic on cells and directions. A direction is 0 (up) to 7, clockwise.
#pragma once

#include "Classes/World/TerrainPoint.h"
#include "Foundation/Drawing/RDTypes.h"

#include <algorithm>
#include <cstdlib>
#include <string>

class GameUtilty {
public:
    static constexpr int kDirCount = 8;
    static constexpr int kNoDir = -1;
    /// One step in each direction.
    static constexpr TerrainPoint kDirSteps[kDirCount] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                                          {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};

    /// The number of steps between two cells.
    static int GetGridDis(int x1, int y1, int x2, int y2) { return std::max(std::abs(x2 - x1), std::abs(y2 - y1)); }
    static int GetGridDis(TerrainPoint a, TerrainPoint b) { return GetGridDis(a.x, a.y, b.x, b.y); }

    /// The direction from the first point to the second; kNoDir when they are the same.
    static int GetAttackDir(int x1, int y1, int x2, int y2);
    static int GetAttackDir(TerrainPoint from, TerrainPoint to) { return GetAttackDir(from.x, from.y, to.x, to.y); }

    /// Map pixels count from the map's top left corner, y downwards.
    static RDPoint GetCellCenter(TerrainPoint cell);
    static TerrainPoint GetCellAt(RDPoint pixel);

    /// From `low` to `high` - 1.
    static int RandomMinMax(int low, int high);
    static uint32_t GetColor(const std::string& name);
};
