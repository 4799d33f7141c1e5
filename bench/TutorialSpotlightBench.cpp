// The tutorial spotlight's per-frame cost: a shown spotlight over a target, the frame writing the hole
// to the shadow's material. Reports the time of one shader update and the heap allocations of a steady
// frame of the spotlight (aim: none).
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "view/tutorials/TutorialSpotlightController.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A null parent leaves the object at the top level, as used for the canvas. The object is created
// with a RectTransform, which the static casts below rely on.
engine::SceneObject* NewUiObject(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
}

// The material is shared with the caller, which keeps its own reference and so can still use it
// after the world is reset.
quarnis::TutorialSpotlightController* BuildWorld(const std::shared_ptr<engine::Material>& material) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject* canvas = NewUiObject("Overlay", nullptr);
    canvas->AddComponent<engine::Canvas>()->SetScaleFactor(1.5f);
    engine::SceneObject* object = NewUiObject("Spotlight", canvas);
    engine::SceneObject* hole = NewUiObject("Hole", object);
    auto* spotlight = object->AddComponent<quarnis::TutorialSpotlightController>();
    spotlight->HoleMaterial = material;
    // The cast is unchecked. It holds because NewUiObject made this object with a RectTransform.
    spotlight->HoleTransform = static_cast<engine::RectTransform*>(hole->GetTransform());
    spotlight->SetMaxCornerRadius(20.0f);
    engine::SceneObject* target = NewUiObject("Target", canvas);
    static_cast<engine::RectTransform*>(target->GetTransform())->SetSizeDelta({200, 100});
    // Focus comes last, once the material, hole, corner radius and target size are set, so the
    // spotlight starts with its full set-up.
    spotlight->FocusAt({target->AddComponent<engine::Image>()});
    return spotlight;
}

void BM_SpotlightShaderUpdate(benchmark::State& state) {
    const std::shared_ptr<engine::Material> material = engine::Material::Create(nullptr);
    quarnis::TutorialSpotlightController* spotlight = BuildWorld(material);
    engine::HeadlessDriver driver(0.02f);
    // 100 frames of 0.02 s are 2 s of engine time.
    driver.Run(100); // the fade-in is over
    bench::ResetAllocations();
    // Counts a whole engine frame with the spotlight in it. The count below covers a single direct
    // shader update, which tells the spotlight's own allocations from those of the frame.
    driver.Step();
    const long long frameAllocations = bench::Allocations();
    bench::ResetAllocations();
    spotlight->UpdateShader();
    const long long updateAllocations = bench::Allocations();
    for (auto _ : state) {
        // No frame runs between these calls, so target and hole stay put and each iteration
        // repeats the same update.
        spotlight->UpdateShader();
        // Passing the material's address to the library makes the compiler treat the material as
        // used, so the writes to it are not optimised away.
        benchmark::DoNotOptimize(material.get());
    }
    state.counters["allocations_per_update"] = static_cast<double>(updateAllocations);
    state.counters["allocations_per_frame"] = static_cast<double>(frameAllocations);
    engine::World::Reset();
}

} // namespace

BENCHMARK(BM_SpotlightShaderUpdate);
BENCHMARK_MAIN();
