// The cost of the render systems in a steady frame: 20 particle systems of 500 live particles and 200
// animators advance after LateUpdate, and one camera records every particle at the render step; a
// further 200 animators play through override controllers clips with four events a second, each
// handled by a component on the animator's object. Reports the time per particle and per animator per
// frame and the heap allocations of one steady frame. A last world has 50 unit avatars whose clips'
// four events a second reach listeners through the avatar's signals.
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "combat/units/AvatarConfig.h"

#include "base/signals/Signal.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/World.h"
#include "engine/render/AnimationEventHandlers.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorOverrideController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRecord.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace bench {

// A behaviour with work in every step, as game behaviours have.
class Counting : public engine::StateMachineBehaviour {
public:
    long long steps = 0;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) override {
        ++steps;
        // Writes the state's progress back into a parameter, so the step includes a parameter
        // write as well as the callback.
        animator.SetFloat(kBlend, info.normalizedTime);
    }
    // Hashed at compile time, so no string is hashed during the steps. MakeController adds the
    // parameter under the same name, and the two must change together.
    static constexpr int kBlend = engine::Animator::StringToHash("Blend");
};

ENGINE_REGISTER_TYPE(Counting, "Bench.Counting", "Bench", engine::StateMachineBehaviour);

// Receives the attack clip's events, as a unit's avatar does.
class Avatar : public engine::ScriptBehaviour {
public:
    // Static, so it sums over the avatars and carries on from one benchmark to the next. Readers
    // must take a difference, as SteadyFrame does.
    static inline long long events = 0;
    // An event counts only if it brings its clip along, so a lost clip would show as a lower
    // events_per_frame.
    void PerformAttackByAnim(const engine::AnimationEvent& e) { events += e.Clip() ? 1 : 0; }
    void StopAttackByAnim() { ++events; }
    template <class V>
    void Fields(V&) {}
};

ENGINE_REGISTER_TYPE(Avatar, "Bench.Avatar", "Bench", engine::ScriptBehaviour);
// MakeOverride names these methods as strings in its events, so renaming one means changing it
// there too.
ENGINE_REGISTER_ANIMATION_EVENT(Avatar, PerformAttackByAnim);
ENGINE_REGISTER_ANIMATION_EVENT(Avatar, StopAttackByAnim);

} // namespace bench

namespace {

constexpr int kSystems = 20;
constexpr int kParticles = 500;
// Used twice: 200 animators on the plain controller and 200 on override controllers, 400 together.
constexpr int kAnimators = 200;

std::shared_ptr<engine::AnimatorController> MakeController() {
    auto controller = engine::AnimatorController::Create("Bench");
    controller->AddParameter("Blend", engine::AnimatorControllerParameterType::Float);
    controller->AddParameter("Hit", engine::AnimatorControllerParameterType::Trigger);
    // Held by reference, so the states are added to the layer's own state machine and not to a
    // copy.
    engine::AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
    base.AddState("Idle", 2.0f).AddBehaviour<bench::Counting>();
    base.AddStateMachine("Combat").AddState("Attack", 0.5f).AddBehaviour<bench::Counting>();
    return controller;
}

std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length) {
    auto clip = engine::AnimationClip::Create(name, length);
    // Looping keeps the events coming for as long as the state holds: a one second clip with four
    // events gives four each second.
    clip->SetLooping(true);
    return clip;
}

// Idle <-> Attack on "Shoot"; the attack clip is replaced by a 1 s clip with four events.
std::shared_ptr<engine::AnimatorOverrideController>
MakeOverride(const std::shared_ptr<engine::AnimatorController>& unit) {
    auto attack = Clip("HeavyAttack", 1.0f);
    std::vector<engine::AnimationEvent> events(4);
    // The events lie at 0.1, 0.35, 0.6 and 0.85 s, inside the 1 s clip. Even ones start an attack
    // and odd ones stop it, so one pass gives two of each.
    for (std::size_t i = 0; i < events.size(); ++i) {
        events[i].functionName = i % 2 == 0 ? "PerformAttackByAnim" : "StopAttackByAnim";
        events[i].time = 0.1f + 0.25f * static_cast<float>(i);
    }
    attack->SetEvents(events);
    auto overrides = engine::AnimatorOverrideController::Create("Brute", unit);
    // The keys are the names of the clips MakeUnit puts in its states, not the names of the
    // states.
    overrides->Set("DefaultAttack", attack);
    overrides->Set("DefaultIdle", Clip("BruteIdle", 2.0f));
    return overrides;
}

std::shared_ptr<engine::AnimatorController> MakeUnit() {
    using Mode = engine::AnimatorConditionMode;
    auto controller = engine::AnimatorController::Create("Unit");
    controller->AddParameter("Shoot", engine::AnimatorControllerParameterType::Bool);
    engine::AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
    // The target is given by name, as the "Attack" state is only added on the next line. Callers
    // set "Shoot" once and leave it on, so the way back to Idle is not taken while measuring.
    base.AddState("Idle", Clip("DefaultIdle", 1.0f)).AddTransition("Attack").AddCondition(Mode::If, "Shoot");
    base.AddState("Attack", Clip("DefaultAttack", 0.5f)).AddTransition("Idle").AddCondition(Mode::IfNot, "Shoot");
    return controller;
}

