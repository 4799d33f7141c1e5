// The equipment screen's grid refresh (UpdateInventory) over 500 unequipped items once its pool has
// grown: the sort, the saved order, the groups by type and each cell set and rebound. Reported per
// refresh: the time and the heap allocations (with QUARNIS_ALLOCATION_SITES set, where they were made);
// the aim is none per cell (the pool, the cell table and
// the groups keep their room, the buttons are rebound to member functions).
#include "bench/support/AllocationCounter.h"
#include "bench/support/AllocationSites.h"
#include "bench/support/EquipmentBench.h"
#include "bench/support/NoRegistry.h"

#include "equipment/screen/EquipmentDisplayController.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Resources.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 500;

struct ScreenWorld {
    engine::HeadlessDriver driver{0.02f};
    std::unique_ptr<bench::EquipmentBench> equipment;
    quarnis::InventoryManager* inventory = nullptr;
    quarnis::EquipmentDisplayController* screen = nullptr;

    ScreenWorld() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::Resources::SetAssetsRoot(QUARNIS_ASSETS_DIR);
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        auto stat = engine::Asset::CreateInstance<quarnis::FloatDynamicAttribute>();
        equipment =
            std::make_unique<bench::EquipmentBench>(std::vector<std::shared_ptr<quarnis::FloatDynamicAttribute>>{stat});
        inventory = equipment->StartInventory();
        driver.Run(2);
        for (int i = 0; i < kItems; ++i)
            inventory->AddItemToInventory(equipment->NewItem(
                static_cast<std::size_t>(i * 7), static_cast<std::size_t>(i % 3), 1 + (i * 13) % 40, i % 2));
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Screen");
        object->AddComponent<engine::Canvas>();
        object->SetActive(false);
        screen = object->AddComponent<quarnis::EquipmentDisplayController>();
        engine::SceneObject* grid = engine::SceneObject::CreateWith<engine::RectTransform>("Grid");
        grid->GetTransform()->SetParent(object->GetTransform(), false);
        grid->AddComponent<engine::GridLayoutGroup>();
        screen->itemCollectionRoot = static_cast<engine::RectTransform*>(grid->GetTransform());
        screen->itemDisplaySmallTemplate = engine::Resources::Load<engine::Template>("Equipment/ItemCellSmall");
        object->SetActive(true);
        driver.Run(2);
    }
    ~ScreenWorld() {
        equipment.reset();
        engine::World::Reset();
    }
};

void BM_GridRefreshOfFiveHundredItems(benchmark::State& state) {
    ScreenWorld world;
    long long allocations = 0;
    // With QUARNIS_ALLOCATION_SITES set it prints where the refreshes allocated.
    const std::unique_ptr<bench::AllocationSites> sites = bench::AllocationSites::FromEnvironment();
    if (sites) sites->Start();
    for (auto _ : state) {
        bench::ResetAllocations();
        world.screen->UpdateInventory();
        allocations += bench::Allocations();
    }
    if (sites) {
        sites->Stop();
        sites->Report(8);
    }
    state.counters["allocs_per_refresh"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["cells"] = static_cast<double>(world.screen->SortedInventory().size());
    state.counters["pool"] = static_cast<double>(world.screen->PoolSize());
}
BENCHMARK(BM_GridRefreshOfFiveHundredItems);

} // namespace

BENCHMARK_MAIN();
