/*
 * Checks how cells, directions and regions are reckoned, how PathFinder finds ways and connected
 * areas, and how AutoFindPathObject plans a journey over several maps. Small maps are drawn as
 * text; larger ones come from seeded random numbers and are flooded cell by cell, which gives an
 * answer to hold the finder against. The last test asks the same question of reachability for
 * cells that the starter tables name. The tables are reached through shared instances, so the
 * tests that use them make their StarterTables object first.
 */
#include "Classes/World/AutoFindPathObject.h"
#include "Classes/World/GameUtilty.h"
#include "Classes/World/PathFinder.h"
#include "Classes/World/RegionRect.h"
#include "GameData/Maps/TerrainDataServer.h"
#include "GameData/Tables/JumpConfig.h"
#include "GameData/Tables/MonsInfoConfig.h"
#include "GameData/Tables/NpcGenConfig.h"
#include "GameData/Tables/RegionConfig.h"
#include "tests/GameData/Support/TableFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>

namespace {

// A '#' is a blocked cell, anything else an open one. The first row gives the width, so there must
// be at least one row, and all must be equally long or cells shift against their coordinates.
MapData DrawMap(const std::vector<std::string_view>& rows)
{
    MapData map;
    map.width = static_cast<int>(rows[0].size());
    map.height = static_cast<int>(rows.size());
    for (const std::string_view row : rows) {
        for (const char cell : row)
            map.blocked.push_back(cell == '#');
    }
    return map;
}

TEST(Grid, DirectionFollowsTheSlope)
{
    for (int dir = 0; dir < GameUtilty::kDirCount; ++dir)
        EXPECT_EQ(GameUtilty::GetAttackDir({}, GameUtilty::kDirSteps[dir]), dir);
    // The bounds lie halfway between two directions, at a slope of tan 22.5 degrees, about
    // 0.41421: 414 in 1000 is still direction 2, 415 is 3. Likewise 2414 is still diagonal and
    // 2415 turns to 0. No movement gives -1.
    const std::pair<TerrainPoint, int> cases[] = {
        {{0, 0}, -1}, {{1000, 414}, 2}, {{1000, 415}, 3}, {{-1000, -2414}, 7}, {{-1000, -2415}, 0}};
    for (const auto& [to, dir] : cases)
        EXPECT_EQ(GameUtilty::GetAttackDir({}, to), dir) << to.x << "," << to.y;
    // A point left of the map belongs to column -1, so the division has to round down; rounding
    // towards zero would give column 0.
    EXPECT_EQ(GameUtilty::GetCellAt({-1, 32}), (TerrainPoint{-1, 1}));
}

TEST(Grid, ARegionIsARectangleWithItsEdgesOrARhombus)
{
    const RegionRect square{RDRect::FromSize(10, 10, 4, 4)};
    EXPECT_TRUE(square.Contains({14, 14}));
    EXPECT_FALSE(square.Contains({15, 14}));

    // The centre is (10, 14) and the tips lie 4 away from it. For (13, 12) the distances add up to
    // 3 + 2 = 5, more than 4, so it is outside although the bounding box holds it.
    const RegionRect rhombus{RDRect::FromSize(10, 10, 0, 0), 18, 10};
    for (const TerrainPoint tip : {TerrainPoint{10, 10}, {10, 18}, {6, 14}, {14, 14}})
        EXPECT_TRUE(rhombus.Contains(tip));
    EXPECT_FALSE(rhombus.Contains({13, 12}));
}

TEST(PathFinder, FindsTheWayOrKnowsThereIsNone)
{
    const MapData map = DrawMap({
        "..#.....",
        "..#..###",
        "..#..#..",
        ".....#..",
    });
    // Steps of -1 mean no path, 0 an empty one because the start is the goal. The six steps to (4,
    // 0) are (1,1), (1,2), (2,3), (3,2), (4,1), (4,0), so a diagonal step may pass the corner of a
    // blocked cell. With a reach of 2, the way to (6, 3) ends at (4, 3), before the wall. Adding
    // the reach to INT32_MAX in plain int would overflow.
    const struct {
        TerrainPoint from, to;
        int reach, steps;
    } cases[] = {
        {{0, 0}, {4, 0}, 0, 6},  {{0, 0}, {0, 0}, 0, 0},   {{0, 0}, {7, 3}, 0, -1},
        {{0, 0}, {2, 0}, 0, -1}, {{0, 0}, {2, 0}, 1, 1},   {{2, 1}, {4, 1}, 0, 2},  // off a blocked cell
        {{0, 3}, {6, 3}, 2, 4},  {{-1, 0}, {0, 0}, 0, -1}, {{0, 0}, {INT32_MAX, 0}, 3, -1},
    };
    PathFinder finder(map);
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto path = finder.Find(c.from, c.to, {.reach = c.reach});
        ASSERT_EQ(path ? static_cast<int>(path->size()) : -1, c.steps);
        TerrainPoint here = c.from;
        for (const TerrainPoint cell : path.value_or(std::vector<TerrainPoint>())) {
            EXPECT_EQ(GameUtilty::GetGridDis(std::exchange(here, cell), cell), 1);
            EXPECT_FALSE(map.IsBlocked(cell.x, cell.y));
        }
    }
    // (6, 3) is open but walled off. (4, 1), (4, 2) and (4, 3) are all two steps away, and the one
    // straight beside it must win.
    EXPECT_EQ(finder.FindNearestReachable({0, 0}, {6, 3}, 5), (TerrainPoint{4, 3}));
}

