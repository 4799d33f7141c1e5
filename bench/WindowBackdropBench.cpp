// The window backdrop and animation paths: a backdrop captured and blurred again every frame (its
// per-frame form), one backdrop lent and given back (once per window opening), and a window animation
// of three tween segments opened and closed, each cut short. Reports the time and the heap allocations
// of one frame or one cycle after warm-up.
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "view/windows/animations/WindowAnimationController.h"
#include "view/windows/animations/WindowTweenCanvasGroupAnimation.h"
#include "view/windows/animations/WindowTweenSegment.h"
#include "view/windows/backdrop/CachedRenderTextures.h"
#include "view/windows/backdrop/WindowBlurredBackground.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/CanvasGroup.h"

#include <benchmark/benchmark.h>

namespace {

// Three benchmarks over a small world with two cameras, which this function makes anew for each
// run, returning the blur material the backdrops need. Every benchmark first repeats its work
// until caches and lists have grown, then counts the allocations of a single frame or cycle, and
// only then enters the timed loop. The allocation figures are thus one sample taken before timing,
// not an average over the iterations. Each benchmark resets the world at its end, so nothing
// carries over through the scene.
std::shared_ptr<engine::Material> BuildWorld(int screenWidth, int screenHeight) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::Screen::SetSize(screenWidth, screenHeight);
    engine::SceneObject::Create("World")->AddComponent<engine::Camera>();
    engine::SceneObject::Create("UI")->AddComponent<engine::Camera>()->SetDepth(1.0f);
    return engine::Material::Create(engine::Shader::Register("Hidden/WindowBlur", {}, 7));
}

void BM_BackdropEachFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    // A portrait screen of 9 to 16: width 108 gives height 192, and 1080 gives 1920.
    std::shared_ptr<engine::Material> blur = BuildWorld(width, width * 16 / 9);
    auto* backdrop = engine::SceneObject::Create("Backdrop")->AddComponent<quarnis::WindowBlurredBackground>();
    backdrop->BlurMaterial = blur;
    // Set before the background is created; with it every driver step captures and blurs again, so
    // the timed loop needs nothing but the step.
    backdrop->UpdateEachFrame = true;
    backdrop->CreateBackground();
    engine::HeadlessDriver driver(0.02f);
    driver.Run(5);
    bench::ResetAllocations();
    driver.Step();
    const long long allocations = bench::Allocations();
    for (auto _ : state) driver.Step();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    engine::World::Reset();
}

void BM_BackdropLendAndGiveBack(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    std::shared_ptr<engine::Material> blur = BuildWorld(width, width * 16 / 9);
    using Kernel = quarnis::CachedRenderTextures::BlurKernelSize;
    // Gives the texture back in the same cycle that took it, so no more than one is out on loan at
    // a time.
    auto cycle = [&blur] {
        auto texture =
            quarnis::CachedRenderTextures::CreateBackground(blur.get(), 2, 2, Kernel::Medium, 1.0f, false, -1);
        quarnis::CachedRenderTextures::ReleaseBackground(texture);
    };
    engine::HeadlessDriver driver(0.02f);
    for (int i = 0; i < 3; ++i) {
        cycle();
        driver.Step(); // the render record takes the commands
    }
    bench::ResetAllocations();
    cycle();
    const long long allocations = bench::Allocations();
    // Lets the render record take the commands of the counted cycle. It comes after the counter is
    // read, so the frame's own allocations stay out of the figure.
    driver.Step();
    for (auto _ : state) {
        cycle();
        // The step is needed after every cycle, or the commands would pile up over the iterations,
        // but it is not part of lending a backdrop and is kept out of the time.
        state.PauseTiming();
        driver.Step();
        state.ResumeTiming();
    }
    state.counters["allocations_per_cycle"] = static_cast<double>(allocations);
    engine::World::Reset();
}

void BM_SegmentsOpenAndCloseCutShort(benchmark::State& state) {
    BuildWorld(1080, 1920);
    engine::SceneObject* window = engine::SceneObject::Create("Window");
    quarnis::WindowAnimationController* controller = nullptr;
    {
        // The controller, its segments and their targets are all wired up within the scope of this
        // batch, which closes before the first frame is stepped.
        engine::ConstructionBatch batch;
        controller = window->AddComponent<quarnis::WindowAnimationController>();
        // The cycle below steps no frames, so the opening is set to wait for none.
        controller->OpenAnimationFramesDelay = 0;
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* part = engine::SceneObject::Create("Part");
            part->GetTransform()->SetParent(window->GetTransform());
            part->AddComponent<engine::CanvasGroup>();
            auto* segment = part->AddComponent<quarnis::WindowTweenSegment>();
            segment->AnimationTarget = part;
            segment->TweenAnimation = engine::Asset::CreateInstance<quarnis::WindowTweenCanvasGroupAnimation>();
            controller->AnimationSegments.emplace_back(segment);
        }
    }
    engine::HeadlessDriver driver(0.02f);
    driver.Step();
    // Each animation is finished directly after its start with no frame between, so what is
    // measured is the starting and cutting short, not the playing. The opening is finished before
    // the closing starts, which leaves the controller ready for the next cycle.
    auto cycle = [controller] {
        controller->StartOpenAnimation({});
        controller->FinishAnimation();
        controller->StartCloseAnimation({});
        controller->FinishAnimation();
    };
    for (int i = 0; i < 3; ++i) cycle();
    bench::ResetAllocations();
    cycle();
    const long long allocations = bench::Allocations();
    for (auto _ : state) cycle();
    state.counters["allocations_per_cycle"] = static_cast<double>(allocations);
    engine::World::Reset();
}

// The two widths differ by a factor of 100 in pixels (20 736 against 2 073 600), so a cost that
// grows with the screen size stands out.
BENCHMARK(BM_BackdropEachFrame)->Arg(108)->Arg(1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BackdropLendAndGiveBack)->Arg(108)->Arg(1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SegmentsOpenAndCloseCutShort)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
