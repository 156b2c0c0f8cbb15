/*
 * Keeps the roles standing on each cell in a hash map keyed by row and column.
 */
#include "Classes/World/RoleGrid.h"

void RoleGrid::SetSize(int width, int height)
{
    m_width = width;
    m_height = height;
    m_cells.clear();
}

void RoleGrid::Add(TerrainPoint cell, RoleCL* role)
{
    if (Contains(cell))
        m_cells[KeyOf(cell)].push_back(role);
}

void RoleGrid::Remove(TerrainPoint cell, RoleCL* role)
{
    // The bounds test matters even with a key found: at width 10, cells (10, 0) and (0, 1) both
    // give key 10.
    if (const auto found = m_cells.find(KeyOf(cell)); Contains(cell) && found != m_cells.end())
        std::erase(found->second, role);
}

std::span<RoleCL* const> RoleGrid::GetRoles(TerrainPoint cell) const
{
    if (const auto found = m_cells.find(KeyOf(cell)); Contains(cell) && found != m_cells.end())
        return found->second;
    return {};
}
