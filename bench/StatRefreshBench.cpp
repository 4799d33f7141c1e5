// The stat service's full refresh as a run starts: 60 float stats cleared, 20 owners each applying
// their one modifier again, and the frame that follows, in which the 30 shown displays redraw at its
// end. Reported per refresh: the time (refresh and frame), the heap allocations and the redraws in the
// frame (one per shown stat however many changes it had). A second case reads CurrentValue and sets an
// existing owner's modifier within a frame: the aim is no allocation for either. A third applies the
// modifiers of seven equipped items (one per slot, no other owner) at a full refresh: the aim is no
// allocation, the slots' names being made once. A fourth applies the shipped talents, each raised a few
// levels, over the shipped player stats: the aim is no allocation, each talent's key being made once.
#include "bench/support/AllocationCounter.h"
#include "bench/support/EquipmentBench.h"
#include "bench/support/NoRegistry.h"

#include "equipment/talents/TalentDefinition.h"
#include "equipment/talents/TalentManager.h"

#include "combat/units/DynamicAttributesList.h"
#include "combat/units/DynamicAttributesManager.h"
#include "combat/units/FloatAttributeDisplay.h"
#include "combat/units/FloatDynamicAttribute.h"

#include "persistence/savedata/SaveData.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Resources.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/Application.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/RichTextLabel.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using quarnis::FloatAttributeModifierType;

// Measures how stat modifiers are applied again on a full refresh, and what a single read and set
// costs. The first three cases use StatWorld, which builds the stats, their manager, the owners
// listening for the refresh request and the displays; the last loads shipped assets instead.
// RequestAllAttributesRefresh makes the listeners set their modifiers again, and the displays
// redraw in the driver step that follows. Only the first case times that step; the cases with
// equipment and talents run it with the timer paused, after reading the allocation count.
constexpr int kStats = 60;
constexpr int kOwners = 20;
constexpr int kDisplays = 30;

// Opens the inherited baseValue, so that stats can be made in code with a known base.
class BenchStat : public quarnis::FloatDynamicAttribute {
public:
    void SetBase(float value) { baseValue = value; }
};

class CountingDisplay : public quarnis::FloatAttributeDisplay {
public:
    // Shared by all displays, so a case must set it to zero before the frame it wants to count.
    static inline long long redraws = 0;
    void RefreshDisplay() override {
        ++redraws;
        // The base call keeps the real redraw in the measured time; counting alone would make the
        // frame look too cheap.
        FloatAttributeDisplay::RefreshDisplay();
    }
};

// One owner's modifier, applied again on every full refresh.
class Owner {
public:
    Owner(std::string ownerId, std::shared_ptr<quarnis::FloatDynamicAttribute> target)
        : _id(std::move(ownerId)), _stat(std::move(target)) {}
    // Passes the id kept since construction, so no string is built per refresh. The same id each
    // time replaces the owner's modifier and adds no second one.
    void Apply() { _stat->SetModifier(_id, 5.0f, FloatAttributeModifierType::Percentage); }

private:
    std::string _id;
    std::shared_ptr<quarnis::FloatDynamicAttribute> _stat;
};

struct StatWorld {
    engine::HeadlessDriver driver{0.02f};
    quarnis::DynamicAttributesManager* manager = nullptr;
    std::vector<std::shared_ptr<BenchStat>> stats;
    std::vector<std::unique_ptr<Owner>> owners;

