#include "Classes/World/PathFinder.h"

#include "Classes/World/GameUtilty.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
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

/// A bit for each of the `count` cells from `cells` on, at most 64, that is set where the cell is open.
[[gnu::always_inline]] inline uint64_t OpenBits(const uint8_t* cells, int count)
{
    uint64_t bits = 0;
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
        for (; x + 8 <= count; x += 8) {
            uint64_t word;
            std::memcpy(&word, cells + x, sizeof word);
            // The top bit of each byte that is 0, exactly: adding 0x7F to its low bits carries only out of a byte
            // that is not.
            const uint64_t zeros = ~(((word & kLow7) + kLow7) | word) & ~kLow7;
            // Gathers the eight top bits into one byte, the first cell's lowest.
            bits |= ((zeros >> 7) * 0x0102040810204080 >> 56) << x;
        }
    }
    for (; x < count; ++x)
        bits |= uint64_t{cells[x] == 0} << x;
    return bits;
}

uint32_t EstimateCost(TerrainPoint from, TerrainPoint to)
{
    const auto dx = static_cast<uint32_t>(std::abs(to.x - from.x));
    const auto dy = static_cast<uint32_t>(std::abs(to.y - from.y));
    const uint32_t diagonals = std::min(dx, dy);
    return (diagonals * kDiagonalCost + (std::max(dx, dy) - diagonals) * kStraightCost) * kEstimatePercent / 100;
}

}  // namespace

PathFinder::PathFinder(const MapData& map) : m_map(map)
{
    LabelAreas();
}

void PathFinder::LabelAreas()
{
    // Row by row, each stretch of open cells joins the stretches of the row above that touch it, corners included.
    // A load must be fast, so the work goes by stretch rather than by cell, the stretches are found from a bit per
    // cell, and no table of a number per cell is made: a cell's area is found among the stretches of its row.
    //
    // Until the end, a stretch's area field holds the number of another stretch of its area that comes before it, or
    // its own number when there is none yet; numbers are positions in m_runs plus one.
    static_assert(MapBaseInfo::kMaxSide <= std::numeric_limits<uint16_t>::max());
    const int width = m_map.width;
    // A bit per cell, and one more than the row, always blocked, so that a stretch that reaches the row's end ends
    // there. Counting the stretches first makes their list at once.
    const size_t rowWords = static_cast<size_t>(width) / 64 + 1;
    std::vector<uint64_t> open(rowWords * static_cast<size_t>(m_map.height));
    size_t runCount = 0;
    for (int y = 0; y < m_map.height; ++y) {
        const uint8_t* const row = m_map.blocked.data() + m_map.IndexOf(0, y);
        uint64_t* const bits = open.data() + rowWords * static_cast<size_t>(y);
        uint64_t carry = 0;  // the last cell of the word before
        for (int x = 0; x < width; x += 64) {
            uint64_t& word = bits[static_cast<size_t>(x) / 64];
            word = OpenBits(row + x, std::min(64, width - x));
            runCount += static_cast<size_t>(std::popcount(word & ~(word << 1 | carry)));
            carry = word >> 63;
        }
    }
    m_runs.reserve(runCount);
    m_rows.reserve(static_cast<size_t>(m_map.height) + 1);
    m_rows.push_back(0);
    const auto parent = [this](uint32_t area) -> uint32_t& { return m_runs[area - 1].area; };
    const auto root = [&](uint32_t area) {
        while (parent(area) != area)
            area = parent(area) = parent(parent(area));
        return area;
    };
    for (int y = 0; y < m_map.height; ++y) {
        const uint64_t* const bits = open.data() + rowWords * static_cast<size_t>(y);
        // A stretch begins at an open cell after a blocked one, and ends at a blocked cell after an open one.
        const size_t first = m_runs.size();
        uint64_t carry = 0;  // the last cell of the word before
        size_t ended = first;
        for (size_t word = 0; word < rowWords; ++word) {
            const uint64_t before = bits[word] << 1 | carry;
            carry = bits[word] >> 63;
            const auto base = static_cast<uint16_t>(word * 64);
            for (uint64_t begins = bits[word] & ~before; begins != 0; begins &= begins - 1) {
                const auto number = static_cast<uint32_t>(m_runs.size() + 1);
                m_runs.push_back({static_cast<uint16_t>(base + std::countr_zero(begins)), 0, number});
            }
            for (uint64_t ends = ~bits[word] & before; ends != 0; ends &= ends - 1)
                m_runs[ended++].end = static_cast<uint16_t>(base + std::countr_zero(ends));
        }

        // Walks both rows together. A stretch above touches one below when it reaches from the cell left of its
        // first to the cell right of its last. Every join takes in the stretch below, so the area of each of the two
        // stretches at hand stays known from one join to the next.
        size_t up = y > 0 ? m_rows[static_cast<size_t>(y) - 1] : first;
        size_t down = first;
        const size_t upEnd = first, downEnd = m_runs.size();
        uint32_t upArea = kNoArea;
        auto downArea = static_cast<uint32_t>(down + 1);
        while (up < upEnd && down < downEnd) {
            const Run& above = m_runs[up];
            const Run& below = m_runs[down];
            if (above.x <= below.end && above.end >= below.x) {
                if (upArea == kNoArea)
                    upArea = root(static_cast<uint32_t>(up + 1));
                // A root is never after what points at it.
                const auto [low, high] = std::minmax(upArea, downArea);
                parent(high) = low;
                upArea = downArea = low;
            }
            // Whichever ends first touches nothing further on.
            if (below.end < above.end) {
                ++down;
                downArea = static_cast<uint32_t>(down + 1);
            } else {
                ++up;
                upArea = kNoArea;
            }
        }
        m_rows.push_back(static_cast<uint32_t>(m_runs.size()));
    }
    // One pass in order leaves every stretch with the number of its area's first.
    for (uint32_t number = 1; number <= m_runs.size(); ++number)
        parent(number) = parent(parent(number));
}

uint32_t PathFinder::AreaOf(TerrainPoint cell) const
{
    if (!m_map.Contains(cell.x, cell.y))
        return kNoArea;
    const auto first = m_runs.begin() + m_rows[static_cast<size_t>(cell.y)];
    const auto last = m_runs.begin() + m_rows[static_cast<size_t>(cell.y) + 1];
    const auto after = std::upper_bound(first, last, cell.x, [](int x, const Run& run) { return x < run.x; });
    return after != first && cell.x < std::prev(after)->end ? std::prev(after)->area : kNoArea;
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
            if (rank < bestRank && AreaOf({x, y}) == area) {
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
