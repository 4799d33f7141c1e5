/*
 * Runs real spawners and checks the units they make: a template is copied under its spawner, set
 * at the spawn height, turned by the spawner's orientation type, and then left active or held back
 * until released. The fixture supplies templates and spawners; a test sets a spawner's fields,
 * calls Spawn and reads the copy's transform, active state and brain. Held-back units take two
 * further steps, TryPrepareSilentUnit for the warning and TryActivateSilentUnit for the release.
 * The inherited `level` object carries the player, the player template and the list of heights
 * asked for. The final test uses a separate fixture to see a player spawner without a run service.
 */
#include "runs/levels/ASpawner.h"
#include "runs/levels/EnemySpawnEffect.h"
#include "runs/levels/ManualUnitSpawner.h"
#include "runs/levels/PlayerSpawner.h"
#include "runs/levels/RandomUnitSpawner.h"
#include "runs/levels/SpecificUnitSpawner.h"

#include "tests/combat/support/UnitFixture.h"
#include "tests/runs/levels/SpawnEffectFixture.h"

#include "combat/units/Trap.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quarnis::test {

// Spawned units are copies of their templates: the fixture's recording types must copy too.
ENGINE_REGISTER_TYPE(RecordingBrain, "Tests.Runs.RecordingBrain", "Tests", BaseBrain);
ENGINE_REGISTER_TYPE(TestPlayer, "Tests.Runs.TestPlayer", "Tests", APlayer);

namespace QUARNIS_FILE_SCOPE {

// Unit templates kept under an inactive holder, so that they never wake; spawners placed off the origin.
class ASpawnerTest : public UnitFixture {
protected:
    ASpawnerTest() {
        templates = engine::SceneObject::Create("Templates");
        // Switched off while still empty, so whatever is parented here later is inactive from that
        // moment.
        templates->SetActive(false);
    }

    template <class T>
    T* Template(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        // Parenting comes before AddComponent, so the object is already inactive through its
        // holder when the component arrives. The other way round the component would join an
        // active object. The object's own active flag is left alone, which is why a copy placed
        // under an active spawner comes out active.
        object->GetTransform()->SetParent(templates->GetTransform(), false);
        return object->AddComponent<T>();
    }

    // The default position has three different non-zero coordinates, so a unit left at the origin,
    // or at the spawner's own depth, fails the position checks.
    template <class S>
    S* Spawner(engine::Vector3 position = engine::Vector3(2.0f, 3.0f, 1.0f)) {
        engine::SceneObject* object = engine::SceneObject::Create("Spawner");
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<S>();
    }

    static EnemySpawnEffect* Effect(ASpawner& spawner) { return AttachSpawnEffect(spawner); }