TEST(PathFinder, KnowsWhichCellsAreConnectedOnARandomMap)
{
    // Areas that meet only far below, or only at a corner, must still be one.
    MapData map;
    map.width = 61;
    map.height = 47;
    std::mt19937 random(7);
    std::ranges::generate_n(std::back_inserter(map.blocked), map.CellCount(), [&] { return random() % 5 < 2; });
    std::vector<bool> reached(map.CellCount());
    std::vector<TerrainPoint> pending{{0, 0}};
    // The flood starts here, so the cell is opened whatever was drawn for it, and before the
    // finder gets the map.
    map.blocked[0] = false;
    reached[0] = true;
    while (!pending.empty()) {
        const TerrainPoint cell = pending.back();
        pending.pop_back();
        for (const TerrainPoint step : GameUtilty::kDirSteps) {
            const TerrainPoint next = cell + step;
            // IsBlocked must be asked first: neighbours off the map have to be turned away before
            // they become an index.
            if (!map.IsBlocked(next.x, next.y) && !reached[map.IndexOf(next.x, next.y)]) {
                reached[map.IndexOf(next.x, next.y)] = true;
                pending.push_back(next);
            }
        }
    }
    PathFinder finder(map);
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            if (map.IsBlocked(x, y))
                continue;
            ASSERT_EQ(finder.Find({0, 0}, {x, y}).has_value(), reached[map.IndexOf(x, y)]) << x << "," << y;
        }
    }
}

TEST(PathFinder, KnowsTheAreasOfRowsLongerThanAWord)
{
    // Stretches that cross from one word of 64 cells to the next, or reach the row's end, and blocked cells between.
    const struct {
        int width, height;
        unsigned blockedInTen;
    } shapes[] = {{64, 9, 3}, {65, 7, 1}, {128, 6, 5}, {130, 4, 0}, {200, 5, 2}};
    std::mt19937 random(11);
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.width);
        MapData map;
        map.width = shape.width;
        map.height = shape.height;
        std::ranges::generate_n(std::back_inserter(map.blocked), map.CellCount(),
                                [&] { return random() % 10 < shape.blockedInTen; });
        // Each open cell's area by flooding, and the first cell of each area.
        std::vector<int> areas(map.CellCount(), -1);
        std::vector<TerrainPoint> firsts;
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x) {
                if (map.IsBlocked(x, y) || areas[map.IndexOf(x, y)] >= 0)
                    continue;
                std::vector<TerrainPoint> pending{{x, y}};
                areas[map.IndexOf(x, y)] = static_cast<int>(firsts.size());
                firsts.push_back({x, y});
                while (!pending.empty()) {
                    const TerrainPoint cell = pending.back();
                    pending.pop_back();
                    for (const TerrainPoint step : GameUtilty::kDirSteps) {
                        const TerrainPoint next = cell + step;
                        if (!map.IsBlocked(next.x, next.y) && areas[map.IndexOf(next.x, next.y)] < 0) {
                            areas[map.IndexOf(next.x, next.y)] = areas[map.IndexOf(x, y)];
                            pending.push_back(next);
                        }
                    }
                }
            }
        }
        const PathFinder finder(map);
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x) {
                for (size_t area = 0; area < firsts.size(); ++area) {
                    // A blocked cell keeps -1, which matches no area, so with a reach of 0 it must
                    // be unreachable from every first cell.
                    ASSERT_EQ(finder.FindNearestReachable(firsts[area], {x, y}, 0).has_value(),
                              areas[map.IndexOf(x, y)] == static_cast<int>(area))
                        << x << "," << y << " from " << firsts[area].x << "," << firsts[area].y;
                }
            }
        }
    }
}

