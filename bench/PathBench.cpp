// Path search on a 1000 x 1000 map with a quarter of its cells blocked. Each must take less than a frame of 17 ms.
#include "Classes/World/GameUtilty.h"
#include "Classes/World/PathFinder.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kSide = 1000;
constexpr TerrainPoint kStart{5, 5};
/// Off the diagonal, where many ways are equally short.
constexpr TerrainPoint kGoal{990, 620};

MapData RandomMap(bool goalWalledIn)
{
    MapData map;
    map.width = map.height = kSide;
    map.blocked.resize(map.CellCount());
    std::mt19937 random;
    std::ranges::generate(map.blocked, [&] { return random() % 4 == 0; });
    for (const TerrainPoint step : GameUtilty::kDirSteps)
        map.blocked[map.IndexOf(kGoal.x + step.x, kGoal.y + step.y)] = goalWalledIn;
    map.blocked[map.IndexOf(kGoal.x, kGoal.y)] = false;
    return map;
}

void SearchAcross(benchmark::State& state)
{
    const MapData map = RandomMap(false);
    PathFinder finder(map);
    for (auto _ : state) {
        if (!finder.Find(kStart, kGoal))
            return state.SkipWithError("the search found no way");
    }
}

/// The finder knows a walled-in goal is hopeless from the areas that it labels when the map loads, so that labelling
/// is part of what the answer costs: this is the first search on a fresh map.
void SearchWalledIn(benchmark::State& state)
{
    const MapData map = RandomMap(true);
    for (auto _ : state) {
        PathFinder finder(map);
        if (finder.Find(kStart, kGoal))
            return state.SkipWithError("the search went through a wall");
    }
}

BENCHMARK(SearchAcross)->Name("Path/Far")->Unit(benchmark::kMillisecond);
BENCHMARK(SearchWalledIn)->Name("Path/Unreachable")->Unit(benchmark::kMillisecond);

}  // namespace
