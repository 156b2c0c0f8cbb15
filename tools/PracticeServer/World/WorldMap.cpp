/*
 * Holds one map's ground and sorts the entities on it into squares, by pointer and without owning
 * them. The lists follow each entity's cell, so Enter, Leave and Shift must be called in step with
 * its changes. Region questions read the tables afresh, and the two searches take the occupied
 * cells from their caller.
 */
#include "tools/PracticeServer/World/WorldMap.h"

#include "GameData/Tables/RegionConfig.h"
#include "tools/PracticeServer/World/Entities.h"
#include "tools/PracticeServer/World/Tables.h"

namespace Practice {

namespace {

constexpr int kFreeCellRadius = 12;
constexpr size_t kMaxSearchedCells = 400;

// Where regions overlap, the first row in table order wins. The area is a copy, since rows must
// not be kept.
template <class Config>
std::optional<Area> FindRegion(const std::string& mapKey, Cell cell)
{
    for (const DATA::RegionCommon* region : AllRows<Config>()) {
        const Area area{region->left, region->top, region->width, region->height};
        if (region->keyName == mapKey && area.Contains(cell))
            return area;
    }
    return std::nullopt;
}

}  // namespace

// Both counts round up, so a partial square at the edge has its place, and even empty ground gets
// one square.
WorldMap::WorldMap(std::string key, MapData ground)
    : m_key(std::move(key)), m_ground(std::move(ground)),
      m_columns(std::max(1, (m_ground.width + kSquareSize - 1) / kSquareSize)),
      m_rows(std::max(1, (m_ground.height + kSquareSize - 1) / kSquareSize)),
      m_squares(static_cast<size_t>(m_columns * m_rows))
{}

void WorldMap::Enter(Entity& entity)
{
    SquareOf(entity.cell).push_back(&entity);
}

// Finds the square by the entity's present cell, so it must run before that cell changes.
void WorldMap::Leave(const Entity& entity)
{
    std::erase(SquareOf(entity.cell), &entity);
}

// The entity must already hold its new cell; `from` is the one it left.
void WorldMap::Shift(Entity& entity, Cell from)
{
    std::vector<Entity*>& before = SquareOf(from);
    std::vector<Entity*>& after = SquareOf(entity.cell);
    if (&before == &after)
        return;
    std::erase(before, &entity);
    after.push_back(&entity);
}

bool WorldMap::IsSafe(Cell cell) const
{
    return FindRegion<DATA::SafeRegionConfig>(m_key, cell).has_value();
}

std::set<Cell> WorldMap::GetSafeCells() const
{
    std::set<Cell> cells;
    for (const DATA::RegionCommon* region : AllRows<DATA::SafeRegionConfig>()) {
        if (region->keyName != m_key)
            continue;
        // The far edges are excluded: top 10 and height 3 give rows 10, 11 and 12.
        for (int y = region->top; y < region->top + region->height; ++y) {
            for (int x = region->left; x < region->left + region->width; ++x)
                cells.insert({x, y});
        }
    }
    return cells;
}

std::optional<Area> WorldMap::GetReliveRegionAt(Cell cell) const
{
    return FindRegion<DATA::ReliveRegionConfig>(m_key, cell);
}

// Tries the wanted cell, then rings of growing distance, so a nearer free cell wins. When none is
// free within the radius, it returns the wanted cell, free or not.
Cell WorldMap::FindFreeCell(Cell wanted, const std::set<Cell>& taken) const
{
    for (int radius = 0; radius <= kFreeCellRadius; ++radius) {
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                const Cell cell = wanted + Cell{x, y};
                if (Distance(cell, wanted) == radius && IsFree(cell, taken))
                    return cell;
            }
        }
    }
    return wanted;
}

std::optional<Cell> WorldMap::FindStep(Cell from, Cell goal, const std::set<Cell>& taken) const
{
    // Best first: the cell with the shortest way through it, and of those the one nearest to the goal.
    struct Candidate {
        int estimate;
        int bend;
        int walked;
        Cell cell;
        Cell firstStep;
        // Compares the fields in their declared order, so that order is the search's priority.
        auto operator<=>(const Candidate&) const = default;
    };
    std::set<Candidate> open{{0, 0, 0, from, from}};
    std::set<Cell> reached{from};
    while (!open.empty() && reached.size() < kMaxSearchedCells) {
        const Candidate best = open.extract(open.begin()).value();
        // Being next to the goal is enough, so the goal itself may be taken. The start never
        // counts as arrival.
        if (best.walked > 0 && Distance(best.cell, goal) <= 1)
            return best.firstStep;
        for (const Cell step : kSteps) {
            const Cell next = best.cell + step;
            // Blocked cells are not added to `reached`, so they do not use up the search limit.
            if (!IsFree(next, taken) || !reached.insert(next).second)
                continue;
            // After 4 steps walked, a next cell at distance 3 is estimated at 4 + 1 + 3 = 8. The
            // first step is passed on unchanged, so no path has to be traced back.
            open.insert({best.walked + 1 + Distance(next, goal), std::abs(goal.x - next.x) + std::abs(goal.y - next.y),
                         best.walked + 1, next, best.walked == 0 ? next : best.firstStep});
        }
    }
    return std::nullopt;
}

}  // namespace Practice
