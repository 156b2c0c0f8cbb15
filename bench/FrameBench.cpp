// One frame of a crowd that is all in view, named and walking, under the head-up display: the whole client's logic,
// visit and batches, but no rasterising.
#include "Classes/Windows/Social/ChatWindow.h"
#include "Platform/Engine/Counters.h"
#include "Platform/Engine/MainLoop.h"
#include "Platform/Engine/TextureCache.h"
#include "tests/Classes/Support/ActorStage.h"
#include "tests/Classes/Support/LongPlay.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <benchmark/benchmark.h>

#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

/// The cells around the local player that the screen shows.
constexpr int kColumns = 17;
constexpr int kRows = 17;
constexpr uint32_t kMonsterKinds = 4;
/// Above the GUIDs that the server gives out.
constexpr uint32_t kFirstNumber = 0x100000;

TerrainPoint HomeOf(int index)
{
    return {ActorStage::kSelfCell.x - kColumns / 2 + index % kColumns,
            ActorStage::kSelfCell.y - kRows / 2 + index / kColumns % kRows};
}

/// Every other one is a player.
std::vector<RDSmartPtr<RoleCL>> AddCrowd(int count)
{
    std::vector<RDSmartPtr<RoleCL>> crowd;
    for (int i = 0; i < count; ++i) {
        const auto number = kFirstNumber + static_cast<uint32_t>(i);
        if (i % 2 == 0)
            crowd.push_back(
                ActorStage::AddMonster(ActorStage::kMonsterId + number, 1 + number / 2 % kMonsterKinds, HomeOf(i)));
        else
            crowd.push_back(ActorStage::AddPlayer(
                ActorStage::PlayerRecord(ActorStage::kOtherId + number, "Player" + std::to_string(i), HomeOf(i))));
    }
    return crowd;
}

/// Each paces between its home and a neighbouring cell.
void KeepWalking(const std::vector<RDSmartPtr<RoleCL>>& crowd)
{
    int index = 0;
    for (const auto& role : crowd) {
        const TerrainPoint home = HomeOf(index);
        const TerrainPoint away{home.x + 1, home.y + index++ % 3 - 1};
        if (role->IsBusy())
            continue;
        const TerrainPoint next = role->GetServerPos() == home ? away : home;
        if (role->GetType() == kRolePlayer)
            static_cast<CPlayer&>(*role).OnMoveAckNtf(next.x, next.y, false, false);
        else
            static_cast<CMonster&>(*role).OnMoveAckNtf(next.x, next.y, false);
    }
}

