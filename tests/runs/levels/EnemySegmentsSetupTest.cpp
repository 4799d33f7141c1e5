/*
 * Checks how a list of enemy waves is tidied and then played. Refresh cleans the authored list and
 * prepares its spawners; after the spawners have spawned, PrepareSetup warns the hidden units of
 * one wave and ActivateSetup releases them. The fixture builds spawners under one room object and
 * reads the waves back as plain pointers, so whole lists can be compared.
 */
#include "runs/levels/EnemySegmentsSetup.h"

#include "tests/runs/levels/WaveRoomFixture.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class EnemySegmentsSetupTest : public WaveRoomFixture {
protected:
    EnemySegmentsSetupTest() {
        room = engine::SceneObject::Create("Room");
        slime = EnemyTemplate("Slime");
    }

    // Takes a silent spawner and clears its flag, so a test can see Refresh set it, or see a wave
    // pass over a unit that is already active.
    ASpawner* Loud() {
        ASpawner* spawner = SilentSpawner(slime, room);
        spawner->spawnSilent = false;
        return spawner;
    }
    // The spawners of each wave, in order.
    std::vector<std::vector<ASpawner*>> Waves() const {
        std::vector<std::vector<ASpawner*>> waves;
        for (const EnemySetup& wave : setup.EnemySetup()) {
            waves.emplace_back();
            for (const engine::Ref<ASpawner>& spawner : wave.spawners) waves.back().push_back(spawner.Get());
        }
        return waves;
    }

    engine::SceneObject* room = nullptr;
    WaveEnemy* slime = nullptr;
    EnemySegmentsSetup setup;
};

TEST_F(EnemySegmentsSetupTest, RefreshDropsMissingSpawnersAndEmptyWavesThenMarksAndMovesTheRest) {
    engine::SceneObject* other = engine::SceneObject::Create("Other");
    ASpawner* a = Loud();
    ASpawner* gone = Loud();
    ASpawner* b = Loud();
    ASpawner* alsoGone = Loud();
    ASpawner* c = Loud();
    c->GetTransform()->SetParent(other->GetTransform(), false);
    engine::SceneObject::Create("AfterC")->GetTransform()->SetParent(other->GetTransform(), false);
    // A sibling behind the spawners makes the move visible: the room goes from a, b, Last to Last,
    // a, b. "AfterC" does the same for c under its own parent.
    engine::SceneObject::Create("Last")->GetTransform()->SetParent(room->GetTransform(), false);
    setup.enemySetup = {EnemySetup{{a, gone}}, EnemySetup{{alsoGone, nullptr}}, EnemySetup{}, EnemySetup{{b, c}}};
    // Destroyed after being listed, so the waves hold references to dead objects as well as a
    // plain null. Four waves shrink to two: the first loses one spawner, the second loses both and
    // goes, and the third was empty from the start.
    engine::Object::DestroyImmediate(gone->GetSceneObject());
    engine::Object::DestroyImmediate(alsoGone->GetSceneObject());

    setup.Refresh();
    EXPECT_EQ(Waves(), (std::vector<std::vector<ASpawner*>>{{a}, {b, c}}));
    EXPECT_EQ(setup.SegmentCount(), 2);
    for (ASpawner* spawner : {a, b, c}) EXPECT_TRUE(spawner->spawnSilent);
    // Moved to the end in order: a, then b, each among its parent's children.
    const engine::Transform* roomTransform = room->GetTransform();
    ASSERT_EQ(roomTransform->ChildCount(), 3u);
    EXPECT_EQ(roomTransform->GetChild(1), a->GetTransform());
    EXPECT_EQ(roomTransform->GetChild(2), b->GetTransform());
    EXPECT_EQ(other->GetTransform()->GetChild(1), c->GetTransform());
}

TEST_F(EnemySegmentsSetupTest, SetupsOutsideTheListAreNoneAndPreparingOrActivatingThemDoesNothing) {
    ASpawner* spawner = SilentSpawner(slime, room);
    setup.enemySetup = {EnemySetup{{spawner}}};
    // Spawned first so that there is a hidden unit which a stray index could wrongly warn or wake.
    spawner->Spawn();
    // The result points into the setup's own list and is not a copy.
    EXPECT_EQ(setup.GetSetup(0), &setup.EnemySetup()[0]);
    EXPECT_EQ(setup.GetSetup(1), nullptr);
    EXPECT_EQ(setup.GetSetup(-1), nullptr);
    setup.PrepareSetup(1);
    setup.ActivateSetup(-1);
    EXPECT_FALSE(Warned(*spawner));
    EXPECT_FALSE(UnitOf(*spawner)->GetSceneObject()->ActiveSelf());
}

TEST_F(EnemySegmentsSetupTest, PreparingWarnsEveryHiddenUnitOfTheWaveAndActivatingReleasesThem) {
    ASpawner* first = SilentSpawner(slime, room);
    ASpawner* second = SilentSpawner(slime, room);
    ASpawner* notSilent = Loud();
    setup.enemySetup = {EnemySetup{{first, second, notSilent}}};
    // Spawning comes before preparing, since a spawner without a unit has nothing to warn or
    // release.
    for (ASpawner* spawner : {first, second, notSilent}) spawner->Spawn();

    setup.PrepareSetup(0);
    EXPECT_TRUE(Warned(*first));
    EXPECT_TRUE(Warned(*second));
    EXPECT_FALSE(Warned(*notSilent)) << "an authored active unit has nothing to warn";
    EXPECT_FALSE(UnitOf(*first)->GetSceneObject()->ActiveSelf());

    setup.ActivateSetup(0);
    for (ASpawner* spawner : {first, second}) {
        EXPECT_TRUE(UnitOf(*spawner)->GetSceneObject()->ActiveSelf());
        // Activation also updates each released unit once for its wave, while the unit that was
        // active from the start gets no such update.
        EXPECT_EQ(UnitOf(*spawner)->updatedInWave.size(), 1u);
    }
    EXPECT_TRUE(UnitOf(*notSilent)->updatedInWave.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
