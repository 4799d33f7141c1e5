// The currency service in steady play: AddCurrency through ICurrencyManager on a store of 23 pockets,
// marked for the end of the frame (time and heap allocations per change), and apart the end-of-frame
// write of that store on the main thread: the bytes to write (serialize, encrypt, Base64) and the whole
// save with its durable file write.

#include "bench/support/AllocationCounter.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ICurrencyManager.h"

#include "persistence/storage/AJsonFileStorage.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/DefaultGame.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps one loaded currency service for three benchmarks, together with its data folder and its 23
// definitions. TheWorld() builds it on first use, outside the timed loops, and the benchmarks then
// share its pockets and its store. The first goes through the service interface and only marks the
// change for later; the other two take the store itself and turn it into bytes or save it. The
// destructor resets the engine world before it deletes the folder, so the world's objects are gone
// before their files.
struct World {
    std::filesystem::path folder;
    quarnis::CurrencyManager* service = nullptr;
    std::vector<std::shared_ptr<quarnis::ABaseCurrencyDefinition>> currencies;

    World() {
        // The process id in the name keeps two processes running at the same time from sharing a
        // folder.
        folder = std::filesystem::temp_directory_path() / ("quarnis-currency-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        std::ofstream(folder / "device-id") << "benchdevice0001\n";
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        for (int i = 0; i < 23; ++i) {
            auto currency = engine::Asset::CreateInstance<quarnis::CurrencyDefinitionInt>();
            currency->SetUniqueID("Currency" + std::to_string(i));
            // The initial amounts run from 0 to 22,000, so the stored numbers differ in length;
            // index 11, used below, gets 11,000.
            currency->InitialAmount = 1000 * i;
            currencies.push_back(currency);
        }
        service = engine::SceneObject::Create("Currencies")->AddComponent<quarnis::CurrencyManager>();
        service->CurrencyDefinitions = currencies;
        // No driver steps frames here, so loading has to finish within this call; the first
        // benchmark checks Initialized() for that.
        service->StartRoutine(service->LoadingRoutine());
    }
    ~World() {
        engine::World::Reset();
        std::error_code error;
        // With an error code, a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(folder, error);
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_AddCurrencyMarkedForTheEndOfTheFrame(benchmark::State& state) {
    World& world = TheWorld();
    quarnis::ICurrencyManager& currencies = *world.service;
    const std::shared_ptr<quarnis::ABaseCurrencyDefinition>& gold = world.currencies[11];
    // Adding 1 and then -1 in turn keeps the balance within one of its start, however many
    // iterations run.
    int sign = 1;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        // No frame is stepped in this loop, so the end of the frame does not come and the deferred
        // write stays out of the time.
        benchmark::DoNotOptimize(currencies.AddCurrency<int>(gold, sign, quarnis::DirtyFlag::OnEndOfFrame));
        sign = -sign;
    }
    const long long allocations = bench::Allocations() - before;
    state.counters["allocs/change"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (!world.service->Initialized()) state.SkipWithError("the service did not load");
}
BENCHMARK(BM_AddCurrencyMarkedForTheEndOfTheFrame);

void BM_StoreBytesToWrite(benchmark::State& state) {
    quarnis::AJsonFileStorage& store = *TheWorld().service->GetCurrencyDataStorage();
    for (auto _ : state) benchmark::DoNotOptimize(store.ExternalSaveData());
}
BENCHMARK(BM_StoreBytesToWrite)->Unit(benchmark::kMicrosecond);

void BM_StoreSave(benchmark::State& state) {
    quarnis::AJsonFileStorage& store = *TheWorld().service->GetCurrencyDataStorage();
    for (auto _ : state) benchmark::DoNotOptimize(store.Save());
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
