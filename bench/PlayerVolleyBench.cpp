// The player character standing among 12 enemies and firing its own weapon: at every frame the control
// step aims at the nearest enemy, and at attack speed 200 the character waits 0.25 s after each shot's
// last volley before the next shot: 3 front arrows, a fan of 3, 2 side pairs and 1 rear arrow, repeated
// twice 0.1 s apart, 33 projectiles a shot, which hit the enemies or the walls around the room and go
// back to their pool. Reported: the time and the heap allocations per frame, the projectiles fired per
// frame and the frame time per projectile fired; the aim is no allocation in a steady frame.
#include "bench/support/AllocationCounter.h"
#include "bench/support/Iterations.h"

#include "combat/attack/AttackManager.h"
#include "combat/attack/BulletManager.h"
#include "combat/attack/PlayersWeapon.h"
#include "combat/attack/RegularProjectile.h"
#include "combat/records/Pools.h"
#include "combat/units/AvatarConfig.h"
#include "combat/units/Collider2DEvents.h"
#include "combat/units/EffectsController.h"
#include "combat/units/Enemy.h"
#include "combat/units/Joystick.h"
#include "combat/units/Player.h"
#include "combat/units/PlayerAttributesStatic.h"
#include "combat/units/PlayerController.h"
#include "combat/units/PlayerMovement.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/combat/support/FakeRunData.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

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

