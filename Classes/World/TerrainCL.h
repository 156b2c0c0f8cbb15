// The ground of the current map: its size, where one can stand, and the ways across it.
#pragma once

#include "Classes/World/PathFinder.h"

class TerrainCL {
public:
    explicit TerrainCL(MapData map) : m_map(std::move(map)), m_pathFinder(m_map) {}
    TerrainCL(const TerrainCL&) = delete;
    TerrainCL& operator=(const TerrainCL&) = delete;

    /// In cells.
    int GetWidth() const { return m_map.width; }
    int GetHeight() const { return m_map.height; }
    /// True also off the map.
    bool IsTerrainForbid(int x, int y) const { return m_map.IsBlocked(x, y); }

    const MapData& GetMapData() const { return m_map; }
    PathFinder& GetPathFinder() { return m_pathFinder; }

private:
    const MapData m_map;
    PathFinder m_pathFinder;
};