    engine::SceneObject* templates = nullptr;
};

TEST_F(ASpawnerTest, EveryKindOfSpawnerPutsItsUnitUnderItAtTheSpawnHeight) {
    Unit* unitTemplate = Template<Unit>("Slime");
    Trap* trapTemplate = Template<Trap>("Spikes");
    auto* random = Spawner<RandomUnitSpawner>();
    random->SetUnitToSpawn(unitTemplate);
    auto* trap = Spawner<SpecificUnitSpawner>(engine::Vector3(-4.0f, 1.0f, 0.0f));
    trap->unitType = UnitType::Trap;
    trap->unitToSpawn = trapTemplate;
    auto* manual = Spawner<ManualUnitSpawner>(engine::Vector3(0.0f, -2.0f, 7.0f));
    for (ASpawner* spawner :
         {static_cast<ASpawner*>(random), static_cast<ASpawner*>(trap), static_cast<ASpawner*>(manual)}) {
        SCOPED_TRACE(spawner->GetSceneObject()->Name());
        // The manual spawner gets its template in the call itself. It must also keep it, because
        // the next check reads UnitToSpawn from all three spawners.
        Unit* unit = spawner == manual ? manual->Spawn(unitTemplate) : spawner->Spawn();
        ASSERT_NE(unit, nullptr);
        // The unit has to be a new object; handing out the template itself would use it up for
        // later spawns.
        EXPECT_NE(unit->GetSceneObject(), spawner->UnitToSpawn()->GetSceneObject());
        EXPECT_EQ(unit->GetTransform()->Parent(), spawner->GetTransform());
        const engine::Vector3 at = unit->GetTransform()->Position();
        const engine::Vector3 spawnerAt = spawner->GetTransform()->Position();
        EXPECT_FLOAT_EQ(at.x, spawnerAt.x);
        EXPECT_FLOAT_EQ(at.y, spawnerAt.y);
        // The spawners stand at z 1, 0 and 7, yet each unit ends at -5: the spawn height replaces
        // the spawner's depth and is not added to it.
        EXPECT_FLOAT_EQ(at.z, -5.0f);
        EXPECT_TRUE(spawner->AlreadySpawned());
        EXPECT_EQ(spawner->AlreadySpawnedUnit(), unit);
        EXPECT_TRUE(unit->GetSceneObject()->ActiveSelf());
    }
    // Every spawner asks the height of type None, traps included.
    EXPECT_EQ(level.spawnOffsetsAsked, std::vector<UnitType>(3, UnitType::None));
}

// A missing template is an ordinary case: Spawn gives null without throwing, adds no child and
// leaves the spawner marked as not having spawned.
TEST_F(ASpawnerTest, ASpawnerWithoutUnitMakesNothing) {
    auto* random = Spawner<RandomUnitSpawner>();
    EXPECT_EQ(random->Spawn(), nullptr);
    EXPECT_FALSE(random->AlreadySpawned());
    EXPECT_EQ(random->GetTransform()->ChildCount(), 0u);
    auto* manual = Spawner<ManualUnitSpawner>();
    EXPECT_EQ(manual->Spawn(), nullptr);
}

TEST_F(ASpawnerTest, TheOrientationTypeTurnsTheUnitAboutZ) {
    Unit* unitTemplate = Template<Unit>("Slime");
    // A template turn of 10 degrees tells "keeps the template's turn" (10) apart from "no turn"
    // (0), and shows that a manual angle replaces it: 120, not 130.
    unitTemplate->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 10.0f));
    TestPlayer* player = Make<TestPlayer>();
    // The spawner stands at (2, 3): the player character is dx -3 and dy 3 away.
    player->GetTransform()->SetPosition(engine::Vector3(-1.0f, 6.0f, 0.0f));

    struct Case {
        const char* name;
        UnitOrientationType type;
        float orientation;
        bool withPlayer;
        float expectedZ;
    };
    // For the first case the direction to the player is atan2(3, -3) = 135 degrees from the x
    // axis, and the expected turn is 45. A unit at turn 0 therefore faces up along y, 90 degrees
    // ahead of the x axis. The last case sets 120 to show that None ignores the orientation field.
    const Case cases[] = {
        {"towards the player", UnitOrientationType::TowardsPlayer, 0.0f, true, 45.0f},
        {"towards no player keeps the template's turn", UnitOrientationType::TowardsPlayer, 0.0f, false, 10.0f},
        {"manual", UnitOrientationType::Manual, 120.0f, true, 120.0f},
        {"none", UnitOrientationType::None, 120.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level.player = c.withPlayer ? player : nullptr;
        auto* spawner = Spawner<RandomUnitSpawner>();
        spawner->orientationType = c.type;
        spawner->orientation = c.orientation;
        spawner->SetUnitToSpawn(unitTemplate);
        Unit* unit = spawner->Spawn();
        ASSERT_NE(unit, nullptr);
        const engine::Quaternion expected = engine::Quaternion::Euler(0.0f, 0.0f, c.expectedZ);
        // Compared by the angle between the rotations and not by component, since a quaternion and
        // its negative describe the same turn.
        EXPECT_LT(engine::Quaternion::Angle(unit->GetTransform()->Rotation(), expected), 0.01f);
    }
}