// Starts from an empty world and adds only the parts asked for. The camera is there in each mix,
// which SteadyFrame relies on when it looks up the first recorded camera.
void BuildWorld(bool particles, bool animators) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    if (particles) {
        for (int i = 0; i < kSystems; ++i) {
            auto* system = engine::SceneObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
            system->Main().maxParticles = kParticles;
            // Lives of 1 to 2 s mean that roughly 333 of 500 particles die each second, far fewer
            // than the 2000 offered, so maxParticles sets the number alive.
            system->Main().startLifetime = engine::MinMaxCurve(1.0f, 2.0f);
            system->Main().startSpeed = 1.0f;
            system->Emission().rateOverTime = 2000.0f; // keeps it full: every death is replaced
            // A seed per system makes the runs repeatable while the systems still differ from each
            // other.
            system->SetRandomSeed(static_cast<std::uint32_t>(i));
            system->Play();
        }
    }
    if (animators) {
        // The 200 heroes share this one controller. The units below each get an override
        // controller and clips of their own over one shared base.
        auto controller = MakeController();
        for (int i = 0; i < kAnimators; ++i)
            engine::SceneObject::Create("Hero")->AddComponent<engine::Animator>()->SetController(controller);
        auto unit = MakeUnit();
        for (int i = 0; i < kAnimators; ++i) {
            engine::SceneObject* object = engine::SceneObject::Create("Unit");
            object->AddComponent<bench::Avatar>();
            auto* animator = object->AddComponent<engine::Animator>();
            animator->SetController(MakeOverride(unit));
            animator->SetBool("Shoot", true);
        }
    }
}

constexpr int kAvatars = 50;

// Counts the avatar signals, as a unit's attack task listens to them.
struct AvatarListener {
    static inline long long signals = 0;
    // Only a start that carries a time is counted.
    void Started(std::optional<float> time) { signals += time ? 1 : 0; }
    void Stopped() { ++signals; }
};

void AvatarFrame(benchmark::State& state) {
    engine::World::Reset();
    engine::Scenes::CreateScene("Bench");
    // The callbacks are bound to the address of this local, so it has to outlive the avatars. The
    // World::Reset at the end of the function sees to that.
    AvatarListener listener;
    auto unit = MakeUnit();
    for (int i = 0; i < kAvatars; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Avatar");
        auto* avatar = object->AddComponent<quarnis::AvatarConfig>();
        avatar->AttackStarted().AddListener(
            quarnis::AvatarConfig::TimedSignal::Callback::Bind(&listener, &AvatarListener::Started));
        avatar->AttackStopped().AddListener(
            base::signals::Signal<>::Callback::Bind(&listener, &AvatarListener::Stopped));
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetController(MakeOverride(unit));
        animator->SetBool("Shoot", true);
        avatar->avatarAnimator = animator;
    }
    engine::HeadlessDriver driver(0.02f);
    // 150 steps of 0.02 s are three seconds, or about three passes of the attack clip, before
    // anything is counted.
    driver.Run(150);
    bench::ResetAllocations();
    for (int i = 0; i < 50; ++i) driver.Step(); // one second: every avatar's four events
    const long long allocations = bench::Allocations();
    const long long signalsBefore = AvatarListener::signals;
    for (auto _ : state) driver.Step();
    // The plain sum over the 50 steps above, which make up one second, so no division is needed.
    state.counters["allocations_per_second"] = static_cast<double>(allocations);
    // With one counted signal per event, 50 avatars with four events a second give 200 signals
    // over 50 frames, which is 4 per frame.
    state.counters["signals_per_frame"] =
        static_cast<double>(AvatarListener::signals - signalsBefore) / static_cast<double>(state.iterations());
    // The inverted rate is the time per avatar and frame: a frame of 10 microseconds over 50
    // avatars comes out at 200 ns.
    state.counters["ns_per_avatar"] = benchmark::Counter(static_cast<double>(state.iterations()) * kAvatars,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}

void SteadyFrame(benchmark::State& state, bool particles, bool animators) {
    BuildWorld(particles, animators);
    engine::HeadlessDriver driver(0.02f);
    driver.Run(150); // every system full, dying and re-emitting; both records have grown
    bench::ResetAllocations();
    // One step is counted on its own, outside the timed loop, so the figure is that of a single
    // frame and not an average.
    driver.Step();
    const long long allocations = bench::Allocations();
    const long long eventsBefore = bench::Avatar::events;
    for (auto _ : state) driver.Step();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations);
    if (particles) {
        state.counters["ns_per_particle"] =
            benchmark::Counter(static_cast<double>(state.iterations()) * kSystems * kParticles,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["recorded_draws"] =
            static_cast<double>(engine::RenderRecord::Last().DrawsOf(engine::RenderRecord::Last().Cameras()[0]).size());
    }
    if (animators) {
        // 200 units with four events a second give 800 events over 50 frames, so about 16 per
        // frame are expected.
        state.counters["events_per_frame"] =
            static_cast<double>(bench::Avatar::events - eventsBefore) / static_cast<double>(state.iterations());
        // Twice kAnimators, since heroes and units both advance: time is divided by 400 animators
        // per frame.
        state.counters["ns_per_animator"] =
            benchmark::Counter(static_cast<double>(state.iterations()) * kAnimators * 2,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    engine::World::Reset();
}

// The two flags choose what BuildWorld creates and which counters are reported, so comparing the
// three mixes shows what each part adds to a frame.
void BM_ParticlesAndRecord(benchmark::State& state) { SteadyFrame(state, true, false); }
void BM_Animators(benchmark::State& state) { SteadyFrame(state, false, true); }
void BM_WholeFrame(benchmark::State& state) { SteadyFrame(state, true, true); }
void BM_AvatarRelay(benchmark::State& state) { AvatarFrame(state); }

BENCHMARK(BM_ParticlesAndRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Animators)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AvatarRelay)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
