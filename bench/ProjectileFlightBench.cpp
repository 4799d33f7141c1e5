// Projectiles in a steady fight: 300 straight shots of an enemy weapon fly through a room of 50 enemy
// colliders; every hit runs the bullet manager's chain (attack boost, burn and rage, then the damage
// formula) and the shot goes back to its pool, to be fired again at once. Reported: the thread's time per frame
// (mean, median, 99th percentile and maximum) and the heap allocations per frame; the aims are a p99 under 0.5 ms and
// no allocation. A second run leaves the burn out, to show what the status effects themselves cost.
#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchPlayer.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/Iterations.h"
#include "bench/support/NoRegistry.h"

#include "combat/attack/AProjectile.h"
#include "combat/attack/AttackBoostModifier.h"
#include "combat/attack/AttackManager.h"
#include "combat/attack/BulletManager.h"
#include "combat/attack/PierceModifier.h"
#include "combat/attack/ProjectileBurnModifier.h"
#include "combat/attack/RageModifier.h"
#include "combat/attack/RangedWeapon.h"
#include "combat/attack/RegularProjectile.h"
#include "combat/attack/RicochetModifier.h"
#include "combat/records/Pools.h"
#include "combat/units/APlayer.h"
#include "combat/units/AvatarConfig.h"
#include "combat/units/Collider2DEvents.h"
#include "combat/units/DamagableUnit.h"
#include "combat/units/EffectsController.h"

#include "tests/combat/support/FakeGameLevelManager.h"

#include "core/services/DefaultGame.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenes/Scenes.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"
#include "platform/spawnpool/TemplatePool.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace quarnis;

// Times a room where a fixed number of shots is kept flying, and splits the heap allocations
// between refilling the air and stepping the engine. Room builds the world in its constructor and
// plays 200 frames untimed, so the timed part starts in a steady state. Run then zeroes the
// allocation sums and calls Room::Frame once per iteration, which tops up the shots through the
// weapon and steps the driver. The shot counter and the two sums live in Room and are read by Run
// after the loop.
constexpr int kProjectiles = 300;
constexpr int kEnemies = 50;
// Layers are bit numbers: the masks below are built as 1 << 8 = 256 for units and 1 << 9 = 512 for
// walls.
constexpr int kUnitLayer = 8;
constexpr int kWallLayer = 9;
constexpr int kFrames = 2000;

// Movement changes and stuns do nothing here, and the defense info is a default one, so hits leave
// the enemies where they stand. The return type is written with its namespace because the method
// has the same name as the type.
class BenchUnit : public DamagableUnit {
public:
    void ChangeMovementMultiplier(float) override {}
    void Stun(float) override {}
    quarnis::DefenseInfo DefenseInfo() const override { return {}; }
};

using bench::BenchPlayer;

// Builds a unit with an "Avatar" child and wires the fields that point at its parts. The batch
// lives until the return, so the object is put together and wired within it; health, layer and
// colliders are set by the caller afterwards.
template <class T>
T* MakeUnit(const std::string& name, engine::Vector3 at) {
    engine::ConstructionBatch batch;
    engine::SceneObject* body = engine::SceneObject::Create(name);
    body->GetTransform()->SetPosition(at);
    engine::SceneObject* avatar = engine::SceneObject::Create("Avatar");
    avatar->GetTransform()->SetParent(body->GetTransform(), false);
    T* unit = body->AddComponent<T>();
    unit->avatarConfig = avatar->AddComponent<AvatarConfig>();
    unit->effectsController = body->AddComponent<EffectsController>();
    unit->disablePerspectiveRotation = true;
    return unit;
}

// Owns the driver and the fake level manager. The weapon and the arrow are plain pointers to
// objects of the world and must not be used after a World::Reset.
struct Room {
    engine::HeadlessDriver driver{0.02f};
    std::unique_ptr<test::FakeGameLevelManager> level;
    RangedWeapon* weapon = nullptr;
    engine::SceneObject* arrow = nullptr;
    // Shots fired so far, warm-up included. Frame derives the next start position from it, and Run
    // subtracts its value at the start to get the shots of the timed part.
    int next = 0;

