// The preferences store: reading and changing an entry in memory, and a save of fifty entries.

#include "bench/support/AllocationCounter.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Times the preferences store against known contents: one int read, one int overwritten and a
// whole save. Each benchmark first builds a DataFolder, which points the store at a temporary
// directory named after the process id and puts in 50 ints and one string. The timed loop then
// runs, the world is reset, and the directory is deleted last, when the folder leaves scope.
class DataFolder {
public:
    DataFolder() : _path(std::filesystem::temp_directory_path() / ("prefs-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_path);
        engine::Application::SetPersistentDataPath(_path.string());
        for (int i = 0; i < 50; ++i) engine::Prefs::SetInt("Quarnis_Setting_" + std::to_string(i), i);
        engine::Prefs::SetString("Quarnis_Name", "a player name of some length");
    }
    ~DataFolder() {
        // With an error code, a failed removal is not thrown out of the destructor, which would
        // end the program.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }

private:
    std::filesystem::path _path;
};

void BM_PrefsGetInt(benchmark::State& state) {
    DataFolder folder;
    // Read once the folder is filled, so the setup's allocations stay out of the figure.
    const long long before = bench::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetInt("Quarnis_Setting_25"));
    state.counters["allocations/get"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    engine::World::Reset();
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsSetInt(benchmark::State& state) {
    DataFolder folder;
    // The entry starts at 25 and then takes 1, 2, 3 and so on, so each write changes the stored
    // value.
    int value = 0;
    const long long before = bench::Allocations();
    for (auto _ : state) engine::Prefs::SetInt("Quarnis_Setting_25", ++value);
    state.counters["allocations/set"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    engine::World::Reset();
}
BENCHMARK(BM_PrefsSetInt);

// Written to a temporary file of its own, forced to the disk and renamed over the file.
void BM_PrefsSaveFiftyEntries(benchmark::State& state) {
    DataFolder folder;
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::Save());
    engine::World::Reset();
}
BENCHMARK(BM_PrefsSaveFiftyEntries)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
