// Showing and hiding a tree of linked views: a root parent, ten parents under it, a hundred plain views
// under each. Once the lists exist, a show and hide cycle must not allocate.

#include "bench/support/AllocationCounter.h"
#include "view/behaviours/AViewBehaviour.h"
#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

namespace {

// A leaf view that counts its showings, and one benchmark that drives a thousand of them through
// two levels of parent views. The tree is built once outside the timed loop, and a warm-up cycle
// lets the lists grow. Each timed iteration then calls show and hide on the root alone. The
// counter shared by all leaves and the allocation total are read after the loop, and either of
// them can turn the run into an error.
class CountingView : public quarnis::AViewBehaviour {
public:
    static inline long long shows = 0;

protected:
    void OnShow() override {
        AViewBehaviour::OnShow();
        ++shows;
    }
};

constexpr int kParents = 10;
constexpr int kViewsPerParent = 100;

void BM_ShowAndHideATreeOfAThousandViews(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    auto* root = engine::SceneObject::Create("root")->AddComponent<quarnis::ParentViewBehaviour>();
    for (int p = 0; p < kParents; ++p) {
        engine::SceneObject* parentObject = engine::SceneObject::Create("parent");
        parentObject->GetTransform()->SetParent(root->GetTransform());
        auto* parent = parentObject->AddComponent<quarnis::ParentViewBehaviour>();
        for (int v = 0; v < kViewsPerParent; ++v) {
            engine::SceneObject* viewObject = engine::SceneObject::Create("view");
            viewObject->GetTransform()->SetParent(parent->GetTransform());
            viewObject->AddComponent<CountingView>();
        }
    }
    // One cycle first: any list that grows on first use has grown.
    root->OnShowView(nullptr);
    root->OnHideView(nullptr);
    // Drops the counts of the warm-up cycle, so that the check after the loop can compare for
    // equality.
    CountingView::shows = 0;

    const long long before = bench::Allocations();
    for (auto _ : state) {
        root->OnShowView(nullptr);
        root->OnHideView(nullptr);
        benchmark::ClobberMemory();
    }
    const long long allocations = bench::Allocations() - before;
    const double cycles = static_cast<double>(state.iterations());
    constexpr int kViews = kParents * kViewsPerParent;
    state.counters["allocs_per_cycle"] = benchmark::Counter(static_cast<double>(allocations) / cycles);
    // An inverted rate: elapsed time divided by cycles times 1000 views, which gives time per
    // view.
    state.counters["time_per_view"] =
        benchmark::Counter(cycles * kViews, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // With 200 iterations the counter must stand at exactly 200 000; a view skipped or shown twice
    // in a cycle breaks the equality.
    if (CountingView::shows != static_cast<long long>(state.iterations()) * kViews)
        state.SkipWithError("not every view was shown once per cycle");
    if (allocations != 0) state.SkipWithError("a show and hide cycle allocated");
    engine::World::Reset();
}
BENCHMARK(BM_ShowAndHideATreeOfAThousandViews);

} // namespace

BENCHMARK_MAIN();
