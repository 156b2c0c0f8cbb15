// The content of one map file: its size, its pictures and its blocked cells. res/README.md gives the file format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct MapBaseInfo {
    static constexpr int kMaxSide = 4096;
    /// The camera looks past the map's edge, so pictures may lie this many cells outside it.
    static constexpr int kMargin = 16;

    int width = 0;  ///< in cells
    int height = 0;

    size_t CellCount() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    size_t IndexOf(int x, int y) const { return static_cast<size_t>(y * width + x); }
    bool operator==(const MapBaseInfo&) const = default;
};

/// A grid of ground pictures. Lengths are in half cells, so that a tile may lie across the corner of four cells.
struct MapTileLayer {
    int left = 0;
    int top = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int columns = 0;
    int rows = 0;
    std::vector<uint32_t> imageIds;  ///< row by row; 0 is no tile

    uint32_t ImageAt(int column, int row) const { return imageIds[static_cast<size_t>(row * columns + column)]; }
    bool operator==(const MapTileLayer&) const = default;
};

/// A tree, a house or the like.
struct MapObject {
    /// The point of the picture that stands on the cell's centre lies this many pixels above the middle of its bottom
    /// edge, which leaves room for a shadow.
    static constexpr int kFootRise = 32;

    uint32_t imageId = 0;
    int x = 0;
    int y = 0;
    int frameCount = 1;  ///< more than one: consecutive ids that play in a loop
    bool flat = false;   ///< lies on the ground, under every actor

    bool operator==(const MapObject&) const = default;
};

struct MapData : MapBaseInfo {
    std::vector<MapTileLayer> layers;  ///< the lowest first
    std::vector<MapObject> objects;
    std::vector<uint8_t> blocked;  ///< row by row; not 0 where nobody can stand

    /// True also off the map.
    bool IsBlocked(int x, int y) const { return !Contains(x, y) || blocked[IndexOf(x, y)] != 0; }
    bool operator==(const MapData&) const = default;
};
