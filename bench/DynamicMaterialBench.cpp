// The cost of unchanged dynamic materials in a steady frame: 500 enabled components on images, one
// pass of the effects loop (time per component, heap allocations and material writes of a pass).
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "visuals/core/FastUpdate.h"
#include "visuals/materials/DynamicMaterial.h"

#include "engine/assets/Resources.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Image.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kComponents = 500;

using quarnis::Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial;

// The shipped materials and shaders without the rest of the shipped assets: their global-data registry
// names types of the whole game, which this benchmark does not link.
std::filesystem::path MaterialsOnlyAssets() {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("quarnis-dynamic-material-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    for (const char* folder : {"Materials", "Shaders"})
        std::filesystem::create_directory_symlink(std::filesystem::path(QUARNIS_ASSETS_DIR) / folder, root / folder);
    return root;
}

std::vector<DynamicMaterial*> Populate(engine::HeadlessDriver& driver) {
    engine::World::Reset();
    static const std::filesystem::path assets = MaterialsOnlyAssets();
    engine::Resources::SetAssetsRoot(assets.string());
    engine::Scenes::CreateScene("Bench");
    std::vector<DynamicMaterial*> made;
    for (int i = 0; i < kComponents; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Image");
        object->AddComponent<engine::Image>();
        auto* dynamic = object->AddComponent<DynamicMaterial>();
        // Some on shared presets, some on their own colour-operation materials.
        if (i % 2 == 1) dynamic->SetSaturation(-1.0f, false);
        made.push_back(dynamic);
    }
    for (int i = 0; i < 3; ++i) driver.Step();
    return made;
}

std::uint64_t MaterialChanges(const std::vector<DynamicMaterial*>& components) {
    std::set<const engine::Material*> seen;
    std::uint64_t changes = 0;
    for (DynamicMaterial* c : components) {
        const std::shared_ptr<engine::Material> m = c->GetMaterial();
        if (m && seen.insert(m.get()).second) changes += m->ChangeCount();
    }
    return changes;
}

void BM_UnchangedDynamicMaterials(benchmark::State& state) {
    engine::HeadlessDriver driver(0.02f);
    const std::vector<DynamicMaterial*> components = Populate(driver);
    if (components.empty() || !components[0]->GetMaterial() || !components[1]->GetMaterial()) {
        state.SkipWithError("the shipped materials did not load");
        return;
    }
    const std::uint64_t changesBefore = MaterialChanges(components);
    bench::ResetAllocations();
    quarnis::FastUpdate::UpdateFromRunner();
    const long long passAllocations = bench::Allocations();
    const std::uint64_t passWrites = MaterialChanges(components) - changesBefore;
    for (auto _ : state) quarnis::FastUpdate::UpdateFromRunner();
    state.counters["allocations_per_frame"] = static_cast<double>(passAllocations);
    state.counters["material_writes_per_frame"] = static_cast<double>(passWrites);
    state.counters["ns_per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * kComponents,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}

} // namespace

BENCHMARK(BM_UnchangedDynamicMaterials);

BENCHMARK_MAIN();
