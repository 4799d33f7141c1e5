// The equipment service's recount over 1,000 unequipped items (the per-rarity counts and the owned
// tokens, run after every change to the items) and a sort of those items by each of the three
// comparers of the equipment screen. Reported per pass: the time and the heap allocations; the aim is
// none per item (the recount reuses its table, a sort moves pointers only).
#include "bench/support/AllocationCounter.h"
#include "bench/support/EquipmentBench.h"
#include "bench/support/NoRegistry.h"

#include "equipment/items/ItemInstanceComparers.h"

#include "core/services/DefaultGame.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Times the inventory's recount and three sorts on the same made-up stock of items. Each benchmark
// function builds its own RecountWorld before its loop, so the setup is outside the measured time.
// Inside the loop the allocation counter is set to zero just before the measured call and read
// just after it, and the sum over the iterations is divided by their number at the end. The sorts
// share SortBy and differ only in the comparer they pass.
constexpr int kItems = 1000;

// The driver is the first member, so it exists before the constructor's body builds the scene and
// is destroyed last, after the destructor's body has reset the world.
struct RecountWorld {
    engine::HeadlessDriver driver{0.02f};
    std::unique_ptr<bench::EquipmentBench> equipment;
    quarnis::InventoryManager* inventory = nullptr;
    std::vector<bench::EquipmentBench::ItemPtr> items;

    RecountWorld() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        auto stat = engine::Asset::CreateInstance<quarnis::FloatDynamicAttribute>();
        equipment =
            std::make_unique<bench::EquipmentBench>(std::vector<std::shared_ptr<quarnis::FloatDynamicAttribute>>{stat});
        inventory = equipment->StartInventory();
        driver.Run(2);
        for (int i = 0; i < kItems; ++i) {
            // The values follow from i alone, so each run gets the same stock. For i = 5 they are
            // 35, 2, 1 + 65 % 40 = 26 and 1. The third one takes each value from 1 to 40 exactly
            // 25 times, so a sort on it meets many ties.
            items.push_back(equipment->NewItem(static_cast<std::size_t>(i * 7), static_cast<std::size_t>(i % 3),
                                               1 + (i * 13) % 40, i % 2));
            inventory->AddItemToInventory(items.back());
        }
        driver.Step();
    }
    ~RecountWorld() {
        // The items go before the equipment that made them, and both before the world is reset.
        items.clear();
        equipment.reset();
        engine::World::Reset();
    }
};

void BM_RecountOfAThousandItems(benchmark::State& state) {
    RecountWorld world;
    long long allocations = 0;
    for (auto _ : state) {
        bench::ResetAllocations();
        world.inventory->UpdateEquipInfo();
        allocations += bench::Allocations();
    }
    benchmark::DoNotOptimize(world.inventory->TotalOwnedTokenValue());
    // An average, so an allocation made once, in the first of 1,000 recounts, shows as 0.001 and
    // not as 0.
    state.counters["allocs_per_recount"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["items"] = static_cast<double>(world.inventory->RarityItemCount(world.equipment->rarities[0].get()) +
                                                  world.inventory->RarityItemCount(world.equipment->rarities[1].get()) +
                                                  world.inventory->RarityItemCount(world.equipment->rarities[2].get()));
}
BENCHMARK(BM_RecountOfAThousandItems);

void SortBy(benchmark::State& state, const quarnis::AItemInstanceComparer& comparer) {
    RecountWorld world;
    std::vector<bench::EquipmentBench::ItemPtr> sorted = world.items;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the unsorted order back. Without it every iteration after the first would sort a
        // sorted vector. The copy is made with the timer paused and before the counter is reset,
        // so it is in neither figure.
        sorted = world.items;
        state.ResumeTiming();
        bench::ResetAllocations();
        // std::sort takes its comparer by value; the reference wrapper keeps the derived comparer
        // from being cut down to its base.
        std::sort(sorted.begin(), sorted.end(), std::cref(comparer));
        allocations += bench::Allocations();
    }
    state.counters["allocs_per_sort"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_SortByLevel(benchmark::State& state) { SortBy(state, quarnis::ItemInstanceComparers::LevelComparer()); }
void BM_SortByRarity(benchmark::State& state) { SortBy(state, quarnis::ItemInstanceComparers::RarityComparer()); }
void BM_SortByTokenValue(benchmark::State& state) {
    SortBy(state, quarnis::ItemInstanceComparers::TokenValueComparer());
}
BENCHMARK(BM_SortByLevel);
BENCHMARK(BM_SortByRarity);
BENCHMARK(BM_SortByTokenValue);

} // namespace

BENCHMARK_MAIN();
