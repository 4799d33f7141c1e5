/*
 * Checks how LevelVariant sorts the spawners beneath it into sets: one for each segment, then one
 * for the spawners that no segment names. Tests hang spawners under the variant, name some of them
 * in segmentsSetup and compare the returned sets in order. Being active or not has no effect on
 * the grouping; membership of a segment and place in the hierarchy decide it.
 */
#include "runs/levels/LevelVariant.h"
#include "runs/levels/ManualUnitSpawner.h"
#include "runs/levels/PlayerSpawner.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class LevelVariantTest : public engine::test::EngineTest {
protected:
    LevelVariantTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        variant = engine::SceneObject::Create("Variant")->AddComponent<LevelVariant>();
    }

    // A spawner on a new object under the parent (the variant when none), inactive when asked.
    template <class S>
    S* Spawner(engine::SceneObject* parent = nullptr, bool active = true) {
        engine::SceneObject* object = engine::SceneObject::Create("Spawner");
        object->GetTransform()->SetParent((parent ? parent : variant->GetSceneObject())->GetTransform(), false);
        // Switched off before the component is added, so an inactive spawner is never active, not
        // even while it is being set up.
        object->SetActive(active);
        return object->AddComponent<S>();
    }
    // The order of the list matters: it is the order in which the segment's set returns its
    // spawners.
    static EnemySetup Segment(std::vector<ASpawner*> spawners) {
        EnemySetup setup;
        for (ASpawner* spawner : spawners) setup.spawners.emplace_back(spawner);
        return setup;
    }

    FakeGameLevelManager run;
    LevelVariant* variant = nullptr;
};

TEST_F(LevelVariantTest, SegmentsComeFirstInOrderThenTheSpawnersPresentFromTheStart) {
    ASpawner* player = Spawner<PlayerSpawner>();
    engine::SceneObject* enemies = engine::SceneObject::Create("Enemies");
    enemies->GetTransform()->SetParent(variant->GetTransform(), false);
    ASpawner* a = Spawner<ManualUnitSpawner>(enemies);
    ASpawner* wave0a = Spawner<ManualUnitSpawner>(enemies, false);
    // Inactive like the wave spawners but named by no segment, so it belongs to the last set.
    ASpawner* b = Spawner<ManualUnitSpawner>(enemies, false);
    ASpawner* wave1a = Spawner<ManualUnitSpawner>(enemies, false);
    ASpawner* wave0b = Spawner<ManualUnitSpawner>(enemies, false);
    ASpawner* c = Spawner<ManualUnitSpawner>();
    // Created after `c`, but under Enemies, which stands before `c` in the hierarchy. Order of
    // creation is therefore not the order of the walk.
    ASpawner* wave1b = Spawner<ManualUnitSpawner>(enemies, false);
    variant->segmentsSetup.enemySetup = {Segment({wave0a, wave0b}), Segment({wave1a, wave1b})};

    const std::vector<SpawnersSetup> sets = variant->GetAllSpawners();
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].Segment, 0);
    EXPECT_EQ(sets[0].spawners, (std::vector<ASpawner*>{wave0a, wave0b}));
    EXPECT_EQ(sets[1].Segment, 1);
    EXPECT_EQ(sets[1].spawners, (std::vector<ASpawner*>{wave1a, wave1b}));
    // -1 marks the set that belongs to no segment; real segments carry their index from 0.
    EXPECT_EQ(sets[2].Segment, -1);
    // Hierarchy order, inactive spawners included.
    EXPECT_EQ(sets[2].spawners, (std::vector<ASpawner*>{player, a, b, c}));

    const std::vector<SpawnersSetup> waves = variant->GetAllNonPersistantSpawners();
    // The -1 set is left out, so three sets become two, and the segments keep their positions.
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[1].spawners, sets[1].spawners);
}

TEST_F(LevelVariantTest, WithoutSegmentsThereIsOneSetOfAllItsSpawnersAndWithoutSpawnersNone) {
    // Without spawners the result has no sets at all, rather than one empty set marked -1.
    EXPECT_TRUE(variant->GetAllSpawners().empty());
    EXPECT_TRUE(variant->GetAllNonPersistantSpawners().empty());
    ASpawner* a = Spawner<ManualUnitSpawner>();
    ASpawner* b = Spawner<ManualUnitSpawner>(nullptr, false);
    const std::vector<SpawnersSetup> sets = variant->GetAllSpawners();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].Segment, -1);
    EXPECT_EQ(sets[0].spawners, (std::vector<ASpawner*>{a, b}));
    // Both spawners are in the -1 set, so nothing is left here although the variant has spawners.
    EXPECT_TRUE(variant->GetAllNonPersistantSpawners().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
