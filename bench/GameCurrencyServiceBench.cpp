// The game's currency service at start-up: from a store of 23 saved pockets (one of them a regenerating
// pocket), the read, the decryption, the global wallet and the claimer set-up of one start, then the
// service torn down again. Apart, one check of the regeneration loop over the service's pockets (time
// and heap allocations per check).

#include "bench/support/AllocationCounter.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencyDefinitionRegenInt.h"
#include "economy/currencies/QuarnisCurrencyManager.h"
#include "economy/rewards/IRewardClaimerFactory.h"
#include "economy/timers/LocalTimerManager.h"
#include "equipment/items/RewardClaimerFactory.h"

#include "persistence/storage/DirtyFlag.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/Application.h"
#include "engine/core/Object.h"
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

// Holds the saved store's folder and the currency definitions that every start shares, so each
// measured start reads the same pockets.
struct World {
    std::filesystem::path folder;
    std::vector<std::shared_ptr<quarnis::ABaseCurrencyDefinition>> currencies;
    quarnis::QuarnisCurrencyManager* running = nullptr;

    World() {
        // The process id keeps runs going on at the same time out of each other's store.
        folder = std::filesystem::temp_directory_path() / ("quarnis-game-currency-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before any service is created.
        std::ofstream(folder / "device-id") << "benchdevice0001\n";
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        engine::SceneObject::Create("Timers")->AddComponent<quarnis::LocalTimerManager>();
        quarnis::RegisterService<quarnis::IRewardClaimerFactory>(std::make_shared<quarnis::RewardClaimerFactory>());
        auto energy = engine::Asset::CreateInstance<quarnis::CurrencyDefinitionRegenInt>();
        energy->SetUniqueID("EnergyRegen");
        energy->InitialAmount = 20;
        // Equal to the initial amount, so the pocket begins full and the regeneration benchmark
        // has to spend a unit first.
        energy->regenMax = 20;
        energy->regenPerDay = 48;
        // Stays first in the list: BM_OneRegenerationCheck spends from currencies[0] and needs the
        // regenerating one there.
        currencies.push_back(energy);
        // Runs from 1 to 22, which with the regenerating currency makes the 23 pockets that the
        // start benchmark checks for.
        for (int i = 1; i < 23; ++i) {
            auto currency = engine::Asset::CreateInstance<quarnis::CurrencyDefinitionInt>();
            currency->SetUniqueID("Currency" + std::to_string(i));
            currency->InitialAmount = 1000 * i;
            currencies.push_back(currency);
        }
        // The first start writes the store that every measured start reads.
        Stop(Start());
    }
    // The world goes first, taking any running service with it, and only then its folder. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    ~World() {
        engine::World::Reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // The definitions are assigned before the loading routine starts. Callers use the service at
    // once, with no frame stepped in between, so the load has to complete inside StartRoutine.
    quarnis::QuarnisCurrencyManager* Start() const {
        auto* service = engine::SceneObject::Create("Currencies")->AddComponent<quarnis::QuarnisCurrencyManager>();
        service->_DestroyProtectionType = quarnis::DestroyProtectionType::None;
        service->CurrencyDefinitions = currencies;
        service->StartRoutine(service->LoadingRoutine());
        return service;
    }
    static void Stop(quarnis::QuarnisCurrencyManager* service) {
        // Destroyed at once because no frame is stepped between iterations, and the old service
        // must be gone before the next Start creates another.
        engine::Object::DestroyImmediate(service->GetSceneObject());
    }
};

// Built on the first call, which both benchmarks make ahead of their timed loops, so writing the
// first store is not measured.
World& TheWorld() {
    static World world;
    return world;
}

void BM_StartTheGamesCurrencyServiceFrom23Pockets(benchmark::State& state) {
    World& world = TheWorld();
    bool loaded = true;
    for (auto _ : state) {
        quarnis::QuarnisCurrencyManager* service = world.Start();
        // Once false, the flag stays false, so one bad start fails the whole run. The wallet is
        // asked for only after Initialized() has held.
        loaded = loaded && service->Initialized() && service->GetGlobalWallet()->CurrencyPockets().size() == 23 &&
                 service->GlobalRewardClaimer() != nullptr;
        World::Stop(service);
    }
    if (!loaded) state.SkipWithError("the service did not load its 23 pockets and its claimers");
}
BENCHMARK(BM_StartTheGamesCurrencyServiceFrom23Pockets)->Unit(benchmark::kMicrosecond);

void BM_OneRegenerationCheck(benchmark::State& state) {
    World& world = TheWorld();
    // The library may call this function several times with growing iteration counts; the service
    // is kept so that later calls do not start a second one.
    if (!world.running) world.running = world.Start();
    quarnis::QuarnisCurrencyManager& service = *world.running;
    // Below its maximum, so that each check reads the clock and compares the next time.
    service.SpendCurrency<int>(world.currencies[0], 1, quarnis::DirtyFlag::Manual);
    // Read after the start and the spending, so their allocations stay out of the difference.
    const long long before = bench::Allocations();
    for (auto _ : state) service.RegenerateCurrencies();
    const long long allocations = bench::Allocations() - before;
    state.counters["allocs/check"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // Only one of the 23 currencies regenerates, so any other count means the loop above timed the
    // wrong work.
    if (service.RegisteredCurrencyCount() != 1) state.SkipWithError("the regenerating pocket is not registered");
}
BENCHMARK(BM_OneRegenerationCheck);

} // namespace

BENCHMARK_MAIN();
