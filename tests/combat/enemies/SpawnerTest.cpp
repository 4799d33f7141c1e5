/*
 * Tests the life of a spawner's units: PrepareUnits makes inactive copies of templates and lists
 * them, ActivatePreparedUnits places them, moves them to the spawned list and wakes them if asked,
 * and DestroySpawner kills those that are not ready. HoleSpawner is tested as a spawner that takes
 * the first two steps by itself, one batch after a delay. The tests make their templates first,
 * then a carrier enemy bearing the spawner, and run a frame before they look at prepared units.
 */
#include "combat/enemies/Spawner.h"
#include "combat/enemies/HoleSpawner.h"

#include "tests/combat/enemies/SpawnerFixture.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {

// A unit that cannot take damage.
class UndamageableUnit : public Unit {};

// SpawnerWeaponsTest.cpp uses CountingBrain through the shared header without registering it, so
// it depends on this line being linked into the same program.
ENGINE_REGISTER_TYPE(CountingBrain, "Tests.Enemies.CountingBrain", "Tests", BaseBrain);
ENGINE_REGISTER_TYPE(UndamageableUnit, "Tests.Enemies.UndamageableUnit", "Tests", Unit);

namespace QUARNIS_FILE_SCOPE {

class SpawnerTest : public SpawnerFixture {
protected:
    static constexpr engine::Vector3 kAt{5.0f, 5.0f, 0.0f};

    // A carrier at kAt with a spawner over these templates.
    Spawner& MakeSpawner(const std::vector<engine::Ref<Unit>>& templates, SpawnMode mode = SpawnMode::AllUnits,
                         int number = 1) {
        // MakeCarrier fills this pointer through its reference parameter before it calls the
        // lambda. The returned reference lasts no longer than the carrier, so tests that loop
        // destroy the carrier and call MakeSpawner again.
        Spawner* spawner = nullptr;
        carrier = MakeCarrier<Spawner>(kAt, spawner, [&](Spawner& s) {
            s.unitsToSpawn = templates;
            s.spawnMode = mode;
            s.numberToSpawn = number;
        });
        return *spawner;
    }
    // Copies plain pointers out in list order, so a batch can still be compared after the spawner
    // has emptied its list.
    static std::vector<DamagableUnit*> Units(const std::vector<engine::Ref<DamagableUnit>>& list) {
        std::vector<DamagableUnit*> units;
        for (const engine::Ref<DamagableUnit>& entry : list) units.push_back(entry.Get());
        return units;
    }