TEST(PathFinder, GoesRoundTakenCellsUnlessTheyCloseTheWay)
{
    const MapData map = DrawMap({"...", "..."});
    PathFinder finder(map);
    const auto one = [](TerrainPoint cell) { return cell == TerrainPoint{1, 0}; };
    EXPECT_EQ(finder.Find({0, 0}, {2, 0}, {.isTaken = one}), (std::vector<TerrainPoint>{{1, 1}, {2, 0}}));
    // With the whole middle column taken there is no way round, and a path through the taken cells
    // is still given.
    EXPECT_TRUE(finder.Find({0, 0}, {2, 0}, {.isTaken = [](TerrainPoint cell) { return cell.x == 1; }}));
}

TEST(Journey, TakesTheFewestJumpsAndPlansAnewWhereItLands)
{
    using Place = AutoFindPathObject::Place;
    StarterTables tables;
    DATA::Jump toCave{};
    std::strcpy(toCave.fromMap, "forest");
    std::strcpy(toCave.toMap, "cave");
    toCave.fromLeft = 70;
    toCave.fromTop = 5;
    DATA::JumpConfig::sm_poInstance->FillMapping(toCave);
    AutoFindPathObject& journey = *AutoFindPathObject::GetInstance();

    EXPECT_FALSE(journey.Find("cave", "village"));
    ASSERT_TRUE(journey.Find("village", "cave"));
    // The route is kept from the last jump to the first: the jump out of village, where the
    // journey starts, stands at the end.
    EXPECT_EQ(journey.GetRoute(), (std::vector<Place>{{"forest", 70, 5}, {"village", 96, 50}}));
    journey.SetTargetPlace("cave", 9, 1, 2);
    EXPECT_EQ(journey.ContinueFrom("forest"), (Place{"forest", 70, 5}));
    // Back in village before the goal is reached, the journey leads to that map's jump again
    // instead of failing.
    EXPECT_EQ(journey.ContinueFrom("village"), (Place{"village", 96, 50}));
    // Place holds the 9 last, while SetTargetPlace takes it before the coordinates. Arriving on
    // the target map ends the journey, so the next call gives nothing.
    EXPECT_EQ(journey.ContinueFrom("cave"), (Place{"cave", 1, 2, 9}));
    EXPECT_FALSE(journey.ContinueFrom("forest"));
}

TEST(StarterMaps, EveryCellThatTheTablesNameCanBeReached)
{
    StarterTables tables;
    std::map<std::string, std::vector<RDRect>> named;
    for (const DATA::Jump* jump : DATA::JumpConfig::sm_poInstance->records) {
        named[jump->fromMap].push_back(
            RDRect::FromSize(jump->fromLeft, jump->fromTop, jump->fromWidth, jump->fromHeight));
        named[jump->toMap].push_back(RDRect::FromSize(jump->toLeft, jump->toTop, jump->toWidth, jump->toHeight));
    }
    for (const DATA::NpcGen* npc : DATA::NpcGenConfig::sm_poInstance->records)
        named[npc->mapName].push_back(RDRect::FromSize(npc->x, npc->y, 1, 1));
    // Seven by seven cells with the home in the middle: a home at x 50 gives 47 to 53.
    for (const DATA::MonsInfo* home : DATA::MonsInfoConfig::sm_poInstance->records)
        named[home->mapName].push_back(RDRect::FromSize(home->x - 3, home->y - 3, 7, 7));
    for (const auto* rows :
         {&DATA::SafeRegionConfig::sm_poInstance->records, &DATA::AthleticsRegionConfig::sm_poInstance->records,
          &DATA::RedNameRegionConfig::sm_poInstance->records}) {
        for (const DATA::RegionCommon* row : *rows)
            named[row->keyName].push_back(RegionRect::FromRow(*row).rect);
    }

    TerrainDataServer files;
    ASSERT_TRUE(files.AddArchive(ContentDir() + "/map.zip"));
    EXPECT_EQ(files.ReadMapBaseInfo("village"), (MapBaseInfo{100, 100}));
    for (const auto& [key, areas] : named) {
        const auto map = files.Read(key);
        ASSERT_TRUE(map) << key;
        // All cells of a map are asked for from one start, the top left corner of its first area,
        // so they must all be connected to it.
        const PathFinder finder(*map);
        for (const RDRect& area : areas) {
            // The bottom and right edges are left out here, so an area of no width or height adds
            // no cell.
            for (int y = area.top; y < area.bottom; ++y) {
                for (int x = area.left; x < area.right; ++x)
                    EXPECT_TRUE(finder.FindNearestReachable({areas[0].left, areas[0].top}, {x, y}, 0))
                        << key << " " << x << "," << y;
            }
        }
    }
}

}  // namespace