    explicit Room(bool burn) {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        level = std::make_unique<test::FakeGameLevelManager>();
        level->wallMask = engine::LayerMask(1 << kWallLayer);
        // Units and walls together: 256 | 512 = 768.
        level->enemyModifierMask = engine::LayerMask((1 << kUnitLayer) | (1 << kWallLayer));
        level->recordClosestEnemyQueries = false;
        engine::SceneObject::Create("Attacks")->AddComponent<AttackManager>();
        engine::SceneObject* pools = engine::SceneObject::Create("Pools");
        pools->AddComponent<Pools>();
        // Makes one spawn pool per id, on a group object of the same name. The arrow's template
        // pool is added to the first of them further down, so this has to come before it.
        for (const std::string* name : {&Pools::EnemyProjectilesPoolID, &Pools::EnemyHitsPoolID}) {
            engine::SceneObject* group = engine::SceneObject::Create(*name);
            group->GetTransform()->SetParent(pools->GetTransform(), false);
            platform::spawnpool::SpawnPools::Create(*name, *group);
        }

        // Stands at x = -50, well clear of the enemy columns (x from -7 to 6.5) and of the shots'
        // starts (x from -7.5 to 7.25).
        BenchPlayer* player = MakeUnit<BenchPlayer>("Hero", engine::Vector3(-50.0f, 0.0f, 0.0f));
        player->SetMaxHealth(100.0f);
        player->SetCurrentHealth(60.0f);
        level->player = player;

        // Five rows of ten enemies across the room, a wall above them.
        for (int i = 0; i < kEnemies; ++i) {
            // The remainder gives the column and the integer division the row: enemy 37 is in
            // column 7, row 3, at x = 7 * 1.5 - 7 = 3.5 and y = 4 + 3 * 2 = 10. The last row is at
            // y = 12, below the wall at 16.
            BenchUnit* enemy = MakeUnit<BenchUnit>("Enemy" + std::to_string(i),
                                                   engine::Vector3(static_cast<float>(i % 10) * 1.5f - 7.0f,
                                                                   4.0f + static_cast<float>(i / 10) * 2.0f, 0.0f));
            // A trillion health keeps the enemies standing under steady fire, so the number of
            // targets stays at 50.
            enemy->SetMaxHealth(1e12f);
            enemy->SetCurrentHealth(1e12f);
            enemy->GetSceneObject()->SetLayer(kUnitLayer);
            enemy->GetSceneObject()->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(0.6f, 0.6f));
        }
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->SetLayer(kWallLayer);
        wall->GetTransform()->SetPosition(engine::Vector3(0.0f, 16.0f, 0.0f));
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(40.0f, 1.0f));

        arrow = engine::SceneObject::Create("Arrow");
        // Switched off before its components are added, as this object is the template that shots
        // are copied from and takes no part in the fight itself.
        arrow->SetActive(false);
        auto* body = arrow->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        engine::SceneObject* hitbox = engine::SceneObject::Create("Hitbox");
        hitbox->GetTransform()->SetParent(arrow->GetTransform(), false);
        hitbox->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
        // The collider sits on a child while the rigid body and the projectile sit on the arrow,
        // so the projectile is given this relay to hear of the hits.
        auto* relay = hitbox->AddComponent<Collider2DEvents>();
        engine::SceneObject* visual = engine::SceneObject::Create("Visual");
        visual->GetTransform()->SetParent(arrow->GetTransform(), false);
        auto* projectile = arrow->AddComponent<RegularProjectile>();
        projectile->mRigidBody = body;
        projectile->externalCollider = relay;
        projectile->visual = visual;
        auto pool = std::make_unique<platform::spawnpool::TemplatePool>(arrow->GetTransform());
        // 350 copies: the 300 in the air and 50 to spare, so that refills can be served from ready
        // copies.
        pool->preloadAmount = kProjectiles + 50;
        platform::spawnpool::SpawnPools::Get(Pools::EnemyProjectilesPoolID)->CreateTemplatePool(std::move(pool));

        BenchUnit* shooter = MakeUnit<BenchUnit>("Shooter", engine::Vector3(0.0f, -2.0f, 0.0f));
        {
            // The gun gets its projectile and its full list of modifiers inside this batch, which
            // closes before SetupWeapon is called.
            engine::ConstructionBatch batch;
            engine::SceneObject* gun = engine::SceneObject::Create("Gun");
            gun->GetTransform()->SetParent(shooter->GetTransform(), false);
            weapon = gun->AddComponent<RangedWeapon>();
            weapon->baseProjectile = arrow;
            auto boost = std::make_shared<AttackBoostModifier>();
            boost->damageIncrementPercentage = 20.0f;
            weapon->HitModifiers.push_back(boost);
            // Leaving the burn out changes nothing else in the list: the other four modifiers keep
            // their order, so the two runs differ by the burn alone.
            if (burn) {
                auto fire = std::make_shared<ProjectileBurnModifier>();
                fire->damagePercentage = 10.0f;
                fire->duration = 1.0f;
                weapon->HitModifiers.push_back(fire);
            }
            weapon->HitModifiers.push_back(std::make_shared<RageModifier>());
            // The run's projectile abilities: every shot pierces the rows and may ricochet.
            weapon->HitModifiers.push_back(std::make_shared<PierceModifier>());
            weapon->HitModifiers.push_back(std::make_shared<RicochetModifier>());
        }
        weapon->SetupWeapon(10.0f);
        // Fill the room and let it settle into its steady round of hits and returns.
        for (int frame = 0; frame < 200; ++frame) Frame();
    }
    ~Room() {
        // The level manager must go before the world does. Members are destroyed only after this
        // body, so without this line it would outlive the reset.
        level.reset();
        engine::World::Reset();
    }

    // Allocations of the refills and of the engine frames, apart.
    long long refillAllocations = 0;
    // Both sums are set to zero before the constructor's body runs, so its warm-up frames can
    // already add to them. Run clears them again before timing.
    long long stepAllocations = 0;

    // Keeps 300 shots in the air: every shot that came back is fired again, from a spread of starts.
    void Frame() {
        const long long before = bench::Allocations();
        BulletManager* manager = weapon->BulletManager();
        // The live count is read once and then counted up locally, so the loop fires just the
        // shortfall: with 280 in the air it fires 20, with 300 none.
        for (std::size_t live = manager->ActiveProjectileCount(); live < static_cast<std::size_t>(kProjectiles);
             ++live) {
            // Starts form a grid of 60 columns and 5 rows that repeats after 300 shots. Shot 137
            // takes column 17 and row 2: x = 17 * 0.25 - 7.5 = -3.25 and y = 2 * 0.3 - 1 = -0.4.
            const float x = static_cast<float>(next % 60) * 0.25f - 7.5f;
            const float y = static_cast<float>(next / 60 % 5) * 0.3f - 1.0f;
            weapon->SpawnProjectile(engine::Vector3(x, y, 0.0f), engine::Quaternion::Identity(), arrow);
            ++next;
        }
        const long long refilled = bench::Allocations();
        driver.Step();
        refillAllocations += refilled - before;
        stepAllocations += bench::Allocations() - refilled;
    }
};