    // An ownerCount of 0 leaves the refresh signal without any Owner, for cases that bring their
    // own source of modifiers.
    explicit StatWorld(int ownerCount = kOwners) {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        auto list = engine::Asset::CreateInstance<quarnis::DynamicAttributesList>();
        for (int i = 0; i < kStats; ++i) {
            auto stat = engine::Asset::CreateInstance<BenchStat>();
            // Bases run from 10 to 69, so no two stats start alike.
            stat->SetBase(static_cast<float>(10 + i));
            stat->SetName("Stat" + std::to_string(i));
            stats.push_back(stat);
            list->Definitions().push_back(stat);
        }
        manager = engine::SceneObject::Create("Stats")->AddComponent<quarnis::DynamicAttributesManager>();
        // The list must be filled and assigned before the loading routine starts on the next line.
        manager->dynamicAttributesList = list;
        manager->StartRoutine(manager->LoadingRoutine());
        for (int i = 0; i < ownerCount; ++i) {
            // Steps of three give the 20 default owners a stat each, 0, 3, 6 up to 57, with no
            // stat shared. Ten of them, 0 to 27, are among the 30 shown stats.
            owners.push_back(
                std::make_unique<Owner>("Skill 'bench" + std::to_string(i) + "'", stats[(i * 3) % kStats]));
            // The signal binds a raw pointer. It stays valid while the vector grows, because the
            // vector moves the unique_ptr and not the Owner behind it.
            Owner* owner = owners.back().get();
            manager->AttributeRefreshRequested.AddListener(
                base::signals::Signal<>::Callback::Bind(owner, &Owner::Apply));
        }
        for (int i = 0; i < kDisplays; ++i) {
            engine::SceneObject* object = engine::SceneObject::Create("Display" + std::to_string(i));
            auto* label = engine::SceneObject::Create("Value")->AddComponent<engine::RichTextLabel>();
            // Open from before the display is added until the end of the loop body, so it spans
            // the setting of attribute and value and the OnShowView call.
            engine::ConstructionBatch batch;
            auto* display = object->AddComponent<CountingDisplay>();
            // Display i shows stat i, so kDisplays must not exceed kStats.
            display->attribute = stats[static_cast<std::size_t>(i)];
            display->value = label;
            display->OnShowView(nullptr);
        }
        // Runs the first frame here, so that start-up work does not fall into a measured one.
        driver.Step();
    }
    // The members are destroyed after this body, so the owners bound to the manager's signal are
    // still alive while the world is reset.
    ~StatWorld() {
        stats.clear();
        engine::World::Reset();
    }
};