    Enemy* carrier = nullptr;
};

TEST_F(SpawnerTest, PreparingMakesHiddenSpawnedCopiesUnderTheSpawnRootAtTheSpawnersPlace) {
    Enemy* imp = MakeTemplate("Imp");
    Enemy* orc = MakeTemplate("Orc");
    struct Case {
        SpawnMode mode;
        int number;
        std::vector<std::string> names;
    };
    // Every set template in order, or `number` picks of the seeded stream.
    const Case cases[] = {
        {SpawnMode::AllUnits, 7, {"Imp(Clone)", "Orc(Clone)"}},
        {SpawnMode::RandomFromUnits, 12, {}},
        {SpawnMode::RandomFromUnits, 0, {}},
    };
    for (const Case& c : cases) {
        // The null entry in the middle yields nothing in either mode. For AllUnits the number 7
        // has no effect and two copies come out.
        Spawner& spawner = MakeSpawner({imp, nullptr, orc}, c.mode, c.number);
        EXPECT_EQ(spawner.SpawnRoot(), enemyRoot) << "an empty spawn root becomes the room's enemy root";
        driver.Step();
        // Seeded after the frame and straight before the call, so draws made elsewhere during the
        // frame cannot shift the picks.
        engine::Random::InitState(17);
        spawner.PrepareUnits();
        const std::vector<DamagableUnit*> prepared = Units(spawner.PreparedUnits());
        std::vector<std::string> expected = c.names;
        if (c.mode == SpawnMode::RandomFromUnits) {
            // The same picks again from the same seed, with repetition; the empty entry makes nothing.
            engine::Random::InitState(17);
            for (int i = 0; i < c.number; ++i) {
                // Mirrors one draw per pick over the three entries: 0 is Imp, 1 the null entry, 2
                // Orc. A pick of 1 still uses up a draw, so the batch may hold fewer than 12
                // units. Changing the number or order of draws in PrepareUnits would break this
                // match.
                const int pick = engine::Random::Range(0, 3);
                if (pick != 1) expected.push_back(pick == 0 ? "Imp(Clone)" : "Orc(Clone)");
            }
        }
        std::vector<std::string> names;
        for (DamagableUnit* unit : prepared) names.push_back(unit->GetSceneObject()->Name());
        EXPECT_EQ(names, expected);
        for (DamagableUnit* unit : prepared) {
            EXPECT_FALSE(unit->GetSceneObject()->ActiveSelf());
            EXPECT_EQ(unit->GetTransform()->Parent(), enemyRoot);
            EXPECT_FLOAT_EQ(unit->GetTransform()->Position().x, kAt.x);
            EXPECT_FLOAT_EQ(unit->GetTransform()->Position().y, kAt.y);
            EXPECT_EQ(unit->SpawnType(), SpawnType::UnitSpawned);
            EXPECT_TRUE(unit->IgnoreStartDelay());
        }
        EXPECT_EQ(imp->SpawnType(), SpawnType::VariantSpawned) << "the template is untouched";
        EXPECT_TRUE(spawner.SpawnedUnits().empty());
        engine::Object::DestroyImmediate(carrier->GetSceneObject());
    }
}

TEST_F(SpawnerTest, ATemplateThatCannotDieIsLeftOutWithAWarning) {
    Enemy* imp = MakeTemplate("Imp");
    Unit* plain = Make<UndamageableUnit>();
    Spawner& spawner = MakeSpawner({plain, imp});
    driver.Step();
    engine::LogCapture log;
    spawner.PrepareUnits();
    ASSERT_EQ(spawner.PreparedUnits().size(), 1u);
    EXPECT_EQ(spawner.PreparedUnits()[0]->GetSceneObject()->Name(), "Imp(Clone)");
    EXPECT_TRUE(log.Contains("Spawner 'Carrier': the template 'Unit' is not a damageable unit"));
    // Gives the rejected copy a frame to disappear. The one child left is the Imp copy, since
    // templates and carriers do not hang under the enemy root.
    driver.Step();
    EXPECT_EQ(enemyRoot->ChildCount(), 1u) << "its copy is gone";
}

TEST_F(SpawnerTest, ABadSetUpIsAnErrorNamingTheSpawnerAndPreparesNothing) {
    Enemy* imp = MakeTemplate("Imp");
    struct Case {
        std::vector<engine::Ref<Unit>> templates;
        SpawnMode mode;
        bool outOfRange;
        std::string message;
    };
    // RandomFromUnits has nothing to pick from in an empty list, and the cast of 7 reaches a mode
    // that the spawner does not know.
    const Case cases[] = {
        {{}, SpawnMode::RandomFromUnits, false, "Spawner 'Carrier': RandomFromUnits needs at least one unit template"},
        {{imp}, static_cast<SpawnMode>(7), true, "Spawner 'Carrier': spawnMode 7 is not a spawn mode"},
    };
    for (const Case& c : cases) {
        Spawner& spawner = MakeSpawner(c.templates, c.mode, 3);
        driver.Step();
        try {
            spawner.PrepareUnits();
            ADD_FAILURE() << c.message;
        } catch (const std::out_of_range& error) {
            // Neither exception type derives from the other, so the handler entered tells which
            // one was thrown, and the order of the handlers does not matter.
            EXPECT_TRUE(c.outOfRange);
            EXPECT_EQ(error.what(), c.message);
        } catch (const std::invalid_argument& error) {
            EXPECT_FALSE(c.outOfRange);
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_TRUE(spawner.PreparedUnits().empty());
        EXPECT_EQ(enemyRoot->ChildCount(), 0u);
        // The number depends on the mode, so an unknown mode makes this query throw too, while an
        // empty list leaves the configured 3 readable. TryPrepareUnits turns the exception into
        // false and a log entry.
        if (c.outOfRange) {
            EXPECT_THROW(spawner.NumberToSpawn(), std::out_of_range);
        } else {
            EXPECT_EQ(spawner.NumberToSpawn(), 3);
            engine::LogCapture log;
            EXPECT_FALSE(spawner.TryPrepareUnits());
            EXPECT_TRUE(log.Contains(c.message)) << "its users log the error";
        }
        engine::Object::DestroyImmediate(carrier->GetSceneObject());
    }
}

TEST_F(SpawnerTest, ReleasingPlacesTheUnitsAtTheSpawnRootAndMovesThemUnderTheEnemyRoot) {
    Enemy* imp = MakeTemplate("Imp");
    Enemy* orc = MakeTemplate("Orc");
    engine::Transform* hole = engine::SceneObject::Create("Hole")->GetTransform();
    hole->SetPosition({3.0f, 4.0f, 0.0f});
    hole->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 40.0f));
    for (const bool activate : {true, false}) {
        Spawner& spawner = MakeSpawner({imp, orc});
        // Replaces the enemy root that was filled in at waking. The units must take the hole's
        // place and rotation yet end up under the enemy root, so the two transforms have to
        // differ.
        spawner.spawnRoot = hole;
        driver.Step();
        spawner.PrepareUnits();
        const std::vector<DamagableUnit*> prepared = Units(spawner.PreparedUnits());
        // Returns the batch in the order it was prepared and lists it as spawned even when given
        // false, which leaves the units inactive.
        const std::vector<DamagableUnit*> released = spawner.ActivatePreparedUnits(activate);
        EXPECT_EQ(released, prepared);
        EXPECT_EQ(Units(spawner.SpawnedUnits()), prepared);
        EXPECT_TRUE(spawner.PreparedUnits().empty());
        for (DamagableUnit* unit : released) {
            EXPECT_EQ(unit->GetTransform()->Parent(), enemyRoot);
            EXPECT_FLOAT_EQ(unit->GetTransform()->Position().x, 3.0f);
            EXPECT_FLOAT_EQ(unit->GetTransform()->Position().y, 4.0f);
            EXPECT_NEAR(unit->GetTransform()->EulerAngles().z, 40.0f, 1e-3f);
            EXPECT_EQ(unit->GetSceneObject()->ActiveSelf(), activate);
            // No frame has run since the release, so an activated unit's brain is started within
            // the call itself.
            EXPECT_EQ(Starts(unit), activate ? 1 : 0);
        }
        driver.Run(3);
        for (DamagableUnit* unit : released)
            EXPECT_EQ(unit->Ready(), activate) << "started without waiting for its start delay";
        EXPECT_TRUE(spawner.ActivatePreparedUnits(true).empty()) << "a batch is released once";
        engine::Object::DestroyImmediate(carrier->GetSceneObject());
    }
}

