/*
 * Runs a spawner on a living carrier through simulated frames of 0.02 s and checks when units
 * appear, how they are placed and when spawning ends. The fixture builds a room and a mouth: the
 * carrier hangs under the room, units appear at the mouth's position and become children of the
 * room. Tests make a template, call MakeSpawner, step the driver, then read the spawner's list of
 * units. That list counts spawns and keeps its entries after a unit dies, so its size and the
 * number alive are checked separately.
 */
#include "combat/enemies/EnemySpawner.h"

#include "tests/combat/enemies/SpawnerFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class EnemySpawnerTest : public SpawnerFixture {
protected:
    EnemySpawnerTest() {
        room = engine::SceneObject::Create("Room")->GetTransform();
        mouth = engine::SceneObject::Create("Mouth")->GetTransform();
        mouth->SetPosition({4.0f, 6.0f, 0.0f});
        // Added to the spawner's own 0.5 s start delay, this puts the first spawn at 1.5 s, which
        // the timing test checks.
        level.startGameDelay = 1.0f;
    }

    // A ready carrier under the room, spawning copies of `templates` at the mouth.
    EnemySpawner& MakeSpawner(const std::vector<engine::Ref<engine::SceneObject>>& templates,
                              const std::function<void(EnemySpawner&)>& configure = {}) {
        // Dereferenced at the end, so MakeCarrier has to fill it in. The carrier's parent matters
        // too: spawned units are expected under the same transform, and the death sweep covers it.
        EnemySpawner* spawner = nullptr;
        carrier = MakeCarrier<EnemySpawner>({5.0f, 5.0f, 0.0f}, spawner, [&](EnemySpawner& s) {
            s.GetTransform()->SetParent(room, true);
            s.SpawnedUnits = templates;
            s.SpawnRoot = mouth;
            if (configure) configure(s);
        });
        // In play: the sweep at a controller's death spares it.
        carrier->SetReady(true);
        return *spawner;
    }
    std::size_t Spawned(const EnemySpawner& spawner) const { return spawner.SpawnedUnitsSoFar().size(); }
    // The list must not be empty, so callers first wait until Spawned has grown. The cast is
    // unchecked and holds because the templates passed in are Enemy objects.
    Enemy* Last(const EnemySpawner& spawner) const {
        return static_cast<Enemy*>(spawner.SpawnedUnitsSoFar().back().Get());
    }

    engine::Transform* room = nullptr;
    engine::Transform* mouth = nullptr;
    // The carrier of the latest MakeSpawner call. A test that loops must destroy it before the
    // next pass, or the old spawner would go on beside the new one.
    Enemy* carrier = nullptr;
};

TEST_F(EnemySpawnerTest, ItSpawnsAfterItsDelaysEveryFourSecondsOrSoAndPausesAtFiveLiving) {
    Enemy* imp = MakeTemplate();
    EnemySpawner& spawner = MakeSpawner({imp->GetSceneObject()});
    driver.Step();
    std::vector<float> times;
    const float start = engine::Time::TimeSinceStart();
    // Thirty seconds is long enough to show the pause: with cycles of at most 4.5 s the fifth
    // spawn comes by 1.5 + 4 × 4.5 = 19.5 s, which leaves over ten seconds in which a sixth would
    // show up.
    while (engine::Time::TimeSinceStart() - start < 30.0f) {
        const std::size_t before = Spawned(spawner);
        driver.Step();
        if (Spawned(spawner) > before) times.push_back(engine::Time::TimeSinceStart() - start);
    }
    ASSERT_EQ(times.size(), 5u) << "it stops at 5 living units";
    EXPECT_NEAR(times[0], 0.5f + 1.0f, 0.03f) << "the start delay plus the start-of-game delay";
    float shortest = 10.0f, longest = 0.0f;
    for (std::size_t i = 1; i < times.size(); ++i) {
        const float cycle = times[i] - times[i - 1];
        EXPECT_GE(cycle, 3.5f - 0.03f);
        EXPECT_LE(cycle, 4.5f + 0.03f);
        shortest = std::min(shortest, cycle);
        longest = std::max(longest, cycle);
    }
    EXPECT_GT(longest - shortest, 0.05f) << "each pause has its own spread";
    EXPECT_EQ(spawner.GetAliveSpawnedUnits(), 5);

    // The dead unit stays in the list, so the refill raises the size to 6 while the number alive
    // returns to 5. The 500 frames after it are 10 s, more than two full cycles, with no seventh
    // spawn.
    spawner.SpawnedUnitsSoFar()[2]->DieImmediately();
    const float refill = RunUntil([&] { return Spawned(spawner) == 6; }, 10.0f);
    EXPECT_GT(refill, 0.0f) << "one died: it goes on";
    EXPECT_LE(refill, 0.5f + 1.0f + 0.05f);
    driver.Run(500);
    EXPECT_EQ(Spawned(spawner), 6u);
    EXPECT_EQ(spawner.GetAliveSpawnedUnits(), 5);
}

