// The cost of the layout run: 100 rows of 10 children under a canvas. A steady frame (nothing marked)
// must lay out nothing and allocate nothing; a frame that resizes one child lays out its row again.
#include "bench/support/AllocationCounter.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Times LayoutRebuilder::RunMarked on a canvas of 1,000 small rectangles, once with nothing
// changed and once after one child's size changes. Both benchmarks build the scene with BuildWorld
// and run three driver frames first, so the layout of the new scene is not part of the figures. In
// the loops they call the rebuilder directly, without the rest of a frame.
constexpr int kRows = 100;
constexpr int kChildren = 10;

// The object is created with a RectTransform as its transform, which is what makes the cast below
// valid. A null parent leaves it at the top level.
engine::RectTransform* NewRect(const char* name, engine::Transform* parent) {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    if (parent) object->GetTransform()->SetParent(parent, false);
    return static_cast<engine::RectTransform*>(object->GetTransform());
}

std::vector<engine::RectTransform*> BuildWorld() {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::RectTransform* root = NewRect("Canvas", nullptr);
    root->GetSceneObject()->AddComponent<engine::Canvas>();
    std::vector<engine::RectTransform*> firstChildren;
    for (int r = 0; r < kRows; ++r) {
        engine::RectTransform* row = NewRect("Row", root);
        // Wide enough for its content: ten children of 40 and nine gaps of 5 take 445 of the
        // 1,000.
        row->SetSizeDelta({1000, 50});
        for (int c = 0; c < kChildren; ++c) {
            engine::RectTransform* child = NewRect("Item", row);
            child->SetSizeDelta({40, 40});
            if (c == 0) firstChildren.push_back(child);
        }
        row->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(5);
    }
    return firstChildren;
}

void BM_SteadyLayoutFrame(benchmark::State& state) {
    BuildWorld();
    engine::HeadlessDriver driver(0.02f);
    driver.Run(3);
    const std::size_t rebuilds = engine::LayoutRebuilder::RebuildCount();
    bench::ResetAllocations();
    // One call is counted before the loop, so the benchmark library's own allocations can't enter
    // the figure. The rebuild counter, in contrast, covers this call and the whole loop, as a
    // total.
    engine::LayoutRebuilder::RunMarked();
    const long long allocations = bench::Allocations();
    for (auto _ : state) engine::LayoutRebuilder::RunMarked();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    state.counters["rebuilds"] = static_cast<double>(engine::LayoutRebuilder::RebuildCount() - rebuilds);
    engine::World::Reset();
}

void BM_OneRowResized(benchmark::State& state) {
    const std::vector<engine::RectTransform*> firstChildren = BuildWorld();
    engine::HeadlessDriver driver(0.02f);
    driver.Run(3);
    float width = 40;
    for (auto _ : state) {
        // Switches between 41 and 40, so each iteration sets a size that differs from the last.
        // Both are exact as floats, so the comparison is reliable.
        width = width == 40 ? 41 : 40;
        firstChildren[0]->SetSizeDelta({width, 40});
        engine::LayoutRebuilder::RunMarked();
    }
    engine::World::Reset();
}

BENCHMARK(BM_SteadyLayoutFrame)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_OneRowResized)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
