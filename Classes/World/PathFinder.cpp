#include "Classes/World/PathFinder.h"

#include "Classes/World/GameUtilty.h"

#include <bit>
#include <cstring>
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

/// The first cell from `x` on whose byte is 0, or `width`. Eight at a time, as most of a map is open.
[[gnu::always_inline]] inline int NextOpenCell(const uint8_t* row, int x, int width)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kLow = 0x0101010101010101;
        constexpr uint64_t kHigh = 0x8080808080808080;
        for (; x + 8 <= width; x += 8) {
            uint64_t word;
            std::memcpy(&word, row + x, sizeof word);
            // Flags every byte that is 0, and perhaps a byte of 1 after one: the lowest flag is always right.
            if (const uint64_t zeros = (word - kLow) & ~word & kHigh)
                return x + std::countr_zero(zeros) / 8;
        }
    }
    while (x < width && row[x] != 0)
        ++x;
    return x;
}

/// The first cell from `x` on whose byte is not 0, or `width`.
[[gnu::always_inline]] inline int NextBlockedCell(const uint8_t* row, int x, int width)
{
    if constexpr (std::endian::native == std::endian::little) {
        for (; x + 8 <= width; x += 8) {
            uint64_t word;
            std::memcpy(&word, row + x, sizeof word);
            if (word != 0)
                return x + std::countr_zero(word) / 8;
        }
    }
    while (x < width && row[x] == 0)
        ++x;
    return x;
}

uint32_t EstimateCost(TerrainPoint from, TerrainPoint to)
{
    const auto dx = static_cast<uint32_t>(std::abs(to.x - from.x));
    const auto dy = static_cast<uint32_t>(std::abs(to.y - from.y));
    const uint32_t diagonals = std::min(dx, dy);
    return (diagonals * kDiagonalCost + (std::max(dx, dy) - diagonals) * kStraightCost) * kEstimatePercent / 100;
}

}  // namespace

PathFinder::PathFinder(const MapData& map) : m_map(map), m_areas(map.CellCount(), kNoArea)
{
    LabelAreas();
}

void PathFinder::LabelAreas()
{
    // Row by row, each stretch of open cells joins the stretches of the row above that touch it, corners included;
    // then every stretch gets the number of its whole area. A load must be fast, so the work goes by stretch rather
    // than by cell, and the rows are searched a word at a time.
    struct Run {
        uint32_t begin;   ///< the first cell's index
        uint16_t x, end;  ///< columns, the end excluded
        uint32_t area;
    };
    static_assert(MapBaseInfo::kMaxSide <= std::numeric_limits<uint16_t>::max());
    const int width = m_map.width;
    std::vector<Run> runs;
    runs.reserve(m_map.CellCount() / 4);
    std::vector<uint32_t> parent{kNoArea};
    const auto root = [&](uint32_t area) {
        while (parent[area] != area)
            area = parent[area] = parent[parent[area]];
        return area;
    };
    size_t above = 0;  // the first stretch of the row above
    for (int y = 0; y < m_map.height; ++y) {
        const uint8_t* const row = m_map.blocked.data() + m_map.IndexOf(0, y);
        const size_t rowFirst = runs.size();
        size_t touching = above;
        for (int x = NextOpenCell(row, 0, width); x < width; x = NextOpenCell(row, x + 1, width)) {
            const int end = NextBlockedCell(row, x, width);
            // A stretch above touches [x, end) when it reaches from x - 1 to end.
            while (touching < rowFirst && runs[touching].end < x)
                ++touching;
            uint32_t area = kNoArea;
            size_t next = touching;
            for (; next < rowFirst && runs[next].x <= end; ++next) {
                const uint32_t other = runs[next].area = root(runs[next].area);
                if (area == kNoArea || other == area) {
                    area = other;
                    continue;
                }
                const auto [low, high] = std::minmax(area, other);
                parent[high] = low;
                area = low;
            }
            // The last stretch that touched may reach under the next one too.
            if (next > touching)
                touching = next - 1;
            if (area == kNoArea) {
                area = static_cast<uint32_t>(parent.size());
                parent.push_back(area);
            }
            runs.push_back({static_cast<uint32_t>(m_map.IndexOf(x, y)), static_cast<uint16_t>(x),
                            static_cast<uint16_t>(end), area});
            x = end;  // blocked, or the row's end
        }
        above = rowFirst;
    }
    // A parent is never above its child, so one pass in order leaves every number pointing at its root.
    for (uint32_t& area : parent)
        area = parent[area];
    for (const Run& run : runs)
        std::fill_n(m_areas.begin() + run.begin, run.end - run.x, parent[run.area]);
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
    // Only a search that may succeed needs them, and a map can be left before it is searched at all.
    if (m_visits.empty())
        m_visits.resize(m_map.CellCount());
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
