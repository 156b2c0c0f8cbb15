#include "tests/Classes/Support/TestClient.h"

#include <benchmark/benchmark.h>

namespace {

/// From the launch to the main scene's first frame, with the resources installed and the table caches written.
void WarmLaunch(benchmark::State& state)
{
    setenv("ALSOFT_DRIVERS", "null", true);
    TestClient client;
    for (auto _ : state) {
        state.PauseTiming();
        client.Quit();
        state.ResumeTiming();
        client.Restart();
    }
}
BENCHMARK(WarmLaunch)->Name("Launch/Warm")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
