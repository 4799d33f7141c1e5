// Resources: a load of a cached asset, by its own path and by another spelling of it; a collection of
// unused assets when everything is held; a chain of references loaded and freed.

#include "bench/support/AllocationCounter.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

class Level : public engine::Asset {
public:
    int number = 0;
    std::shared_ptr<Level> next;
    template <class V>
    void Fields(V& v) {
        v("number", number);
        v("next", next);
    }
};
ENGINE_REGISTER_TYPE(Level, "Bench.Level", "Bench", engine::Asset);

// A folder of asset files for one run of the program, removed at its end.
class Folder {
public:
    Folder() : _root(std::filesystem::temp_directory_path() / ("asset-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_root);
        engine::Resources::SetAssetsRoot(_root);
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(_root, error);
    }
    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = _root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    std::filesystem::path _root;
};

Folder& Files() {
    static Folder folder;
    return folder;
}

std::string Link(int i) { return "LevelChains/Cave_" + std::to_string(i); }

void WriteChain(int links) {
    for (int i = 0; i < links; ++i) {
        std::string text = R"({"$type": "Level", "number": )" + std::to_string(i);
        if (i + 1 < links) text += R"(, "next": ")" + Link(i + 1) + "\"";
        Files().Write(Link(i), text + "}");
    }
}

void TimeCachedLoads(benchmark::State& state, const std::string& path) {
    engine::World::Reset();
    WriteChain(1);
    const std::shared_ptr<engine::Asset> held = engine::Resources::Load(Link(0));
    const long long before = bench::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Resources::Load(path));
    state.counters["allocations/load"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    engine::World::Reset();
}

void BM_LoadCachedByItsPath(benchmark::State& state) { TimeCachedLoads(state, Link(0)); }
BENCHMARK(BM_LoadCachedByItsPath);

void BM_LoadCachedByAnotherSpelling(benchmark::State& state) { TimeCachedLoads(state, "./LevelChains//Cave_0"); }
BENCHMARK(BM_LoadCachedByAnotherSpelling);

// Every asset of a chain is held through its head: the collection walks them all and frees none.
void BM_UnloadUnusedAssetsWhenAllAreHeld(benchmark::State& state) {
    engine::World::Reset();
    const int links = static_cast<int>(state.range(0));
    WriteChain(links);
    const std::shared_ptr<engine::Asset> head = engine::Resources::Load(Link(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Resources::UnloadUnusedAssets());
    state.counters["assets"] = links;
    engine::World::Reset();
}
BENCHMARK(BM_UnloadUnusedAssetsWhenAllAreHeld)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Reading the files, making and waking every link, then freeing the chain.
void BM_LoadAndFreeAChain(benchmark::State& state) {
    engine::World::Reset();
    const int links = static_cast<int>(state.range(0));
    WriteChain(links);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Resources::Load(Link(0)));
        engine::Resources::UnloadUnusedAssets();
    }
    state.counters["us_per_link"] = benchmark::Counter(static_cast<double>(state.iterations()) * links,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}
BENCHMARK(BM_LoadAndFreeAChain)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