// The orientation has to be resolved before the copy is made. If it threw later, a half-placed
// unit would stay under the spawner, which the child count would show.
TEST_F(ASpawnerTest, AnOrientationOutsideTheEnumerationIsOutOfRangeAndCreatesNothing) {
    auto* spawner = Spawner<RandomUnitSpawner>();
    spawner->SetUnitToSpawn(Template<Unit>("Slime"));
    spawner->orientationType = static_cast<UnitOrientationType>(7);
    EXPECT_THROW(spawner->Spawn(), std::out_of_range);
    EXPECT_EQ(spawner->GetTransform()->ChildCount(), 0u);
    EXPECT_FALSE(spawner->AlreadySpawned());
}

// Both cases copy the same trap template, whose own offset is 0.2, from a spawner holding 0.5. The
// spawner's unitType decides which one wins, not the class of the unit: Trap gives 0.5, Melee
// leaves 0.2.
TEST_F(ASpawnerTest, OnlyATrapSpawnerHandsItsCycleOffsetToTheTrap) {
    struct Case {
        UnitType spawnerType;
        float expectedOffset;
    };
    Trap* trapTemplate = Template<Trap>("Spikes");
    trapTemplate->cycleOffset = 0.2f;
    for (const Case c : {Case{UnitType::Trap, 0.5f}, Case{UnitType::Melee, 0.2f}}) {
        SCOPED_TRACE(static_cast<int>(c.spawnerType));
        auto* spawner = Spawner<SpecificUnitSpawner>();
        spawner->unitType = c.spawnerType;
        spawner->cycleOffset = 0.5f;
        spawner->unitToSpawn = trapTemplate;
        auto* trap = dynamic_cast<Trap*>(spawner->Spawn());
        ASSERT_NE(trap, nullptr);
        EXPECT_FLOAT_EQ(trap->CycleOffset(), c.expectedOffset);
    }
}

