// Who occupies which cell. It does not hold the roles: each leaves its cell before it dies.
#pragma once

#include "Classes/World/TerrainPoint.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

class RoleCL;

class RoleGrid {
public:
    /// Empties the grid.
    void SetSize(int width, int height);
    /// Does nothing for a cell off the grid.
    void Add(TerrainPoint cell, RoleCL* role);
    void Remove(TerrainPoint cell, RoleCL* role);
    /// In order of arrival.
    std::span<RoleCL* const> GetRoles(TerrainPoint cell) const;

private:
    bool Contains(TerrainPoint cell) const
    {
        return cell.x >= 0 && cell.y >= 0 && cell.x < m_width && cell.y < m_height;
    }
    int64_t KeyOf(TerrainPoint cell) const { return int64_t{cell.y} * m_width + cell.x; }

    int m_width = 0;
    int m_height = 0;
    /// A cell that is left keeps its entry, so that a crowd's steps allocate nothing.
    std::unordered_map<int64_t, std::vector<RoleCL*>> m_cells;
};
