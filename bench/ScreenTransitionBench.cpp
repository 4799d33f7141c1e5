// The per-frame work of the screen transitions: one step of a live swipe (both screens' cameras cut
// and moved) and one step of a colour fade (the routine stepped by hand, the overlay recoloured).
// Reports the time per step and the heap allocations of the steps, which should be none.
#include "bench/support/AllocationCounter.h"

#include "view/transitions/CameraSwipeTransitionController.h"
#include "view/transitions/FadeOutTransition.h"

#include "view/cameras/CameraCutout.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

quarnis::CameraSwipeTransitionController* SwipeSide(quarnis::SwipeMode mode) {
    auto* cameraObject = engine::SceneObject::Create("Camera");
    cameraObject->AddComponent<engine::Camera>()->SetOrthographic(true);
    auto* cutout = cameraObject->AddComponent<quarnis::CameraCutout>();
    auto* canvasObject = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    auto* controller =
        engine::SceneObject::Create("Controller")->AddComponent<quarnis::CameraSwipeTransitionController>();
    controller->_cameraCutout = cutout;
    controller->RootCanvas = canvas;
    controller->SetMode(mode);
    controller->PrepareAnimation();
    return controller;
}

void BM_SwipeStep(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    auto* leaving = SwipeSide(quarnis::SwipeMode::Leaving);
    auto* arriving = SwipeSide(quarnis::SwipeMode::Arriving);
    float progress = 0.0f;
    bench::ResetAllocations();
    for (auto _ : state) {
        progress = progress >= 1.0f ? 0.0f : progress + 0.01f;
        leaving->Animate(progress);
        arriving->Animate(progress);
    }
    state.counters["allocations"] = static_cast<double>(bench::Allocations());
    engine::World::Reset();
}

void BM_FadeStep(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
    auto fade = engine::Asset::CreateInstance<quarnis::FadeOutTransition>();
    fade->ShowDuration = 1e9f; // never ends: every step is a step of the loop
    engine::Routine animate = fade->Animate(true);
    animate.MoveNext();
    bench::ResetAllocations();
    for (auto _ : state) benchmark::DoNotOptimize(animate.MoveNext());
    state.counters["allocations"] = static_cast<double>(bench::Allocations());
    engine::World::Reset();
}

BENCHMARK(BM_SwipeStep);
BENCHMARK(BM_FadeStep);

} // namespace

BENCHMARK_MAIN();
