// The player's health set through the run data service, as hits land during a level: the first
// change of a level queues the end-of-level snapshot write, every later one only stores the value and
// finds the write already queued. One iteration is a level of 1,000 changes followed by its end (the
// snapshot write); reported per change: the time and the heap allocations. The aim is none after the
// write is queued.
#include "bench/support/AllocationCounter.h"

#include "persistence/savedata/RunDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/skills/SkillManager.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kChangesPerLevel = 1000;

struct RunWorld {
    quarnis::GameLevelManager* levels = nullptr;
    quarnis::RunDataManager* runData = nullptr;

    RunWorld() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        levels = engine::SceneObject::Create("Levels")->AddComponent<quarnis::GameLevelManager>();
        levels->StartRoutine(levels->LoadingRoutine());
        engine::SceneObject::Create("Skills")->AddComponent<quarnis::SkillManager>();
        runData = engine::SceneObject::Create("RunData")->AddComponent<quarnis::RunDataManager>();
        quarnis::SaveData::CurrentRunData()->WriteDefaults();
    }
    ~RunWorld() { engine::World::Reset(); }
};

void BM_SetHealthInALevel(benchmark::State& state) {
    RunWorld world;
    long long afterQueued = 0;
    long long total = 0;
    for (auto _ : state) {
        bench::ResetAllocations();
        world.runData->SetPlayerHealth(600.0f);
        const long long beforeRest = bench::Allocations();
        for (int i = 1; i < kChangesPerLevel; ++i)
            world.runData->SetPlayerHealth(600.0f - static_cast<float>(i) * 0.5f);
        afterQueued += bench::Allocations() - beforeRest;
        world.levels->RunEndOfLevelActions();
        total += bench::Allocations();
    }
    const double changes = static_cast<double>(state.iterations()) * kChangesPerLevel;
    state.counters["time_per_change"] =
        benchmark::Counter(changes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_change_after_queued"] = static_cast<double>(afterQueued) / changes;
    state.counters["allocs_per_level_with_write"] =
        static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SetHealthInALevel);

} // namespace

BENCHMARK_MAIN();