// Follows one silent unit through its states: spawned but inactive, warned and still inactive,
// then active with its brain initialized and the warning effect replaced by the spawn effect.
TEST_F(ASpawnerTest, ASilentUnitIsWarnedThenReleasedWithItsBrain) {
    Unit* unitTemplate = Template<Unit>("Slime");
    unitTemplate->GetSceneObject()->AddComponent<RecordingBrain>();
    auto* spawner = Spawner<RandomUnitSpawner>();
    spawner->spawnSilent = true;
    spawner->SetUnitToSpawn(unitTemplate);
    EnemySpawnEffect* effect = Effect(*spawner);

    Unit* unit = spawner->Spawn();
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(unit->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(spawner->IsValidSilentUnit());

    EXPECT_TRUE(spawner->TryPrepareSilentUnit());
    EXPECT_TRUE(effect->warningEffect->IsPlaying());
    EXPECT_FALSE(unit->GetSceneObject()->ActiveSelf());

    auto* copyBrain = dynamic_cast<RecordingBrain*>(unit->Brain());
    ASSERT_NE(copyBrain, nullptr);
    // The log is attached to the copy's brain, not the template's, and only after the warning
    // step, so the entry checked below comes from the activation.
    copyBrain->calls = &calls;
    EXPECT_TRUE(spawner->TryActivateSilentUnit());
    EXPECT_TRUE(unit->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(calls, CallLog{"Brain.Initialize"});
    EXPECT_FALSE(effect->warningEffect->IsPlaying());
    EXPECT_TRUE(effect->spawnEffect->IsPlaying());

    // Released: no longer a valid silent unit.
    EXPECT_FALSE(spawner->TryPrepareSilentUnit());
    // A second release is refused and must not initialize the brain again; the log still holds its
    // one entry.
    EXPECT_FALSE(spawner->TryActivateSilentUnit());
    EXPECT_EQ(calls.size(), 1u);
}

// False does not mean that the unit is still hidden: without a brain the unit ends up active
// although the call reports failure.
TEST_F(ASpawnerTest, ASilentUnitWithoutBrainStaysActiveAndGivesFalse) {
    auto* spawner = Spawner<RandomUnitSpawner>();
    spawner->spawnSilent = true;
    spawner->SetUnitToSpawn(Template<Unit>("Rock"));
    Unit* unit = spawner->Spawn();
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(spawner->TryActivateSilentUnit());
    EXPECT_TRUE(unit->GetSceneObject()->ActiveSelf());
}

// Covers three ways to have no valid silent unit: nothing spawned yet, a unit spawned active, and
// a silent unit that something else has already woken.
TEST_F(ASpawnerTest, NoValidSilentUnitGivesFalseAndChangesNothing) {
    Unit* unitTemplate = Template<Unit>("Slime");
    unitTemplate->GetSceneObject()->AddComponent<RecordingBrain>();

    auto* neverSpawned = Spawner<RandomUnitSpawner>();
    neverSpawned->spawnSilent = true;
    neverSpawned->SetUnitToSpawn(unitTemplate);
    EnemySpawnEffect* effect = Effect(*neverSpawned);
    EXPECT_FALSE(neverSpawned->TryPrepareSilentUnit());
    EXPECT_FALSE(neverSpawned->TryActivateSilentUnit());
    EXPECT_FALSE(effect->warningEffect->IsPlaying());
    EXPECT_FALSE(effect->spawnEffect->IsPlaying());

    auto* loud = Spawner<RandomUnitSpawner>();
    loud->SetUnitToSpawn(unitTemplate);
    Unit* active = loud->Spawn();
    ASSERT_NE(active, nullptr);
    EXPECT_FALSE(loud->IsValidSilentUnit());
    EXPECT_FALSE(loud->TryActivateSilentUnit());

    auto* woken = Spawner<RandomUnitSpawner>();
    woken->spawnSilent = true;
    woken->SetUnitToSpawn(unitTemplate);
    Unit* unit = woken->Spawn();
    ASSERT_NE(unit, nullptr);
    // Woken behind the spawner's back. Validity depends on the unit's present state, so the
    // spawnSilent flag alone is not enough.
    unit->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(woken->TryPrepareSilentUnit());
    EXPECT_FALSE(woken->TryActivateSilentUnit());
}

TEST_F(ASpawnerTest, APlayerSpawnerTakesTheRunServicesPlayerTemplateAndNoTurn) {
    TestPlayer* playerTemplate = nullptr;
    {
        engine::SceneObject* object = engine::SceneObject::Create("Hero");
        object->GetTransform()->SetParent(templates->GetTransform(), false);
        playerTemplate = object->AddComponent<TestPlayer>();
    }
    // Set before the component is added: the spawner already holds the template right after
    // AddComponent, with no other call in between.
    level.playerTemplate = playerTemplate;
    engine::SceneObject* object = engine::SceneObject::Create("PlayerSpawner");
    auto* spawner = object->AddComponent<PlayerSpawner>();
    EXPECT_EQ(spawner->orientationType, UnitOrientationType::None);
    EXPECT_EQ(spawner->UnitToSpawn().Get(), playerTemplate);
    Unit* player = spawner->Spawn();
    ASSERT_NE(player, nullptr);
    // The copy keeps the template's derived class and is not reduced to a plain Unit.
    EXPECT_NE(dynamic_cast<TestPlayer*>(player), nullptr);
}

// No run service is registered here.
class PlayerSpawnerWithoutRunTest : public engine::test::EngineTest {
protected:
    PlayerSpawnerWithoutRunTest() { engine::SceneObject::Create("Game")->AddComponent<DefaultGame>(); }
};

TEST_F(PlayerSpawnerWithoutRunTest, KeepsNoUnitLogsOneErrorAndSpawnsNothing) {
    // Capture starts before the spawner exists, because the error is logged while the component is
    // being added. The entries are counted before Spawn is called, so the count of one covers
    // creation alone.
    engine::LogCapture capture;
    auto* spawner = engine::SceneObject::Create("PlayerSpawner")->AddComponent<PlayerSpawner>();
    int errors = 0;
    for (const engine::LogEntry& entry : capture.Entries())
        if (entry.level == engine::LogLevel::Error) ++errors;
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(spawner->HasUnitSpecified());
    EXPECT_EQ(spawner->Spawn(), nullptr);
    EXPECT_EQ(spawner->GetTransform()->ChildCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
