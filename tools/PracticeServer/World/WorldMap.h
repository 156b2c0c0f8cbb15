// The ground of one map: where one can stand, its regions, and ways across it.
#pragma once

#include "GameData/Maps/MapData.h"
#include "tools/PracticeServer/World/Cell.h"

#include <optional>
#include <set>
#include <string>

namespace Practice {

class WorldMap {
public:
    /// The key is GBK.
    WorldMap(std::string key, MapData ground) : m_key(std::move(key)), m_ground(std::move(ground)) {}

    const std::string& GetKey() const { return m_key; }
    Area GetBounds() const { return {0, 0, m_ground.width, m_ground.height}; }
    bool IsBlocked(Cell cell) const { return m_ground.IsBlocked(cell.x, cell.y); }
    bool IsSafe(Cell cell) const;
    /// Every cell of the safe zones, where no monster may go.
    std::set<Cell> GetSafeCells() const;
    std::optional<Area> GetReliveRegionAt(Cell cell) const;

    /// The nearest cell that is neither blocked nor taken; `wanted` itself when there is none around.
    Cell FindFreeCell(Cell wanted, const std::set<Cell>& taken) const;
    /// The first cell of a way to a neighbour of `goal`. Looks only a short way ahead.
    std::optional<Cell> FindStep(Cell from, Cell goal, const std::set<Cell>& taken) const;

private:
    bool IsFree(Cell cell, const std::set<Cell>& taken) const { return !IsBlocked(cell) && !taken.contains(cell); }

    std::string m_key;
    MapData m_ground;
};

}  // namespace Practice
