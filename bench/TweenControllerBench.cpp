// The cost of building and playing a designer-built animation: a controller of N action segments
// (moves, scales, fades and colours on one object) played and killed again and again (time and heap
// allocations per build, tweens left alive after the kill), and a steady frame of ten such playing
// controllers (allocations per frame).
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "platform/tween/Tweens.h"
#include "view/tweens/TweenAnimationController.h"
#include "view/tweens/TweenSequenceSegment.h"
#include "view/tweens/actions/CanvasGroupTweenActions.h"
#include "view/tweens/actions/GraphicTweenActions.h"
#include "view/tweens/actions/TransformMoveTweenActions.h"
#include "view/tweens/actions/TransformScaleTweenActions.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

using quarnis::ABaseTweenSequenceSegment;
using quarnis::TweenAnimationController;
using quarnis::TweenSequenceSegment;

// A UI object with an image and a canvas group, and a controller of `segments` action segments on it.
TweenAnimationController* MakeController(int segments) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Animated");
    auto* image = object->AddComponent<engine::Image>();
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* controller = object->AddComponent<TweenAnimationController>();
    // The four kinds take turns. Ten segments give three moves, three scales, two fades and two
    // colours, so sizes that are not multiples of four have a slightly uneven mix.
    for (int i = 0; i < segments; ++i) {
        auto segment = std::make_shared<TweenSequenceSegment>();
        std::shared_ptr<quarnis::ATweenObjectAction> action;
        switch (i % 4) {
        case 0:
            action = std::make_shared<quarnis::TransformLocalMoveXTweenAction>();
            segment->SetTarget(object->GetTransform());
            break;
        case 1:
            action = std::make_shared<quarnis::TransformScaleTweenAction>();
            segment->SetTarget(object->GetTransform());
            // Joined to the segment before it, which is the move of the same round. Moves and
            // fades keep the segment's default operation.
            segment->SetOperation(ABaseTweenSequenceSegment::AdditionOperation::Join);
            break;
        case 2:
            action = std::make_shared<quarnis::CanvasGroupFadeTweenAction>();
            segment->SetTarget(group);
            break;
        // Reached for remainder 3 only, since i is not negative. Being the default also guarantees
        // that action is set before it is used below.
        default:
            action = std::make_shared<quarnis::GraphicColorTweenAction>();
            segment->SetTarget(image);
            segment->SetOperation(ABaseTweenSequenceSegment::AdditionOperation::Insert);
            // Colour segments go to the same fixed position whatever their index, so with 40
            // segments ten of them overlap there.
            segment->SetInsertionPosition(0.5f);
            break;
        }
        action->SetDuration(0.5f);
        action->SetEase(platform::tween::Ease::OutBack);
        // Duration and ease are set first because the move leaves action empty. For the same
        // reason the segment is handed to the controller last.
        segment->SetObjectAction(std::move(action));
        controller->Segments().push_back(std::move(segment));
    }
    return controller;
}

// The controller is made once and stays. An iteration covers one Play and one Kill on it, so the
// cost of creating the segments is not included.
void BM_BuildPlayAndKillAController(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    TweenAnimationController* controller = MakeController(segments);
    controller->Play(); // warms the tween pool
    controller->Kill();
    bench::ResetAllocations();
    long long builds = 0;
    for (auto _ : state) {
        controller->Play();
        controller->Kill();
        ++builds;
    }
    // Checked after the loop and before the world is reset, because the reset could hide tweens
    // that Kill had missed. As anything but zero throws, a finished run reports alive_after_kill
    // as 0.
    if (platform::tween::Tweens::ActiveCount() != 0) throw std::logic_error("a kill left tweens alive");
    state.counters["allocations_per_build"] = static_cast<double>(bench::Allocations()) / static_cast<double>(builds);
    // Scales by segments as well as builds: 100 builds of 20 segments count as 2000. This makes
    // the figures for different sizes comparable.
    state.counters["ns_per_segment"] = benchmark::Counter(static_cast<double>(builds) * segments,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["alive_after_kill"] = static_cast<double>(platform::tween::Tweens::ActiveCount());
    engine::World::Reset();
}
// Doubling the size twice shows whether the cost per segment stays level as controllers grow.
BENCHMARK(BM_BuildPlayAndKillAController)->Arg(10)->Arg(20)->Arg(40);

void BM_SteadyFrameOfTenPlayingControllers(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    // Ten objects with ten segments each put 100 action segments in play. The controllers are
    // started before the driver exists, so their first frame is the driver's first step.
    for (int i = 0; i < 10; ++i) MakeController(10)->Play();
    engine::HeadlessDriver driver(0.02f);
    // The first frames after Play are run off here and do not enter the count.
    driver.Run(3);
    bench::ResetAllocations();
    driver.Step();
    // Holds the allocations of one frame for the ten controllers together, not per controller, and
    // is taken before the timed loop advances them further.
    const long long allocations = bench::Allocations();
    for (auto _ : state) driver.Step();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    engine::World::Reset();
}
BENCHMARK(BM_SteadyFrameOfTenPlayingControllers);

} // namespace

BENCHMARK_MAIN();
