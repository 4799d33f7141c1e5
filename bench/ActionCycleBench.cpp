// The engine's side of an action that starts and ends every few frames, as an enemy's attack does:
// at its start it listens to five signals of its avatar and starts a routine that waits for the end
// of the frame and a clip of length 0; when that ends it starts a second one that waits two frames,
// then it stops listening. 50 such actions run, each starting again two frames after its end.
// Reported: the heap allocations per frame once every list and routine has its size; the aim is none.
#include "bench/support/AllocationCounter.h"
#include "bench/support/Iterations.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/World.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Waits.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kActions = 50;
constexpr int kWarmUpFrames = 200;

struct Avatar {
    base::signals::Signal<std::optional<float>> attackStarted;
    std::array<base::signals::Signal<>, 4> triggers;
};

class CyclingAction : public engine::ScriptBehaviour {
public:
    Avatar* avatar = nullptr;
    long long cycles = 0;

protected:
    void Update() override {
        if (_running || --_pause > 0) return;
        _running = true;
        Listen(true);
        _stop = StartRoutine(StopAfterClip());
    }

private:
    using Trigger = base::signals::Signal<>::Callback;
    using Timed = base::signals::Signal<std::optional<float>>::Callback;

    void OnTrigger() {}
    void OnTimed(std::optional<float>) {}

    void Listen(bool listen) {
        const Timed timed = Timed::Bind(this, &CyclingAction::OnTimed);
        const Trigger trigger = Trigger::Bind(this, &CyclingAction::OnTrigger);
        if (listen) {
            avatar->attackStarted.AddListener(timed);
            for (auto& signal : avatar->triggers) signal.AddListener(trigger);
        } else {
            avatar->attackStarted.RemoveListener(timed);
            for (auto& signal : avatar->triggers) signal.RemoveListener(trigger);
        }
    }

    engine::Routine StopAfterClip() {
        co_await engine::EndOfFrame{};
        co_await engine::Seconds{0.0f};
        _stop = {};
        _end = StartRoutine(EndAfterTwoFrames());
    }

    engine::Routine EndAfterTwoFrames() {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        _end = {};
        Listen(false);
        _running = false;
        _pause = 2;
        ++cycles;
    }

    bool _running = false;
    int _pause = 1;
    engine::RoutineHandle _stop;
    engine::RoutineHandle _end;
};

void BM_ActionCycleFrame(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::HeadlessDriver driver(0.02f);
    std::vector<Avatar> avatars(kActions);
    std::vector<CyclingAction*> actions;
    for (int i = 0; i < kActions; ++i) {
        auto* action = engine::SceneObject::Create("Action" + std::to_string(i))->AddComponent<CyclingAction>();
        action->avatar = &avatars[static_cast<std::size_t>(i)];
        actions.push_back(action);
    }
    driver.Run(kWarmUpFrames);
    long long allocations = 0;
    for (auto _ : state) {
        bench::ResetAllocations();
        driver.Step();
        allocations += bench::Allocations();
    }
    long long cycles = 0;
    for (const CyclingAction* action : actions) cycles += action->cycles;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["cycles"] = static_cast<double>(cycles);
    if (cycles == 0) state.SkipWithError("no action cycled");
    engine::World::Reset();
}
BENCHMARK(BM_ActionCycleFrame)->Iterations(bench::FixedIterations(2000))->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