namespace {

using namespace quarnis;

// Lets a player character shoot at a crowd in a closed room and measures the frames, with
// projectiles going through a real spawn pool. VolleyRoom does all the setup in its constructor,
// in an order that matters: services and fakes, player stats, pools with the arrow template,
// walls, hero and weapon, enemies, then a warm-up run. The benchmark only adds a listener that
// counts spawned projectiles and steps the driver. The room's objects belong to the static world;
// VolleyRoom owns just the driver and the two fakes.
constexpr int kEnemies = 12;
// Layer numbers, not masks. They become bits by shifting: 1 << 8 is 256 and 1 << 9 is 512.
constexpr int kUnitLayer = 8;
constexpr int kWallLayer = 9;
// Enough for twelve full shots of 33, which take 396, before the pool would need a copy beyond its
// preload.
constexpr int kPreloaded = 400;

// Makes an integer stat with a fixed value and no asset file behind it. The base value is written
// before Refresh, so that the refresh works from it.
class BenchIntStat : public IntDynamicAttribute {
public:
    static std::shared_ptr<IntDynamicAttribute> Of(int value) {
        auto stat = engine::Asset::CreateInstance<BenchIntStat>();
        stat->baseValue = value;
        stat->Refresh();
        return stat;
    }
};

// The same for float stats, which hold the player's damage and speeds and the weapon's reductions.
class BenchFloatStat : public FloatDynamicAttribute {
public:
    static std::shared_ptr<FloatDynamicAttribute> Of(float value) {
        auto stat = engine::Asset::CreateInstance<BenchFloatStat>();
        stat->baseValue = value;
        stat->Refresh();
        return stat;
    }
};

// Builds the template that the pool copies. The root carries the kinematic body and the
// projectile; the collider sits on a child, whose relay is handed to the projectile as its
// externalCollider. The three references must point into this hierarchy.
engine::SceneObject* MakeArrow() {
    engine::SceneObject* arrow = engine::SceneObject::Create("Arrow");
    // Switched off before it gets any component, so the template itself never takes part in the
    // scene while it is being put together.
    arrow->SetActive(false);
    auto* body = arrow->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::SceneObject* hitbox = engine::SceneObject::Create("Hitbox");
    hitbox->GetTransform()->SetParent(arrow->GetTransform(), false);
    hitbox->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    auto* relay = hitbox->AddComponent<Collider2DEvents>();
    engine::SceneObject* visual = engine::SceneObject::Create("Visual");
    visual->GetTransform()->SetParent(arrow->GetTransform(), false);
    auto* projectile = arrow->AddComponent<RegularProjectile>();
    projectile->mRigidBody = body;
    projectile->externalCollider = relay;
    projectile->visual = visual;
    return arrow;
}

// The wall layer is what ties these boxes to the level's two masks. A wall left on another layer
// would not be matched by them.
void MakeWall(engine::Vector3 at, engine::Vector2 size) {
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    wall->SetLayer(kWallLayer);
    wall->GetTransform()->SetPosition(at);
    wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

// Everything the benchmark needs to fire, alive for one run. The weapon pointer is kept only so
// that a listener can be attached; the object itself goes with the world.
struct VolleyRoom {
    engine::HeadlessDriver driver{0.02f};
    std::unique_ptr<test::FakeGameLevelManager> level;
    std::unique_ptr<test::FakeRunData> run;
    PlayersWeapon* weapon = nullptr;

    VolleyRoom() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        level = std::make_unique<test::FakeGameLevelManager>();
        level->wallMask = engine::LayerMask(1 << kWallLayer);
        // 256 | 512 = 768 selects units and walls, while wallMask above holds the walls alone.
        level->playerModifierMask = engine::LayerMask((1 << kUnitLayer) | (1 << kWallLayer));
        run = std::make_unique<test::FakeRunData>();
        level->joystick = engine::SceneObject::Create("Joystick")->AddComponent<Joystick>();

        auto stats = engine::Asset::CreateInstance<PlayerAttributesStatic>();
        stats->damage = BenchFloatStat::Of(10.0f);
        stats->attackSpeed = BenchFloatStat::Of(200.0f);
        stats->moveSpeed = BenchFloatStat::Of(150.0f);
        // The bench has no registry asset and needs none but this entry.
        GlobalData::UseEmptyRegistry();
        // Has to follow UseEmptyRegistry, since the entry goes into the registry set up there, and
        // it comes before the hero and the weapon are built.
        GlobalData::RegisterData<PlayerAttributesStatic>(stats);

        engine::SceneObject::Create("Attacks")->AddComponent<AttackManager>();
        engine::SceneObject* pools = engine::SceneObject::Create("Pools");
        pools->AddComponent<Pools>();
        // Both pools get a group object under Pools and are registered under their name. Only the
        // projectile pool receives a template below; the hits pool stays without one.
        for (const std::string* name : {&Pools::PlayerProjectilesPoolID, &Pools::PlayerHitsPoolID}) {
            engine::SceneObject* group = engine::SceneObject::Create(*name);
            group->GetTransform()->SetParent(pools->GetTransform(), false);
            platform::spawnpool::SpawnPools::Create(*name, *group);
        }
        engine::SceneObject* arrow = MakeArrow();
        auto pool = std::make_unique<platform::spawnpool::TemplatePool>(arrow->GetTransform());
        // Set before the move below, after which this pointer is empty and the spawn pool owns the
        // settings.
        pool->preloadAmount = kPreloaded;
        platform::spawnpool::SpawnPools::Get(Pools::PlayerProjectilesPoolID)->CreateTemplatePool(std::move(pool));

        // A closed room of 16 by 16 around the character.
        MakeWall(engine::Vector3(0.0f, 8.0f, 0.0f), engine::Vector2(18.0f, 1.0f));
        // The walls reach 9 to each side of their centre, past the outer faces of their neighbours
        // at 8.5, so the corners are closed. The inner faces lie at 7.5.
        MakeWall(engine::Vector3(0.0f, -8.0f, 0.0f), engine::Vector2(18.0f, 1.0f));
        MakeWall(engine::Vector3(8.0f, 0.0f, 0.0f), engine::Vector2(1.0f, 18.0f));
        MakeWall(engine::Vector3(-8.0f, 0.0f, 0.0f), engine::Vector2(1.0f, 18.0f));

        auto data = engine::Asset::CreateInstance<UnitData>();
        data->health = 100.0f;
        {
            // Hero and bow are built in one batch, so the controller, the movement and the weapon
            // have their references before it ends.
            engine::ConstructionBatch batch;
            engine::SceneObject* hero = engine::SceneObject::Create("Hero");
            hero->SetTag("Player");
            auto* body = hero->AddComponent<engine::Rigidbody2D>();
            body->SetBodyType(engine::RigidbodyType2D::Kinematic);
            auto* circle = hero->AddComponent<engine::CircleCollider2D>();
            auto* movement = hero->AddComponent<PlayerMovement>();
            movement->_rigidbody2D = body;
            movement->_collider = circle;
            auto* player = hero->AddComponent<Player>();
            player->SetUnitData(data);
            auto* controller = hero->AddComponent<PlayerController>();
            controller->ControlledUnit = player;
            controller->_playerMovement = movement;
            engine::SceneObject* bow = engine::SceneObject::Create("Bow");
            bow->GetTransform()->SetParent(hero->GetTransform(), false);
            weapon = bow->AddComponent<PlayersWeapon>();
            // The same object the pool was given as its template; another arrow here would have no
            // preloaded copies.
            weapon->baseProjectile = arrow;
            // Two repetitions make three volleys. Each has 3 front arrows (one plus the 2 added),
            // 3 in the fan, 4 at the sides (two pairs) and 1 at the rear: 11 a volley, 33 a shot.
            weapon->repetition = BenchIntStat::Of(2);
            weapon->frontArrowsAdditionCount = BenchIntStat::Of(2);
            weapon->diagonalArrowsCount = BenchIntStat::Of(3);
            weapon->sideArrowsCount = BenchIntStat::Of(2);
            weapon->rearArrowsCount = BenchIntStat::Of(1);
            weapon->frontArrowsDamageReduction = BenchFloatStat::Of(20.0f);
            weapon->damageReduction = BenchFloatStat::Of(0.0f);
            player->mainWeapon = weapon;
        }
        for (int i = 0; i < kEnemies; ++i) {
            Enemy* enemy = nullptr;
            {
                engine::ConstructionBatch batch;
                engine::SceneObject* body = engine::SceneObject::Create("Enemy" + std::to_string(i));
                body->SetLayer(kUnitLayer);
                // Three rows of four: x is -3, -1, 1 or 3 and y is 3, 4.5 or 6. Enemy 6 stands at
                // (1, 4.5). The last row ends at 6.3, clear of the wall face at 7.5.
                body->GetTransform()->SetPosition(engine::Vector3(static_cast<float>(i % 4) * 2.0f - 3.0f,
                                                                  3.0f + static_cast<float>(i / 4) * 1.5f, 0.0f));
                body->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(0.6f, 0.6f));
                engine::SceneObject* avatar = engine::SceneObject::Create("Avatar");
                avatar->GetTransform()->SetParent(body->GetTransform(), false);
                enemy = body->AddComponent<Enemy>();
                enemy->avatarConfig = avatar->AddComponent<AvatarConfig>();
                enemy->effectsController = body->AddComponent<EffectsController>();
                enemy->SetUnitData(data);
            }
            // Replaces the 100 from the unit data, so that no enemy dies and the number of targets
            // stays the same. In float arithmetic 1e12 minus 10 is still 1e12, as neighbouring
            // floats are 65536 apart there. The maximum is raised first, so the current value
            // never exceeds it.
            enemy->SetMaxHealth(1e12f);
            enemy->SetCurrentHealth(1e12f);
            enemy->SetReady(true);
            level->enemies.push_back(enemy);
        }
        // Past the start delay and a few shots, so that the pools and lists have their steady sizes.
        driver.Run(200);
    }
    // The fakes go first, because the level still lists the enemies and the joystick that
    // World::Reset removes.
    ~VolleyRoom() {
        run.reset();
        level.reset();
        engine::World::Reset();
    }
    // The destructor resets the one shared world, so a second copy would tear it down twice.
    VolleyRoom(const VolleyRoom&) = delete;
    VolleyRoom& operator=(const VolleyRoom&) = delete;
};

