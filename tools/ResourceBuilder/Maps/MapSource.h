// Reads res/maps: the kit, which names grounds, surfaces and objects, and the maps that are drawn with it.
#pragma once

#include "GameData/Maps/MapData.h"
#include "tools/ResourceBuilder/Core/BuildError.h"

namespace Resources {

/// The size of a cell in the starter art, in pixels.
inline constexpr int kCellWidth = 64;
inline constexpr int kCellHeight = 32;
/// A ground picture is this many cells wide and high, and repeats.
inline constexpr int kGroundCells = 8;
/// A surface's pattern repeats after this many cells. Each place in it has a tile for every set of covered corners.
inline constexpr int kSurfaceCells = 4;
inline constexpr int kCornerSets = 16;

enum Corner { kTopLeft = 1, kTopRight = 2, kBottomLeft = 4, kBottomRight = 8 };

constexpr uint32_t GetSurfaceTileID(uint32_t firstImage, int column, int row, int corners)
{
    const int place = row % kSurfaceCells * kSurfaceCells + column % kSurfaceCells;
    return firstImage + static_cast<uint32_t>(place * kCornerSets + corners);
}

struct MapSource {
    std::string key;
    Origin origin;
    MapData map;
    int64_t overviewImage = 0;  ///< 0 for none
};

std::vector<MapSource> ReadMapSources(const fs::path& sources);

}  // namespace Resources
