// The cost of ticking behaviour trees: 50 trees of 20 tasks each (a selector with a lower-priority
// abort whose conditional is ticked again every frame, sequences, waits, a repeater, a parallel and
// small actions), restarting when complete. Reports the time per tree and tick and the heap
// allocations of 200 steady frames (restarts included).
#include "bench/support/AllocationCounter.h"

#include "platform/behaviour/Action.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/Conditional.h"
#include "platform/behaviour/Inverter.h"
#include "platform/behaviour/Parallel.h"
#include "platform/behaviour/Repeater.h"
#include "platform/behaviour/Selector.h"
#include "platform/behaviour/Sequence.h"
#include "platform/behaviour/SharedTypes.h"
#include "platform/behaviour/Wait.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace platform::behaviour;

constexpr int kTrees = 50;

// Succeeds in the tick that runs it, so these leaves add the cost of starting and ending a task
// but no waiting.
class Count : public Action {
public:
    TaskStatus OnUpdate() override {
        ++_count;
        return TaskStatus::Success;
    }

private:
    long long _count = 0;
};

class Flag : public Conditional {
public:
    SharedBool flag;
    TaskStatus OnUpdate() override { return flag.Value() ? TaskStatus::Success : TaskStatus::Failure; }
};

// 20 tasks.
std::unique_ptr<Task> MakeTree(BehaviourTree& tree) {
    // Nothing in the benchmark raises this variable, so Flag fails each time and the selector
    // falls through to the patrol. The abort therefore costs its repeated check but never cuts the
    // patrol short.
    tree.SetVariableValue("Alarm", false);
    auto root = std::make_unique<Selector>();
    root->SetAbortType(AbortType::LowerPriority);
    auto& alarm = root->Add<Flag>();
    tree.Bind(alarm.flag, "Alarm");
    auto& patrol = root->Add<Sequence>();
    for (int i = 0; i < 3; ++i) patrol.Add<Count>();
    patrol.Add<Wait>().waitTime = 0.1f;
    auto& inner = patrol.Add<Sequence>();
    for (int i = 0; i < 3; ++i) inner.Add<Count>();
    auto& wait = inner.Add<Wait>();
    // A random length lets the trees drift apart, so their restarts spread over different frames
    // instead of falling together.
    wait.randomWait = true;
    wait.randomWaitMin = 0.05f;
    wait.randomWaitMax = 0.2f;
    // The two inversions cancel out: Success becomes Failure and then Success again. With a single
    // Inverter the patrol would fail here and never reach the repeater and the parallel.
    patrol.Add<Inverter>().Add<Inverter>().Add<Count>();
    auto& repeater = patrol.Add<Repeater>();
    repeater.count = 3;
    repeater.Add<Count>();
    auto& parallel = patrol.Add<Parallel>();
    parallel.Add<Count>();
    parallel.Add<Wait>().waitTime = 0.04f;
    return root;
}

void BM_TickFiftyTreesOfTwentyTasks(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    for (int i = 0; i < kTrees; ++i) {
        auto* tree = engine::SceneObject::Create("Enemy")->AddComponent<BehaviourTree>();
        tree->SetRestartWhenComplete(true);
        tree->SetRoot(MakeTree(*tree));
    }
    engine::HeadlessDriver driver(0.02f);
    driver.Run(5);
    // Counted in a pass of its own, after five frames that start the trees. 200 steps of 0.02 s
    // are 4 s, while the waits of one patrol add up to at most 0.1 + 0.2 + 0.04 = 0.34 s, so
    // restarts are included.
    bench::ResetAllocations();
    driver.Run(200);
    const long long allocations = bench::Allocations();
    for (auto _ : state) driver.Step();
    state.counters["allocations_in_200_frames"] = static_cast<double>(allocations);
    // Rate and invert together give time divided by tree ticks, in seconds: 1,000 iterations in
    // 0.005 s are 50,000 tree ticks, so 1e-7, or 100 ns.
    state.counters["ns_per_tree_tick"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTrees,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}
BENCHMARK(BM_TickFiftyTreesOfTwentyTasks);

} // namespace

BENCHMARK_MAIN();