void Frame(benchmark::State& state)
{
    using Words = std::vector<std::string>;
    TestClient client;
    client.EnterWorld();
    client.Server().RunCommand("clear_monsters", Words{"village"});
    client.Server().RunCommand("place", Words{"Hero", "village", std::to_string(ActorStage::kSelfCell.x),
                                              std::to_string(ActorStage::kSelfCell.y)});
    client.Wait(500);
    const auto crowd = AddCrowd(static_cast<int>(state.range(0)));
    const auto runFrame = [&] {
        KeepWalking(crowd);
        client.Step();
    };
    // Two steps there and back load every picture.
    for (int frame = 0; frame < 120; ++frame) {
        runFrame();
        Engine::TextureCache::Get().WaitForLoads();
    }
    client.Capture();
    Engine::MainLoop::Get().SetDrawing(Engine::MainLoop::Drawing::CollectOnly);
    const Engine::Counters before = Engine::GetCounters();
    for (auto _ : state)
        runFrame();
    // The work of a frame must grow in step with the crowd: what an actor costs shows per actor.
    const Engine::Counters& after = Engine::GetCounters();
    const double actors = static_cast<double>(state.range(0));
    state.counters["nodes/actor"] = static_cast<double>(after.nodesAlive) / actors;
    state.counters["quads/actor"] = after.quadsInFrame / actors;
    state.counters["layouts/frame"] = benchmark::Counter(static_cast<double>(after.textLayouts - before.textLayouts),
                                                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(Frame)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

/// Standing in the village with nothing about: the client's own work for a frame, and with the rasterising too.
void IdleFrame(benchmark::State& state)
{
    using Words = std::vector<std::string>;
    TestClient client;
    client.EnterWorld();
    client.Server().RunCommand("place", Words{"Hero", "village", std::to_string(ActorStage::kSelfCell.x),
                                              std::to_string(ActorStage::kSelfCell.y)});
    for (int frame = 0; frame < 120; ++frame) {
        client.Step();
        Engine::TextureCache::Get().WaitForLoads();
    }
    client.Capture();
    const bool rasterises = state.range(0) != 0;
    Engine::MainLoop::Get().SetDrawing(rasterises ? Engine::MainLoop::Drawing::Full
                                                  : Engine::MainLoop::Drawing::CollectOnly);
    // The rasteriser may work on threads of its own: the process's time counts them all.
    const std::clock_t before = std::clock();
    for (auto _ : state)
        client.Step();
    const double processSeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    state.counters["process_ms/frame"] = 1000 * processSeconds / static_cast<double>(state.iterations());
    state.SetLabel(rasterises ? "rasterised" : "own work");
}
BENCHMARK(IdleFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

namespace {

/// Apart, so that an instruction count can single out the frames: `--toggle-collect=*StepIdleFrame*`.
[[gnu::noinline]] void StepIdleFrame(TestClient& client)
{
    client.Step();
}

/// Lets the pictures in view load, then measures frames as IdleFrame does.
void MeasureIdleFrames(benchmark::State& state, TestClient& client, bool rasterises)
{
    for (int frame = 0; frame < 120; ++frame) {
        client.Step();
        Engine::TextureCache::Get().WaitForLoads();
    }
    client.Capture();
    Engine::MainLoop::Get().SetDrawing(rasterises ? Engine::MainLoop::Drawing::Full
                                                  : Engine::MainLoop::Drawing::CollectOnly);
    const Engine::Counters& counters = Engine::GetCounters();
    const int64_t rasterisedBefore = counters.framesRasterised;
    const int64_t inPartBefore = counters.framesRasterisedInPart;
    const std::clock_t before = std::clock();
    // Under `valgrind --tool=callgrind --instr-atstart=no`, only the measured frames are counted.
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state)
        StepIdleFrame(client);
    CALLGRIND_STOP_INSTRUMENTATION;
    const double frames = static_cast<double>(state.iterations());
    const double processSeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    state.counters["process_ms/frame"] = 1000 * processSeconds / frames;
    state.counters["rasterised"] = static_cast<double>(counters.framesRasterised - rasterisedBefore) / frames;
    state.counters["whole"] = static_cast<double>(counters.framesRasterised - rasterisedBefore -
                                                  (counters.framesRasterisedInPart - inPartBefore)) /
                              frames;
    state.counters["nodes"] = static_cast<double>(counters.nodesAlive);
    state.counters["quads"] = counters.quadsInFrame;
    state.SetLabel(rasterises ? "rasterised" : "own work");
}

}  // namespace

/// Alone in the square, after that many minutes of play: fights, chat, a stall in view, announcements. What an hour
/// of play leaves behind is what the frame costs above the fresh login's.
void SquareIdleFrame(benchmark::State& state)
{
    TestClient client;
    client.EnterWorld();
    LongPlay play(client);
    play.StandInSquare();
    if (const auto minutes = static_cast<int>(state.range(0)); minutes > 0) {
        play.Play(minutes);
        play.EndCompany();
        play.StandInSquare();
    }
    MeasureIdleFrames(state, client, state.range(1) != 0);
}
BENCHMARK(SquareIdleFrame)
    ->ArgNames({"minutes", "rasterised"})
    ->Args({0, 0})
    ->Args({10, 0})
    ->Args({60, 0})
    ->Args({0, 1})
    ->Args({60, 1})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

/// The same with the chat window open, whose history grows with the play to a few hundred lines.
void ChatIdleFrame(benchmark::State& state)
{
    TestClient client;
    client.EnterWorld();
    LongPlay play(client);
    play.Play(static_cast<int>(state.range(0)));
    play.EndCompany();
    play.StandInSquare();
    if (ChatWindow* chat = ChatWindow::Find())
        chat->SetVisibleM(true);
    else
        state.SkipWithError("no chat window");
    MeasureIdleFrames(state, client, state.range(1) != 0);
}
BENCHMARK(ChatIdleFrame)
    ->ArgNames({"minutes", "rasterised"})
    ->ArgsProduct({{1, 20}, {0, 1}})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

/// Standing in the village with nothing open, still or while a world notice crosses the banner at the top: a strip
/// that scrolls is drawn as that strip, not as the whole screen.
void NoticeFrame(benchmark::State& state)
{
    using Words = std::vector<std::string>;
    TestClient client;
    client.EnterWorld();
    client.Server().RunCommand("notices", Words{"off"});
    client.Server().RunCommand("place", Words{"Hero", "village", std::to_string(ActorStage::kSelfCell.x),
                                              std::to_string(ActorStage::kSelfCell.y)});
    if (state.range(0) != 0)
        client.Server().RunCommand(
            "notice",
            Words{"Mira's potions keep you on your feet in Mistwood: stock up before you leave the square.", "9"});
    MeasureIdleFrames(state, client, true);
    state.SetLabel(state.range(0) != 0 ? "notice crossing" : "still");
}
BENCHMARK(NoticeFrame)
    ->ArgName("notice")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

/// Standing in the square among that many other players, each standing still: what a role in view costs a frame.
void RolesInView(benchmark::State& state)
{
    TestClient client;
    client.EnterWorld();
    LongPlay(client).StandInSquare();
    const TerrainPoint self = GameSence::GetInstance()->GetSelfRole()->GetCurPosition();
    std::vector<RDSmartPtr<CPlayer>> crowd;
    for (int i = 0; i < state.range(0); ++i) {
        const TerrainPoint cell{self.x - kColumns / 2 + i % kColumns, self.y - 3 + i / kColumns * 2};
        crowd.push_back(ActorStage::AddPlayer(ActorStage::PlayerRecord(
            ActorStage::kOtherId + kFirstNumber + static_cast<uint64_t>(i), "Player" + std::to_string(i), cell)));
    }
    MeasureIdleFrames(state, client, state.range(1) != 0);
}
BENCHMARK(RolesInView)
    ->ArgNames({"roles", "rasterised"})
    ->ArgsProduct({{0, 1, 10, 50}, {0, 1}})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