TEST_F(SpawnerTest, ItCannotSpawnAtItsMaximumOfLivingUnitsUntilOneDies) {
    Enemy* imp = MakeTemplate("Imp");
    Spawner& spawner = MakeSpawner({imp}, SpawnMode::RandomFromUnits, 2);
    driver.Step();
    std::vector<DamagableUnit*> released;
    // The limit, 5 by default, is compared with the living units before a batch and not with the
    // batch's size. With 0, 2 and 4 living all three batches of two may go, which makes 6.
    for (int batch = 0; batch < 3; ++batch) {
        EXPECT_TRUE(spawner.CanSpawn()) << batch;
        spawner.PrepareUnits();
        for (DamagableUnit* unit : spawner.ActivatePreparedUnits(true)) released.push_back(unit);
    }
    driver.Run(3);
    // 6 - 1 = 5 living still meets the limit; it takes the second death, which leaves 4, to make
    // room.
    released[5]->DieImmediately();
    EXPECT_EQ(spawner.AliveSpawnedUnits(), 5);
    EXPECT_FALSE(spawner.CanSpawn()) << "5 of 5 living";
    released[1]->DieImmediately();
    EXPECT_EQ(spawner.AliveSpawnedUnits(), 4);
    EXPECT_TRUE(spawner.CanSpawn());
    EXPECT_EQ(spawner.SpawnedUnits().size(), 6u) << "dead units stay in the list";
    EXPECT_EQ(spawner.MaxPossibleChildren(), std::vector<Unit*>(5, imp));
}

TEST_F(SpawnerTest, DestroyingKillsThePreparedUnitsAndTheReleasedOnesThatAreNotReady) {
    Enemy* imp = MakeTemplate("Imp");
    Spawner& spawner = MakeSpawner({imp}, SpawnMode::RandomFromUnits, 1);
    driver.Step();
    // Prepares a batch of one and releases it. Units released before the three frames have time to
    // become ready; the two released after them are not ready when the spawner is destroyed.
    const auto release = [&](bool activate) {
        spawner.PrepareUnits();
        return static_cast<Enemy*>(spawner.ActivatePreparedUnits(activate).front());
    };
    Enemy* ready = release(true);
    Enemy* stunned = release(true);
    driver.Run(3);
    Enemy* notStarted = release(false);
    Enemy* starting = release(true);
    // The stun takes readiness from a unit that had already started, so it joins those that must
    // die.
    stunned->Stun(5.0f);
    spawner.PrepareUnits();
    spawner.PrepareUnits();
    const std::vector<DamagableUnit*> prepared = Units(spawner.PreparedUnits());
    ASSERT_TRUE(ready->Ready());
    ASSERT_FALSE(stunned->Ready());
    spawner.DestroySpawner();
    EXPECT_TRUE(spawner.SpawnerDestroyed());
    EXPECT_TRUE(ready->IsUnitAlive()) << "a ready unit lives on";
    for (Enemy* dead : {stunned, notStarted, starting}) EXPECT_TRUE(dead->IsDead()) << dead->Ready();
    for (DamagableUnit* unit : prepared) EXPECT_TRUE(unit->IsDead());
    EXPECT_FALSE(notStarted->DropLoot()) << "they die at once";
    EXPECT_TRUE(spawner.PreparedUnits().empty());
    EXPECT_TRUE(spawner.SpawnedUnits().empty());
}

