// The whole fight of the combat fixtures: the walled room of 20 × 30 with its obstacles, the player
// character walking and firing its volleys by the scripted joystick, 50 enemies (shooters, brutes and
// bombers with their trees, agents and animators) that cannot die, and a steady 300 projectiles in
// flight: what the player character and the shooters fire, topped up each frame from the shooters'
// guns. After a warm-up of 300 frames it measures 2,000 frames of 1/60 s. Reported: the 50th and
// 99th percentiles and the maximum of the frame's CPU time, and the heap allocations per frame (the
// top-ups apart); the aims are a p99 of at most 1 ms and no allocation.
#include "bench/support/AllocationCounter.h"
#include "bench/support/AllocationSites.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/Iterations.h"

#include "tests/combat/support/FightHarness.h"

#include "combat/attack/RangedWeapon.h"
#include "combat/units/Enemy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace quarnis;

constexpr int kWarmUp = 300;
constexpr int kFrames = 2000;
constexpr std::size_t kInFlight = 300;

struct Fight {
    test::FightHarness harness;
    std::vector<RangedWeapon*> guns;
    int next = 0;
    long long topUpAllocations = 0;

    static test::FightHarness::Options Options() {
        test::FightHarness::Options options;
        options.fixtures = std::string(QUARNIS_TEST_FIXTURES) + "/combat/fight";
        options.enemyHealth = 1e9f;
        options.record = false;
        return options;
    }

    Fight() : harness(Options()) {
        for (const test::FightHarness::EnemyLog& log : harness.Enemies())
            if (log.enemy->GetSceneObject()->Name().rfind("Shooter", 0) == 0)
                for (const engine::Ref<WeaponRecord>& weapon : log.enemy->weapons)
                    if (auto* gun = dynamic_cast<RangedWeapon*>(weapon.Get())) guns.push_back(gun);
        for (int i = 0; i < kWarmUp; ++i) Frame();
        topUpAllocations = 0;
    }

    // Fires from the shooters' guns in a turning fan until 300 fly; a gun not yet bound to its bullet
    // manager spawns nothing, so a frame tries each gun at most a few times.
    void TopUp() {
        const std::size_t tries = guns.size() * 4;
        for (std::size_t i = 0; i < tries && harness.ActiveProjectiles() < kInFlight; ++i) {
            RangedWeapon* gun = guns[static_cast<std::size_t>(next) % guns.size()];
            const float angle = static_cast<float>(next * 37 % 360);
            const engine::Vector3 from = gun->GetTransform()->Position();
            gun->SpawnProjectile(from, engine::Quaternion::Euler(0.0f, 0.0f, angle), gun->baseProjectile.Get());
            ++next;
        }
    }

    void Frame() {
        const long long before = bench::Allocations();
        TopUp();
        topUpAllocations += bench::Allocations() - before;
        harness.Step();
    }
};

void BM_CombatFight(benchmark::State& state) {
    Fight fight;
    std::vector<double> frames;
    frames.reserve(kFrames + 16);
    long long allocations = 0;
    std::size_t inFlight = 0;
    const std::unique_ptr<bench::AllocationSites> sites = bench::AllocationSites::FromEnvironment();
    if (sites) sites->Start();
    for (auto _ : state) {
        bench::ResetAllocations();
        const double begin = bench::ThreadMilliseconds();
        fight.Frame();
        const double end = bench::ThreadMilliseconds();
        allocations += bench::Allocations();
        frames.push_back(end - begin);
        inFlight += fight.harness.ActiveProjectiles();
    }
    if (sites) {
        sites->Stop();
        sites->Report(12);
    }
    const auto count = static_cast<double>(frames.size());
    bench::ReportFrameTimes(state, frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / count;
    state.counters["topup_allocs_per_frame"] = static_cast<double>(fight.topUpAllocations) / count;
    state.counters["projectiles_in_flight"] = static_cast<double>(inFlight) / count;
}
BENCHMARK(BM_CombatFight)->Iterations(bench::FixedIterations(kFrames))->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
