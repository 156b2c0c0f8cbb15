// Finds ways between the cells of one map, in steps of the eight directions.
#pragma once

#include "Classes/World/TerrainPoint.h"
#include "GameData/Maps/MapData.h"

#include <functional>
#include <optional>

struct PathOptions {
    /// The way ends this many steps from the goal, which may then be a blocked cell.
    int reach = 0;
    /// Cells that somebody stands on. The way goes round them where it can, and through them where it cannot.
    std::function<bool(TerrainPoint)> isTaken = nullptr;
};

/// Knows beforehand which cells are connected, so a hopeless search costs nothing.
class PathFinder {
public:
    /// The map must outlive the finder.
    explicit PathFinder(const MapData& map);

    /// The cells after `from`, which is an empty list when it is there already; nothing when no way leads there.
    std::optional<std::vector<TerrainPoint>> Find(TerrainPoint from, TerrainPoint to, const PathOptions& options = {});
    /// The cell nearest to `to`, at most `radius` steps from it, to which a way leads.
    std::optional<TerrainPoint> FindNearestReachable(TerrainPoint from, TerrainPoint to, int radius) const;

private:
    struct Visit {
        uint32_t cost = 0;
        uint16_t search = 0;  ///< the other fields are stale unless this is the current search
        uint8_t arrivalDir = 0;
        bool closed = false;
    };
    struct Candidate {
        uint32_t estimate;
        uint16_t x, y;

        bool operator<(const Candidate& other) const { return estimate > other.estimate; }
    };
    /// Open cells side by side in one row.
    struct Run {
        uint16_t x, end;  ///< columns, the end excluded
        uint32_t area;
    };
    static constexpr uint32_t kNoArea = 0;

    void LabelAreas();
    uint32_t AreaOf(TerrainPoint cell) const;
    uint32_t AreaEnteredFrom(TerrainPoint cell) const;
    Visit& VisitOf(TerrainPoint cell) { return m_visits[m_map.IndexOf(cell.x, cell.y)]; }
    void BeginSearch(TerrainPoint from);
    void Expand(TerrainPoint cell, TerrainPoint goal, const PathOptions& options);
    std::vector<TerrainPoint> TraceBack(TerrainPoint from, TerrainPoint end);

    const MapData& m_map;
    std::vector<Run> m_runs;        ///< row by row and left to right; connected open cells share an area number
    std::vector<uint32_t> m_rows;   ///< where each row's stretches begin in m_runs, and where the last row's end
    std::vector<Visit> m_visits;    ///< made by the first search
    std::vector<Candidate> m_open;  ///< a heap
    uint16_t m_search = 0;
};
