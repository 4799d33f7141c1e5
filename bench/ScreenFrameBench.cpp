// The screen service's share of a steady frame: a game object, a window service and a screen service
// with one active screen whose tree holds 50 views. Each frame the service reads the back key; the
// rest of the frame is the engine's. Reports the time per frame and the heap allocations of one
// steady frame, and the cost of one occlusion round trip (a window covering the screen and leaving).
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "view/screens/BaseScreenController.h"
#include "view/screens/ScreenManager.h"

#include "view/behaviours/AViewBehaviour.h"
#include "view/windows/WindowManager.h"

#include "core/services/DefaultGame.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class PlainView : public quarnis::AViewBehaviour {};

engine::RectTransform* Layer(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* layer = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    layer->GetTransform()->SetParent(parent->GetTransform(), false);
    return static_cast<engine::RectTransform*>(layer->GetTransform());
}

quarnis::ScreenManager* BuildWorld(engine::HeadlessDriver& driver) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Managers");
    engine::SceneManager::RegisterBuilder("Screen", [](engine::Scene) {
        engine::SceneObject* root = engine::SceneObject::Create("Controller");
        root->AddComponent<quarnis::BaseScreenController>();
        for (int i = 0; i < 50; ++i) {
            engine::SceneObject* item = engine::SceneObject::Create("Item");
            item->GetTransform()->SetParent(root->GetTransform());
            item->AddComponent<PlainView>();
        }
    });
    engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
    engine::SceneObject* object = engine::SceneObject::Create("Windows");
    auto* windows = object->AddComponent<quarnis::WindowManager>();
    windows->_DestroyProtectionType = quarnis::DestroyProtectionType::None;
    windows->PreloadWindowsOnStart = false;
    windows->TopUI = Layer("TopUI", object);
    windows->MainUI = Layer("MainUI", object);
    windows->BottomUI = Layer("BottomUI", object);
    auto* screens = engine::SceneObject::Create("Screens")->AddComponent<quarnis::ScreenManager>();
    screens->_DestroyProtectionType = quarnis::DestroyProtectionType::None;
    windows->StartRoutine(windows->LoadingRoutine());
    screens->StartRoutine(screens->LoadingRoutine());
    driver.Run(5);
    screens->ChangeScreen("Screen");
    for (int i = 0; i < 30 && screens->IsChanging(); ++i) driver.Step();
    return screens;
}

void BM_ScreenSteadyFrame(benchmark::State& state) {
    engine::HeadlessDriver driver(0.02f);
    quarnis::ScreenManager* screens = BuildWorld(driver);
    driver.Run(10);
    bench::ResetAllocations();
    driver.Step();
    const long long allocations = bench::Allocations();
    for (auto _ : state) driver.Step();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    state.counters["screen_active"] = screens->ActiveSceneController() != nullptr ? 1.0 : 0.0;
    engine::World::Reset();
}
BENCHMARK(BM_ScreenSteadyFrame);

// A covering window's occlusion and its end, as the window service reports them, on a Hide screen:
// the screen's tree is hidden and shown again.
void BM_OcclusionRoundTrip(benchmark::State& state) {
    engine::HeadlessDriver driver(0.02f);
    quarnis::ScreenManager* screens = BuildWorld(driver);
    screens->ActiveSceneController()->OcclusionMode = quarnis::ScreenOcclusionMode::Hide;
    base::signals::Signal<bool>& occlusion = screens->GetWindowManager()->ViewOcclusionChangeSignal();
    occlusion.Dispatch(true);
    occlusion.Dispatch(false);
    bench::ResetAllocations();
    occlusion.Dispatch(true);
    occlusion.Dispatch(false);
    const long long allocations = bench::Allocations();
    for (auto _ : state) {
        occlusion.Dispatch(true);
        occlusion.Dispatch(false);
    }
    state.counters["allocations_per_round_trip"] = static_cast<double>(allocations);
    state.counters["visible_after"] = screens->ActiveSceneController()->IsVisible() ? 1.0 : 0.0;
    engine::World::Reset();
}
BENCHMARK(BM_OcclusionRoundTrip);

} // namespace

BENCHMARK_MAIN();