class HoleSpawnerTest : public SpawnerFixture {};

TEST_F(HoleSpawnerTest, ItReleasesItsOneRandomBatchOnceAtItsOpening) {
    Enemy* imp = MakeTemplate("Imp");
    Enemy* orc = MakeTemplate("Orc");
    engine::Transform* opening = engine::SceneObject::Create("Opening")->GetTransform();
    opening->SetPosition({7.0f, 2.0f, 0.0f});
    HoleSpawner* hole = nullptr;
    MakeCarrier<HoleSpawner>({5.0f, 5.0f, 0.0f}, hole, [&](HoleSpawner& h) {
        h.unitsToSpawn = {imp, orc};
        h.spawnMode = SpawnMode::RandomFromUnits;
        h.numberToSpawn = 3;
        h.InitRoot = opening;
    });
    // The hole spawner prepares without a call from the test, so its batch exists after this
    // frame, and the wait for the release is timed from here.
    driver.Step();
    ASSERT_EQ(hole->PreparedUnits().size(), 3u) << "prepared at its first frame";
    // RunUntil gives -1 when 2 seconds pass without a release, and the comparison with the delay
    // then fails.
    const float releasedAfter = RunUntil([&] { return !hole->SpawnedUnits().empty(); }, 2.0f);
    EXPECT_NEAR(releasedAfter, hole->StartDelay, 0.03f);
    for (const engine::Ref<DamagableUnit>& unit : hole->SpawnedUnits()) {
        EXPECT_TRUE(unit->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(unit->GetTransform()->Parent(), enemyRoot);
        // The opening at 7, 2 decides the place, not the carrier at 5, 5.
        EXPECT_FLOAT_EQ(unit->GetTransform()->Position().x, 7.0f);
        EXPECT_FLOAT_EQ(unit->GetTransform()->Position().y, 2.0f);
        EXPECT_FLOAT_EQ(unit->BaseStartDelay(), kSpawnClip);
        EXPECT_EQ(Starts(unit.Get()), 1);
    }
    // Runs far past the release. A second batch, even one only prepared, would show as more than 3
    // children of the enemy root or in one of the two lists.
    driver.Run(500);
    EXPECT_EQ(hole->SpawnedUnits().size(), 3u) << "exactly its one batch, once";
    EXPECT_TRUE(hole->PreparedUnits().empty());
    EXPECT_EQ(enemyRoot->ChildCount(), 3u);
    for (const engine::Ref<DamagableUnit>& unit : hole->SpawnedUnits()) {
        EXPECT_TRUE(unit->Ready());
        EXPECT_EQ(Starts(unit.Get()), 1);
    }
}

TEST_F(HoleSpawnerTest, ItsCarriersDeathKillsTheBatchNotYetReleased) {
    Enemy* imp = MakeTemplate("Imp");
    HoleSpawner* hole = nullptr;
    Enemy* carrier = MakeCarrier<HoleSpawner>({5.0f, 5.0f, 0.0f}, hole, [&](HoleSpawner& h) {
        h.unitsToSpawn = {imp, imp};
        // Long enough for the batch to be prepared but still waiting when the carrier dies after
        // ten frames.
        h.StartDelay = 2.0f;
    });
    driver.Run(10);
    const std::vector<engine::Ref<DamagableUnit>> prepared = hole->PreparedUnits();
    ASSERT_EQ(prepared.size(), 2u);
    // Nothing here calls DestroySpawner: the spawner reacts to its carrier's death by itself,
    // before another frame runs.
    carrier->DieImmediately();
    EXPECT_TRUE(hole->SpawnerDestroyed());
    for (const engine::Ref<DamagableUnit>& unit : prepared) EXPECT_TRUE(unit->IsDead());
    driver.Run(150);
    EXPECT_TRUE(hole->SpawnedUnits().empty()) << "nothing is released after";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
