// Loading 10,000 items, each with every attribute, from XML and from the cache.

#include "GameData/Tables/ItemConfig.h"
#include "GameData/Tables/LoadXMLData.h"
#include "Platform/Engine/Log.h"
#include "tests/GameData/Support/TableFiles.h"

#include <benchmark/benchmark.h>

namespace {

using DATA::ItemConfig;

constexpr uint32_t kItemCount = 10'000;

std::string WriteItems(const TableFolder& folder)
{
    Engine::SetLogEcho(Engine::LogLevel::Warning);
    const TableLayout layout = TableLayout::Of("item");
    std::string rows;
    // The ids are all different, which the count in Refusal relies on: rows sharing an id would
    // leave fewer than 10,000 entries in byId.
    for (uint32_t id = 1; id <= kItemCount; ++id)
        rows += layout.MakeRow(id).xml;
    return folder.WriteTable("item", rows);
}

/// Why `load` did not give every item: empty when it did. A refusal is reported, never left to end the run.
std::string Refusal(const std::function<bool()>& load)
{
    try {
        if (!load())
            return "the items were not loaded";
    } catch (const std::exception& error) {
        return std::string("the items were refused: ") + error.what();
    }
    // The count is read from the shared instance, so `load` must have filled that one and not a
    // table of its own.
    const size_t loaded = ItemConfig::sm_poInstance->byId.size();
    return loaded == kItemCount ? "" : "only " + std::to_string(loaded) + " items were loaded";
}

void Measure(benchmark::State& state, const std::function<bool()>& load)
{
    for (auto _ : state) {
        if (const std::string refusal = Refusal(load); !refusal.empty()) {
            state.SkipWithError(refusal.c_str());
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
    // The tables are shared by the whole process; dropping them here keeps them from staying in
    // memory during the next benchmark.
    ItemConfig::DestoryInstance();
}

void FromXml(benchmark::State& state)
{
    const TableFolder folder;
    const std::string path = WriteItems(folder);
    Measure(state, [&] { return ItemConfig::RecreateInstance().Load(path); });
}

void FromCache(benchmark::State& state)
{
    const TableFolder folder;
    WriteItems(folder);
    const LoadXMLData<ItemConfig> loader(folder.Path("res/DB/"));
    // The folder is new, so this untimed load from XML must come first: the timed loads read the
    // cache that it leaves. If it fails, the benchmark ends before its loop starts.
    if (const std::string refusal = Refusal([&] { return loader.LoadDataFromXML(false); }); !refusal.empty()) {
        state.SkipWithError(refusal.c_str());
        return;
    }
    Measure(state, [&] { return loader.LoadDataFromCache(); });
}

BENCHMARK(FromXml)->Name("Tables/Xml")->Unit(benchmark::kMillisecond);
BENCHMARK(FromCache)->Name("Tables/Cache")->Unit(benchmark::kMillisecond);

}  // namespace