void BM_PlayerVolleyFrame(benchmark::State& state) {
    VolleyRoom room;
    long long allocations = 0;
    long long fired = 0;
    // Attached after the room's warm-up shots and before the first counted frame, so fired holds
    // only projectiles of the loop, and the cost of adding the listener stays out of the
    // allocation count.
    room.weapon->ProjectileSpawned.AddListener(
        base::signals::Signal<AProjectile*>::Callback::FromLambda([&fired](AProjectile*) { ++fired; }));
    for (auto _ : state) {
        bench::ResetAllocations();
        room.driver.Step();
        allocations += bench::Allocations();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    // Shows whether the weapon really fires. Two gaps of 0.1 s and a wait of 0.25 s make a shot
    // cycle of about 0.45 s, or 22.5 frames of 0.02 s, so about 33 / 22.5 = 1.5 is expected.
    state.counters["projectiles_per_frame"] = static_cast<double>(fired) / frames;
    // The measured time divided by the projectiles fired: seconds per projectile.
    state.counters["time_per_projectile"] =
        benchmark::Counter(static_cast<double>(fired), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The explicit count avoids the library's trial runs, each of which would build and warm up a
// whole room. It also spreads the averages over many shots, as most frames of a cycle fire
// nothing.
BENCHMARK(BM_PlayerVolleyFrame)->Iterations(bench::FixedIterations(10000));

} // namespace

BENCHMARK_MAIN();
