// The timer service's periodic check with 1,000 running timers of which none is due (time and heap
// allocations per check), and starting a timer on a 200-timer store, which saves the store at once.

#include "bench/support/AllocationCounter.h"

#include "economy/timers/LocalTimerManager.h"

#include "core/services/DefaultGame.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Sets up the services a timer store needs in a private folder and undoes it on destruction. Data
// path, device id file and clock are in place before the components are added, so these start with
// the benchmark's data and time.
struct TimerWorld {
    std::filesystem::path folder;
    quarnis::LocalTimerManager* service = nullptr;

    explicit TimerWorld(int timers) {
        // The process id and timer count keep concurrent runs and different sizes apart: process
        // 4321 with 1000 timers gets quarnis-timer-bench-4321-1000.
        folder = std::filesystem::temp_directory_path() /
                 ("quarnis-timer-bench-" + std::to_string(::getpid()) + "-" + std::to_string(timers));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::World::Reset();
        engine::Application::SetPersistentDataPath(folder.string());
        std::ofstream(folder / "device-id") << "benchdevice0001\n";
        // Nothing in this benchmark moves the manual clock on, so timers do not come closer to
        // their end however long the loop runs.
        base::runtime::DateTime::SetClock(std::make_shared<base::runtime::ManualClock>(
            base::runtime::DateTime(2026, 3, 2, 7, 0, 0, base::runtime::DateTimeKind::Utc)));
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        service = engine::SceneObject::Create("Timers")->AddComponent<quarnis::LocalTimerManager>();
        for (int i = 0; i < timers; ++i) {
            // With 1000 timers the durations run from 3600 to 4599 s, all well ahead of the fixed
            // clock.
            service->CreateTimer("timer_" + std::to_string(i), 3600.0f + static_cast<float>(i), "param");
        }
    }
    // The world goes first, while the data path and clock it was built with are still set. The
    // folder is removed last.
    ~TimerWorld() {
        engine::World::Reset();
        base::runtime::DateTime::ResetClock();
        engine::Application::SetPersistentDataPath("");
        // The overload taking an error code reports a failed removal through it. The throwing form
        // could end the program, since destructors are noexcept by default.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

// Call it after the timed loop, when the iteration count is final: 3000 allocations over 1000
// iterations give 3.
void CountAllocations(benchmark::State& state, long long allocations, const char* name) {
    state.counters[name] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void PeriodicCheck(benchmark::State& state) {
    // The library may call this function several times per argument while it settles on an
    // iteration count, and every call builds a new world outside the timed loop.
    TimerWorld world(static_cast<int>(state.range(0)));
    bench::ResetAllocations();
    for (auto _ : state) world.service->RefreshAll();
    CountAllocations(state, bench::Allocations(), "allocs/check");
}
BENCHMARK(PeriodicCheck)->Name("Timers/PeriodicCheckNoneDue")->Arg(10)->Arg(1000)->Unit(benchmark::kNanosecond);

void CreateWithSave(benchmark::State& state) {
    TimerWorld world(200);
    // The id lies within timer_0 to timer_199, which the constructor has just created.
    const std::string id = "timer_100"; // a restart: the store keeps its 200 timers
    bench::ResetAllocations();
    for (auto _ : state) benchmark::DoNotOptimize(world.service->CreateTimer(id, 1800.0f, "param"));
    CountAllocations(state, bench::Allocations(), "allocs/create");
}
BENCHMARK(CreateWithSave)->Name("Timers/CreateTimerSaving200")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
