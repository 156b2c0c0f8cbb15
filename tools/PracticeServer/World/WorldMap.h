// The ground of one map: where one can stand, its regions, and ways across it; and what is on it, square by square.
#pragma once

#include "GameData/Maps/MapData.h"
#include "tools/PracticeServer/World/Cell.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Practice {

struct Entity;

class WorldMap {
public:
    /// The key is GBK.
    WorldMap(std::string key, MapData ground);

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

    /// What is on the map, by the square of its cell: the world tells it of every arrival, step and departure.
    void Enter(Entity& entity);
    void Leave(const Entity& entity);
    void Shift(Entity& entity, Cell from);
    /// Hands `visit` every entity on the map that may stand between `nearest` and `farthest` steps from `centre`, both
    /// included, and some others, in no order: those of the squares that reach that far and are not wholly nearer.
    template <class Visit>
    void VisitAround(Cell centre, int nearest, int farthest, const Visit& visit) const
    {
        const int left = SquareColumn(centre.x - farthest), right = SquareColumn(centre.x + farthest);
        const int top = SquareRow(centre.y - farthest), bottom = SquareRow(centre.y + farthest);
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                if (IsWhollyNearer(column, row, centre, nearest))
                    continue;
                for (Entity* entity : m_squares[static_cast<size_t>(row * m_columns + column)])
                    visit(*entity);
            }
        }
    }

private:
    static constexpr int kSquareSize = 8;

    /// A cell off the ground counts in the square at that edge.
    int SquareColumn(int x) const { return std::clamp(FloorDivide(x), 0, m_columns - 1); }
    int SquareRow(int y) const { return std::clamp(FloorDivide(y), 0, m_rows - 1); }
    static int FloorDivide(int value)
    {
        return value >= 0 ? value / kSquareSize : -((kSquareSize - 1 - value) / kSquareSize);
    }
    std::vector<Entity*>& SquareOf(Cell cell)
    {
        return m_squares[static_cast<size_t>(SquareRow(cell.y) * m_columns + SquareColumn(cell.x))];
    }
    /// Whether every cell that the square holds is less than `distance` steps from `centre`; never for a square at the
    /// edge, which holds what is off the ground too.
    bool IsWhollyNearer(int column, int row, Cell centre, int distance) const
    {
        if (column == 0 || row == 0 || column == m_columns - 1 || row == m_rows - 1)
            return false;
        const Cell first{column * kSquareSize, row * kSquareSize};
        const Cell last = first + Cell{kSquareSize - 1, kSquareSize - 1};
        return Distance(first, centre) < distance && Distance(last, centre) < distance &&
               Distance({first.x, last.y}, centre) < distance && Distance({last.x, first.y}, centre) < distance;
    }

    bool IsFree(Cell cell, const std::set<Cell>& taken) const { return !IsBlocked(cell) && !taken.contains(cell); }

    std::string m_key;
    MapData m_ground;
    int m_columns = 1;
    int m_rows = 1;
    std::vector<std::vector<Entity*>> m_squares;  // row by row
};

}  // namespace Practice
