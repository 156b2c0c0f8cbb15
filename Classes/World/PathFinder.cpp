#include "Classes/World/PathFinder.h"

#include "Classes/World/GameUtilty.h"

#include <limits>
#include <utility>

namespace {

constexpr uint32_t kStraightCost = 10;
constexpr uint32_t kDiagonalCost = 14;
/// Among ways of one length this prefers long straight stretches, which a runner takes two cells at a time.
constexpr uint32_t kTurnCost = 1;
constexpr uint32_t kTakenCost = 20 * kStraightCost;
/// Overrating what is left by a fifth costs a step now and then, and keeps a long search close to its line.
constexpr uint32_t kEstimatePercent = 120;

uint32_t EstimateCost(TerrainPoint from, TerrainPoint to)
{
    const auto dx = static_cast<uint32_t>(std::abs(to.x - from.x));
    const auto dy = static_cast<uint32_t>(std::abs(to.y - from.y));
    const uint32_t diagonals = std::min(dx, dy);
    return (diagonals * kDiagonalCost + (std::max(dx, dy) - diagonals) * kStraightCost) * kEstimatePercent / 100;
}

}  // namespace

PathFinder::PathFinder(const MapData& map) : m_map(map), m_areas(map.CellCount(), kNoArea), m_visits(map.CellCount())
{
    LabelAreas();
}

void PathFinder::LabelAreas()
{
    // Row by row, each open cell joins the open neighbours that were labelled before it (left and the three above);
    // a second pass gives every cell the number of its whole area. Both walk the map in order, as a load must be fast.
    std::vector<uint32_t> parent{kNoArea};
    const auto root = [&](uint32_t area) {
        while (parent[area] != area)
            area = parent[area] = parent[parent[area]];
        return area;
    };
    const int width = m_map.width;
    for (int y = 0; y < m_map.height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t index = m_map.IndexOf(x, y);
            if (m_map.blocked[index])
                continue;
            uint32_t area = kNoArea;
            const auto meet = [&](int otherX, int otherY) {
                if (otherX < 0 || otherX >= width || otherY < 0)
                    return;
                const uint32_t other = m_areas[m_map.IndexOf(otherX, otherY)];
                if (other == kNoArea)
                    return;
                const uint32_t otherRoot = root(other);
                if (area == kNoArea || otherRoot == area) {
                    area = otherRoot;
                    return;
                }
                const auto [low, high] = std::minmax(area, otherRoot);
                parent[high] = low;
                area = low;
            };
            meet(x - 1, y);
            meet(x - 1, y - 1);
            meet(x, y - 1);
            meet(x + 1, y - 1);
            if (area == kNoArea) {
                area = static_cast<uint32_t>(parent.size());
                parent.push_back(area);
            }
            m_areas[index] = area;
        }
    }
    for (uint32_t& area : m_areas)
        area = root(area);
}

uint32_t PathFinder::AreaOf(TerrainPoint cell) const
{
    return m_map.Contains(cell.x, cell.y) ? m_areas[m_map.IndexOf(cell.x, cell.y)] : kNoArea;
}

/// A server may put somebody on a blocked cell, and he must be able to step off it.
uint32_t PathFinder::AreaEnteredFrom(TerrainPoint cell) const
{
    if (!m_map.Contains(cell.x, cell.y))
        return kNoArea;
    uint32_t area = AreaOf(cell);
    for (int dir = 0; area == kNoArea && dir < GameUtilty::kDirCount; ++dir)
        area = AreaOf(cell + GameUtilty::kDirSteps[dir]);
    return area;
}

std::optional<TerrainPoint> PathFinder::FindNearestReachable(TerrainPoint from, TerrainPoint to, int radius) const
{
    const uint32_t area = AreaEnteredFrom(from);
    if (area == kNoArea)
        return std::nullopt;
    if (AreaOf(to) == area)
        return to;

    const auto within = [](int64_t value, int size) { return static_cast<int>(std::clamp<int64_t>(value, 0, size)); };
    const RDRect around = RDRect::FromEdges(
        within(int64_t{to.x} - radius, m_map.width), within(int64_t{to.y} - radius, m_map.height),
        within(int64_t{to.x} + radius + 1, m_map.width), within(int64_t{to.y} + radius + 1, m_map.height));
    std::optional<TerrainPoint> best;
    std::pair bestRank{std::numeric_limits<uint32_t>::max(), uint32_t{0}};
    for (int y = around.top; y < around.bottom; ++y) {
        for (int x = around.left; x < around.right; ++x) {
            const std::pair rank{EstimateCost({x, y}, to), EstimateCost({x, y}, from)};
            if (AreaOf({x, y}) == area && rank < bestRank) {
                best = {x, y};
                bestRank = rank;
            }
        }
    }
    return best;
}

std::optional<std::vector<TerrainPoint>> PathFinder::Find(TerrainPoint from, TerrainPoint to,
                                                          const PathOptions& options)
{
    if (!FindNearestReachable(from, to, options.reach))
        return std::nullopt;

    BeginSearch(from);
    while (!m_open.empty()) {
        std::pop_heap(m_open.begin(), m_open.end());
        const TerrainPoint cell{m_open.back().x, m_open.back().y};
        m_open.pop_back();
        if (std::exchange(VisitOf(cell).closed, true))
            continue;
        if (GameUtilty::GetGridDis(cell, to) <= options.reach)
            return TraceBack(from, cell);
        Expand(cell, to, options);
    }
    return std::nullopt;
}

void PathFinder::BeginSearch(TerrainPoint from)
{
    if (++m_search == 0) {
        std::ranges::fill(m_visits, Visit{});
        m_search = 1;
    }
    VisitOf(from) = {.search = m_search, .arrivalDir = GameUtilty::kDirCount};
    m_open.assign({{0, static_cast<uint16_t>(from.x), static_cast<uint16_t>(from.y)}});
}

void PathFinder::Expand(TerrainPoint cell, TerrainPoint goal, const PathOptions& options)
{
    const Visit here = VisitOf(cell);
    for (uint8_t dir = 0; dir < GameUtilty::kDirCount; ++dir) {
        const TerrainPoint next = cell + GameUtilty::kDirSteps[dir];
        if (m_map.IsBlocked(next.x, next.y))
            continue;
        Visit& visit = VisitOf(next);
        const bool seen = visit.search == m_search;
        if (seen && visit.closed)
            continue;

        uint32_t cost = here.cost + (dir % 2 == 0 ? kStraightCost : kDiagonalCost);
        if (dir != here.arrivalDir)
            cost += kTurnCost;
        if (options.isTaken && options.isTaken(next))
            cost += kTakenCost;
        if (seen && visit.cost <= cost)
            continue;
        visit = {.cost = cost, .search = m_search, .arrivalDir = dir};
        m_open.push_back(
            {cost + EstimateCost(next, goal), static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y)});
        std::push_heap(m_open.begin(), m_open.end());
    }
}

std::vector<TerrainPoint> PathFinder::TraceBack(TerrainPoint from, TerrainPoint end)
{
    std::vector<TerrainPoint> path;
    for (TerrainPoint cell = end; cell != from; cell = cell - GameUtilty::kDirSteps[VisitOf(cell).arrivalDir])
        path.push_back(cell);
    std::ranges::reverse(path);
    return path;
}
