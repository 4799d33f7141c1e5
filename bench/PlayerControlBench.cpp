// The player character's control at every frame of a room: 20 walking frames under the joystick, then
// 20 standing frames that aim at the nearest of 12 enemies and attack (the attack routine runs; the
// character holds no weapon here, so no projectile is fired). Reported per frame: the time and the
// heap allocations; the aim is none.
#include "bench/support/AllocationCounter.h"
#include "bench/support/Iterations.h"
#include "bench/support/NoRegistry.h"

#include "combat/units/AvatarConfig.h"
#include "combat/units/EffectsController.h"
#include "combat/units/Enemy.h"
#include "combat/units/Joystick.h"
#include "combat/units/Player.h"
#include "combat/units/PlayerController.h"
#include "combat/units/PlayerMovement.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/combat/support/FakeRunData.h"

#include "core/services/DefaultGame.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Drives a player character with a scripted joystick and averages the cost of its frames.
// ControlWorld builds the scene once: game services, fake level and run data, the hero with its
// controller, and the enemies listed in the level. The benchmark then sets the joystick and steps
// the driver in each iteration, with the frame number alone deciding between walking and standing.
// The objects live in the static world, while the fakes belong to ControlWorld and go first when
// it ends.
constexpr int kEnemies = 12;
constexpr int kPhaseFrames = 20;

// Writes the inherited input field directly, so the bench can steer without any pointer or touch
// events.
class HeldJoystick : public quarnis::Joystick {
public:
    void Hold(engine::Vector2 value) { input = value; }
};

// The joystick pointer does not own its object; the object was created in the world and is gone
// after World::Reset.
struct ControlWorld {
    engine::HeadlessDriver driver{0.02f};
    std::unique_ptr<quarnis::test::FakeGameLevelManager> level;
    std::unique_ptr<quarnis::test::FakeRunData> run;
    HeldJoystick* joystick = nullptr;

    ControlWorld() {
        engine::World::Reset();
        engine::Scenes::CreateScene("Bench");
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        level = std::make_unique<quarnis::test::FakeGameLevelManager>();
        run = std::make_unique<quarnis::test::FakeRunData>();
        joystick = engine::SceneObject::Create("Joystick")->AddComponent<HeldJoystick>();
        level->joystick = joystick;
        // One UnitData serves the hero and all the enemies, so a change to it here reaches every
        // unit in the room.
        auto data = engine::Asset::CreateInstance<quarnis::UnitData>();
        data->health = 100.0f;
        {
            // The references between the hero's components are all set before this scope closes
            // the batch. A new component that needs wiring belongs inside it too.
            engine::ConstructionBatch batch;
            engine::SceneObject* hero = engine::SceneObject::Create("Hero");
            hero->SetTag("Player");
            auto* body = hero->AddComponent<engine::Rigidbody2D>();
            body->SetBodyType(engine::RigidbodyType2D::Kinematic);
            auto* circle = hero->AddComponent<engine::CircleCollider2D>();
            auto* movement = hero->AddComponent<quarnis::PlayerMovement>();
            movement->_rigidbody2D = body;
            movement->_collider = circle;
            auto* player = hero->AddComponent<quarnis::Player>();
            player->SetUnitData(data);
            auto* controller = hero->AddComponent<quarnis::PlayerController>();
            controller->ControlledUnit = player;
            controller->_playerMovement = movement;
        }
        for (int i = 0; i < kEnemies; ++i) {
            quarnis::Enemy* enemy = nullptr;
            {
                engine::ConstructionBatch batch;
                engine::SceneObject* body = engine::SceneObject::Create("Enemy" + std::to_string(i));
                // Three rows of four: x is -3, -1, 1 or 3 and y is 4, 6 or 8. Enemy 5 stands at
                // (-1, 6).
                body->GetTransform()->SetPosition(engine::Vector3(static_cast<float>(i % 4) * 2.0f - 3.0f,
                                                                  4.0f + static_cast<float>(i / 4) * 2.0f, 0.0f));
                engine::SceneObject* avatar = engine::SceneObject::Create("Avatar");
                avatar->GetTransform()->SetParent(body->GetTransform(), false);
                enemy = body->AddComponent<quarnis::Enemy>();
                enemy->avatarConfig = avatar->AddComponent<quarnis::AvatarConfig>();
                enemy->effectsController = body->AddComponent<quarnis::EffectsController>();
                enemy->SetUnitData(data);
            }
            enemy->SetReady(true);
            level->enemies.push_back(enemy);
        }
        driver.Run(60); // past the start delay
    }
    // The level still points to the joystick and the enemies, so the fakes are released while
    // those objects exist and the world is reset last.
    ~ControlWorld() {
        run.reset();
        level.reset();
        engine::World::Reset();
    }
};

void BM_PlayerControlFrame(benchmark::State& state) {
    ControlWorld world;
    long long allocations = 0;
    long long frame = 0;
    for (auto _ : state) {
        // Frames 0 to 19 walk and 20 to 39 stand, then the pattern repeats. The side changes every
        // 40 frames, so a full square takes 160. Frame 45 walks, since 45 / 20 = 2 is even, and
        // goes up, since 45 / 40 = 1.
        const bool walking = (frame / kPhaseFrames) % 2 == 0;
        // Walks in a small square so that the character stays among the enemies.
        const long long side = (frame / (kPhaseFrames * 2)) % 4;
        const engine::Vector2 directions[4] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}};
        // The counter restarts just before the input is set and is read right after the step, so
        // the loop's own bookkeeping stays out of the sum.
        bench::ResetAllocations();
        world.joystick->Hold(walking ? directions[side] : engine::Vector2::Zero());
        world.driver.Step();
        allocations += bench::Allocations();
        ++frame;
    }
    // An average over walking and standing frames together: one allocation in each cycle of 40
    // frames would show as 0.025.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
// With an explicit iteration count the library makes no trial runs of growing length, so the world
// is not rebuilt to find one.
BENCHMARK(BM_PlayerControlFrame)->Iterations(bench::FixedIterations(20000));

} // namespace

BENCHMARK_MAIN();