void Run(benchmark::State& state, bool burn) {
    Room room(burn);
    room.refillAllocations = 0;
    room.stepAllocations = 0;
    const int firedBefore = room.next;
    std::vector<double> frames;
    // Room for the whole run is taken up front, because the push_back below happens before the
    // allocation count is read: a growing vector would be charged to the frame.
    frames.reserve(kFrames + 16);
    long long allocations = 0;
    for (auto _ : state) {
        // Frame works with differences between its own readings, so zeroing the shared counter
        // here does not disturb its two sums.
        bench::ResetAllocations();
        const double start = bench::ThreadMilliseconds();
        room.Frame();
        frames.push_back(bench::ThreadMilliseconds() - start);
        allocations += bench::Allocations();
    }
    bench::ReportFrameTimes(state, frames);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
    state.counters["refill_allocs_per_frame"] = static_cast<double>(room.refillAllocations) / iterations;
    state.counters["step_allocs_per_frame"] = static_cast<double>(room.stepAllocations) / iterations;
    state.counters["shots_fired_per_frame"] = static_cast<double>(room.next - firedBefore) / iterations;
    // Read after the last step, so shots that came back during that step are not yet replaced and
    // the figure may lie below 300.
    state.counters["projectiles_live"] = static_cast<double>(room.weapon->BulletManager()->ActiveProjectileCount());
}

void BM_ProjectilesWithBoostBurnAndRage(benchmark::State& state) { Run(state, true); }
void BM_ProjectilesWithBoostAndRage(benchmark::State& state) { Run(state, false); }
// The iteration count is set here rather than left to the library, so the percentiles of both runs
// rest on equally many frames.
BENCHMARK(BM_ProjectilesWithBoostBurnAndRage)
    ->Iterations(bench::FixedIterations(kFrames))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProjectilesWithBoostAndRage)->Iterations(bench::FixedIterations(kFrames))->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
