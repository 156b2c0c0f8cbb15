// A cell of the map's grid. x grows to the right and y downwards; a track is a vector of cells.
#pragma once

struct TerrainPoint {
    int x = 0;
    int y = 0;

    friend constexpr TerrainPoint operator+(TerrainPoint a, TerrainPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr TerrainPoint operator-(TerrainPoint a, TerrainPoint b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const TerrainPoint&) const = default;
};
