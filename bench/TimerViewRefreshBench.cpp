// 100 shown timer views of running timers refreshing every 0.25 s of real time: the time and heap
// allocations per refresh of one view, measured over frames of 0.125 s (every second frame refreshes
// all views), and a frame without a refresh for comparison.

#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/LocalTimerManager.h"
#include "economy/timers/TimerView.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "core/services/DefaultGame.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Number of views, and also the divisor for the per-refresh figures. The registered benchmark name
// contains 100 as well and does not follow this constant.
constexpr int kViews = 100;

struct ViewWorld {
    std::filesystem::path folder;
    // Two frames of 0.125 s make exactly one 0.25 s refresh interval. Both values are exact in
    // binary floating point, so adding up frames brings no rounding drift. As a member, the driver
    // exists before the constructor body runs and outlives the destructor body.
    engine::HeadlessDriver driver{0.125f};

    // The order matters: the data path, device id and clock come before the services, the services
    // before the timers, and a timer before the controller that refers to it by id.
    ViewWorld() {
        folder = std::filesystem::temp_directory_path() / ("quarnis-timer-view-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::Application::SetPersistentDataPath(folder.string());
        std::ofstream(folder / "device-id") << "benchdevice0001\n";
        base::runtime::DateTime::SetClock(std::make_shared<base::runtime::ManualClock>(
            base::runtime::DateTime(2026, 3, 2, 7, 0, 0, base::runtime::DateTimeKind::Utc)));
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        auto* service = engine::SceneObject::Create("Timers")->AddComponent<quarnis::LocalTimerManager>();
        auto* root = engine::SceneObject::Create("Root")->AddComponent<quarnis::ParentViewBehaviour>();
        for (int i = 0; i < kViews; ++i) {
            const std::string id = "timer_" + std::to_string(i);
            // 90000 s is 25 hours, and the clock is fixed, so no timer runs out during the
            // measurement.
            service->CreateTimer(id, 90000.0f + static_cast<float>(i));
            auto* controller = engine::SceneObject::Create("Controller")->AddComponent<quarnis::BaseTimerController>();
            controller->SetTimerID(id);
            engine::SceneObject* object = engine::SceneObject::Create("View");
            // Views hang below the root, so one OnShowView call on the root is enough to show
            // them.
            object->GetTransform()->SetParent(root->GetTransform());
            auto* view = object->AddComponent<quarnis::TimerView>();
            view->SetTimeText(
                engine::SceneObject::CreateWith<engine::RectTransform>("Label")->AddComponent<engine::RichTextLabel>());
            // The view gets its label first and its controller last, before any frame runs.
            view->SetBaseTimerController(controller);
        }
        // One frame passes between building the objects and showing them.
        driver.Step();
        root->OnShowView(nullptr);
        // Four frames are 0.5 s, two refresh intervals, so the first refresh after showing is over
        // before counting starts.
        driver.Run(4);
    }
    // The only instance is a function-local static, so this runs at program exit and not after a
    // benchmark run. The world is emptied before its clock and data path are taken away.
    ~ViewWorld() {
        engine::World::Reset();
        base::runtime::DateTime::ResetClock();
        engine::Application::SetPersistentDataPath("");
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

ViewWorld& TheWorld() {
    // Built on the first call and then shared, so repeated calls of the benchmark function skip
    // the set-up and carry on with the same running views.
    static ViewWorld world;
    return world;
}

// Two frames: one of them refreshes every view.
void RefreshAllViews(benchmark::State& state) {
    ViewWorld& world = TheWorld();
    bench::ResetAllocations();
    for (auto _ : state) {
        // An even number of frames per iteration keeps the refresh rhythm in step between
        // iterations. Whichever of the two frames holds the refresh, the pair contains one.
        world.driver.Step();
        world.driver.Step();
    }
    // One refresh per view and iteration: 50 iterations stand for 5000 refreshes. The time divided
    // by this covers both frames, so the frame without a refresh is part of the figure too.
    const double refreshes = static_cast<double>(state.iterations()) * kViews;
    state.counters["allocs/view refresh"] = benchmark::Counter(static_cast<double>(bench::Allocations()) / refreshes);
    state.counters["ns/view refresh"] =
        benchmark::Counter(refreshes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RefreshAllViews)->Name("TimerViews/100ViewsOneRefresh")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