void BM_FullRefreshAndItsFrame(benchmark::State& state) {
    StatWorld world;
    long long allocations = 0;
    long long redraws = 0;
    for (auto _ : state) {
        CountingDisplay::redraws = 0;
        bench::ResetAllocations();
        world.manager->RequestAllAttributesRefresh();
        // Belongs to the measurement: the displays redraw at the end of the frame and not during
        // the refresh call.
        world.driver.Step();
        allocations += bench::Allocations();
        redraws += CountingDisplay::redraws;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_refresh"] = static_cast<double>(allocations) / iterations;
    state.counters["redraws_per_frame"] = static_cast<double>(redraws) / iterations;
}
BENCHMARK(BM_FullRefreshAndItsFrame);

void BM_ReadAndSetAnExistingModifier(benchmark::State& state) {
    StatWorld world;
    // Stat 59 has no Owner, as theirs end at 57, and no display, as those end at 29, so the
    // modifier set below is the only one in play.
    const std::shared_ptr<BenchStat>& stat = world.stats[59];
    const std::string id = "Skill 'steady'";
    // Set once before the loop, so that each SetModifier inside it finds an existing id.
    stat->SetModifier(id, 1.0f, FloatAttributeModifierType::Flat);
    long long allocations = 0;
    float sum = 0.0f;
    for (auto _ : state) {
        bench::ResetAllocations();
        sum += stat->CurrentValue();
        // Choosing the value from sum makes each set depend on the reads, so the compiler cannot
        // drop them.
        stat->SetModifier(id, sum > 1e6f ? 0.0f : 2.0f, FloatAttributeModifierType::Flat);
        allocations += bench::Allocations();
    }
    benchmark::DoNotOptimize(sum);
    state.counters["allocs_per_read_and_set"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReadAndSetAnExistingModifier);

void BM_FullRefreshWithSevenEquippedItems(benchmark::State& state) {
    StatWorld world(0);
    std::unique_ptr<bench::EquipmentBench> equipment;
    {
        // A vector of BenchStat pointers does not convert to a vector of base pointers, so the
        // first seven are copied one by one. The inner block drops this copy at once.
        std::vector<std::shared_ptr<quarnis::FloatDynamicAttribute>> stats(world.stats.begin(),
                                                                           world.stats.begin() + 7);
        equipment = std::make_unique<bench::EquipmentBench>(stats);
    }
    quarnis::InventoryManager* inventory = equipment->StartInventory();
    world.driver.Step();
    for (std::size_t i = 0; i < std::size(bench::EquipmentBench::kSlots); ++i)
        inventory->SetItemEquipped(bench::EquipmentBench::kSlots[i], equipment->NewItem(i, i, 5, 1));
    // Lets the frame after equipping pass before anything is counted.
    world.driver.Step();
    long long allocations = 0;
    for (auto _ : state) {
        bench::ResetAllocations();
        world.manager->RequestAllAttributesRefresh();
        // Read before PauseTiming and the step, so the frame's allocations stay out of the figure.
        allocations += bench::Allocations();
        state.PauseTiming();
        world.driver.Step();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(world.stats[0]->CurrentValue());
    state.counters["allocs_per_refresh"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // Released while world still stands; the destructor of world resets the engine at the end of
    // the scope.
    equipment.reset();
}
BENCHMARK(BM_FullRefreshWithSevenEquippedItems);

void BM_FullRefreshWithTheShippedTalents(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::HeadlessDriver driver{0.02f};
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quarnis-talent-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Comes before the talent save is loaded, so that the load uses the new folder and not levels
    // from an earlier path.
    engine::Application::SetPersistentDataPath(folder.string());
    std::ofstream(folder / "device-id") << "benchdevice0003\n";
    engine::Resources::SetAssetsRoot(QUARNIS_ASSETS_DIR);
    engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
    quarnis::SaveData::LoadDataStorage(quarnis::SaveData::StorageAt(quarnis::SaveData::Slot::Talents).Storage());

    auto* stats = engine::SceneObject::Create("Stats")->AddComponent<quarnis::DynamicAttributesManager>();
    stats->dynamicAttributesList = engine::Resources::Load<quarnis::DynamicAttributesList>("Stats/AttributesList");
    stats->StartRoutine(stats->LoadingRoutine());
    auto* talents = engine::SceneObject::Create("Talents")->AddComponent<quarnis::TalentManager>();
    // A talent that fails to load is left out of the list, and the size check below then stops the
    // case: one missing gives 5, not 6.
    for (const char* id : {"Strength", "Vitality", "Agility", "Precision", "Recovery", "HeadStart"})
        if (auto talent = engine::Resources::Load<quarnis::TalentDefinition>(std::string("Talents/Talent") + id))
            talents->allTalents.push_back(talent);
    talents->StartRoutine(talents->LoadingRoutine());
    driver.Step();
    driver.Step();
    if (talents->allTalents.size() != 6 || stats->dynamicAttributesList == nullptr) {
        state.SkipWithError("the shipped talents or stats did not load");
        return;
    }
    // Three rounds over six talents make 18 upgrade calls; the talent_levels counter reports the
    // total level really reached.
    for (int round = 0; round < 3; ++round)
        for (const auto& talent : talents->allTalents) talents->UpgradeTalent(talent);
    driver.Step();
    long long allocations = 0;
    for (auto _ : state) {
        bench::ResetAllocations();
        stats->RequestAllAttributesRefresh();
        allocations += bench::Allocations();
        state.PauseTiming();
        driver.Step();
        state.ResumeTiming();
    }
    state.counters["allocs_per_refresh"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["talent_levels"] = static_cast<double>(talents->TotalLevel());
    engine::World::Reset();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_FullRefreshWithTheShippedTalents);

} // namespace

BENCHMARK_MAIN();
