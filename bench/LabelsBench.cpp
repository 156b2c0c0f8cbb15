// Keeping the heads of a crowd apart, alone: a full screen of named roles, one to a cell, walking a pixel a frame.
#include "Classes/Actors/WorldLabel.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void SpreadHeads(benchmark::State& state)
{
    // Cells of 64 by 32 pixels; names with a bar over roles of one cell each, every other one with its hit points.
    constexpr int kColumns = 17;
    const auto count = static_cast<int>(state.range(0));
    std::vector<LabelBox> heads;
    for (int i = 0; i < count; ++i) {
        const float height = i % 2 == 0 ? 38 : 25;
        heads.push_back({static_cast<float>(i % kColumns * 64 + 32 - 35),
                         static_cast<float>(-(i / kColumns % kColumns) * 32 + 74), 70, height});
    }
    LabelSpreader spreader;
    int frame = 0;
    for (auto _ : state) {
        const float step = ++frame % 64 < 32 ? 1.0f : -1.0f;
        for (size_t i = 0; i < heads.size(); ++i) {
            heads[i].left += i % 3 == 0 ? step : 0;
            heads[i].bottom += i % 3 == 1 ? step : 0;
            spreader.Add(&heads[i]);
        }
        spreader.Spread(Clearing::Up, 120);
        benchmark::DoNotOptimize(heads.data());
    }
}
BENCHMARK(SpreadHeads)->Arg(250)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