TEST_F(EnemySpawnerTest, EachUnitIsTurnedAtTheMouthAndStartsAfterItsSpawnClip) {
    Enemy* imp = MakeTemplate();
    imp->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    for (const bool randomRotation : {true, false}) {
        EnemySpawner& spawner =
            MakeSpawner({imp->GetSceneObject()}, [&](EnemySpawner& s) { s.RandomRotation = randomRotation; });
        driver.Step();
        ASSERT_GT(RunUntil([&] { return Spawned(spawner) == 1; }, 3.0f), 0.0f);
        Enemy* unit = Last(spawner);
        engine::Transform* tr = unit->GetTransform();
        EXPECT_EQ(tr->Parent(), room) << "under the spawner's parent";
        EXPECT_FLOAT_EQ(tr->Position().x, 4.0f);
        EXPECT_FLOAT_EQ(tr->Position().y, 6.0f);
        if (randomRotation) {
            // Tilted back about the unit's right axis after a turn about z: undoing the tilt leaves a turn
            // that keeps z where it was.
            const engine::Vector3 right = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f) * engine::Vector3::Right();
            // The tilt was applied last, so its inverse is multiplied on the left. What remains
            // should be a pure turn about z, which leaves the forward vector alone whatever the
            // random angle was.
            const engine::Quaternion untilted =
                engine::Quaternion::Inverse(engine::Quaternion::AngleAxis(EnemySpawner::rotation, right)) *
                tr->Rotation();
            const engine::Vector3 z = untilted * engine::Vector3::Forward();
            EXPECT_NEAR(z.z, 1.0f, 1e-4f);
            // The axis of the tilt is perpendicular to z, so a tilt of 30 degrees brings the z
            // part of forward down to cos 30°, about 0.866.
            EXPECT_NEAR((tr->Rotation() * engine::Vector3::Forward()).z, std::cos(30.0f * 0.017453292f), 1e-4f);
        } else {
            EXPECT_NEAR(tr->EulerAngles().z, 90.0f, 1e-3f) << "the template's rotation";
        }
        EXPECT_FLOAT_EQ(unit->BaseStartDelay(), kSpawnClip);
        EXPECT_FALSE(unit->IgnoreStartDelay());
        driver.Step();
        EXPECT_TRUE(unit->AvatarAnimator()->GetCurrentAnimatorStateInfo(0).IsName("DefaultSpawn"));
        EXPECT_EQ(Starts(unit), 1);
        EXPECT_FALSE(unit->Ready());
        const float readyAfter = RunUntil([&] { return unit->Ready(); }, 2.0f);
        EXPECT_NEAR(readyAfter, kSpawnClip, 0.05f) << "ready once its spawn clip has played";
        // The room's start of play, should it come now, does not start it again.
        level.startGamePlay.Dispatch();
        driver.Run(3);
        EXPECT_EQ(Starts(unit), 1);
        engine::Object::DestroyImmediate(carrier->GetSceneObject());
    }
}

TEST_F(EnemySpawnerTest, ItsCarriersDeathKillsTheEnemiesUnderTheRootThatAreNotReady) {
    Enemy* imp = MakeTemplate();
    EnemySpawner& spawner = MakeSpawner({imp->GetSceneObject()}, [](EnemySpawner& s) {
        s.SpawnSpeed = 1.0f;
        s.SpawnSpeedDispersion = 0.0f;
    });
    // Placed straight under the room and not made by the spawner, it shows that the sweep goes by
    // parent and readiness, not by the spawner's own list.
    Enemy* stranger = MakeTemplate("Stranger");
    stranger->GetTransform()->SetParent(room, true);
    driver.Step();
    ASSERT_GT(RunUntil([&] { return Spawned(spawner) == 1; }, 3.0f), 0.0f);
    Enemy* first = Last(spawner);
    ASSERT_GT(RunUntil([&] { return Spawned(spawner) == 2; }, 3.0f), 0.0f);
    Enemy* second = Last(spawner);
    ASSERT_TRUE(first->Ready());
    driver.Run(5);
    ASSERT_FALSE(second->Ready()) << "0.1 s after its spawn";
    carrier->DieImmediately();
    EXPECT_TRUE(first->IsUnitAlive()) << "it finished its start";
    EXPECT_TRUE(second->IsDead());
    EXPECT_TRUE(stranger->IsDead()) << "the sweep covers every enemy under the root";
    EXPECT_TRUE(imp->IsUnitAlive()) << "the template is not under the root";
    driver.Run(300);
    EXPECT_EQ(Spawned(spawner), 2u) << "the dead carrier spawns no more";
}

TEST_F(EnemySpawnerTest, WithInfiniteSpawnItGoesOnAfterItsControllerIsGone) {
    Enemy* imp = MakeTemplate();
    for (const bool infinite : {false, true}) {
        Enemy* boss = MakeWithBrain<Enemy>({1.0f, 1.0f, 0.0f}, {false, false});
        EnemySpawner& spawner = MakeSpawner({imp->GetSceneObject()}, [&](EnemySpawner& s) {
            s.ControllerUnit = boss;
            s.InfiniteSpawn = infinite;
            s.SpawnSpeed = 1.0f;
        });
        driver.Step();
        ASSERT_GT(RunUntil([&] { return Spawned(spawner) == 1; }, 3.0f), 0.0f);
        boss->DieImmediately();
        engine::Object::Destroy(boss->GetSceneObject());
        // Ten seconds at a SpawnSpeed of 1 leave time for several spawns, and the limit of five
        // living still lies above two. The pass without InfiniteSpawn may reach two, which allows
        // for one more spawn after the boss dies.
        driver.Run(500);
        EXPECT_EQ(Spawned(spawner) > 2u, infinite) << Spawned(spawner);
        // A reference may already be empty if its unit is gone, hence the check. Clearing the
        // units and the carrier keeps this pass out of the next one.
        for (const engine::Ref<DamagableUnit>& unit : spawner.SpawnedUnitsSoFar())
            if (unit) engine::Object::DestroyImmediate(unit->GetSceneObject());
        engine::Object::DestroyImmediate(carrier->GetSceneObject());
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
