/*
 * Checks ClassicLevelMode on enemies built in a test scene: registration, the cleared test, health
 * totals, fading out and clearing. Each test makes its enemies with MakeEnemy, registers them with
 * the mode the fixture holds by value, then changes an enemy's state or object and asks the mode
 * again. State set after registration shows in the next answer, so an enemy need not be registered
 * again when it dies. RecordingFadeOut takes the place of a real fade and keeps the values the
 * mode passed to it.
 */
#include "runs/levels/ClassicLevelMode.h"

#include "tests/combat/support/UnitFixture.h"

#include "combat/units/Enemy.h"
#include "combat/units/IRendererFadeOut.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A fade-out that records what it was asked, or throws when told to.
class RecordingFadeOut : public engine::ScriptBehaviour, public IRendererFadeOut {
public:
    void FadeOutImplementation(float fadeTime, float delay) override {
        // The throw comes before the push, so a failing fade leaves `asked` empty.
        if (fail) throw std::runtime_error("broken renderer");
        asked.push_back({fadeTime, delay});
    }
    // Passes -1 for both values, so a call through this overload can be told apart from one that
    // gives real times.
    void FadeOutImplementation() override { FadeOutImplementation(-1.0f, -1.0f); }
    base::signals::Signal<>& FadeComplete() override { return fadeComplete; }

    template <class V>
    void Fields(V&) {}

    struct Ask {
        float fadeTime, delay;
    };
    std::vector<Ask> asked;
    bool fail = false;
    base::signals::Signal<> fadeComplete;
};

class LevelModeTest : public UnitFixture {
protected:
    // Returns the enemy unregistered: each test registers it itself, and so picks the order or
    // leaves one out.
    Enemy* MakeEnemy(EnemyState state = EnemyState::Ready, SpawnType spawnType = SpawnType::VariantSpawned,
                     float health = 10.0f, float maxHealth = 10.0f) {
        Enemy* enemy = Make<Enemy>();
        enemy->SetState(state);
        enemy->SetSpawnType(spawnType);
        enemy->SetMaxHealth(maxHealth);
        enemy->SetCurrentHealth(health);
        return enemy;
    }

    // The component lives on the avatar config's object, which owns it. The returned pointer is
    // only for reading what was recorded and is valid as long as that object is.
    RecordingFadeOut* AddFadeOut(Enemy& enemy) {
        auto* fade = enemy.AvatarConfig()->GetSceneObject()->AddComponent<RecordingFadeOut>();
        enemy.AvatarConfig()->avatarFadeOut = fade;
        return fade;
    }

    ClassicLevelMode mode;
};

TEST_F(LevelModeTest, RegistersEachEnemyOnceAndCopiesThemInOrder) {
    Enemy* first = MakeEnemy();
    Enemy* second = MakeEnemy();
    mode.RegisterEnemy(second);
    mode.RegisterEnemy(first);
    mode.RegisterEnemy(second);
    // Neither the repeated enemy nor the null is added: four calls leave two entries, in the order
    // of first registration.
    mode.RegisterEnemy(nullptr);
    std::vector<Enemy*> copy = mode.CurrentEnemies();
    EXPECT_EQ(copy, (std::vector<Enemy*>{second, first}));
    // The list is returned by value, so emptying the copy leaves the mode's own two entries in
    // place.
    copy.clear();
    EXPECT_EQ(mode.CurrentEnemies().size(), 2u);
    EXPECT_EQ(mode.AliveEnemyCount(), 2);
}

TEST_F(LevelModeTest, AClassicRoomIsClearedWhenEveryRegisteredEnemyIsDead) {
    // With nothing registered the room already counts as cleared, because no enemy is left that is
    // not dead.
    EXPECT_TRUE(mode.AllEnemiesDead());
    EXPECT_TRUE(mode.CheckIfLevelCleared());
    EXPECT_FALSE(mode.AnyAliveEnemies());

    Enemy* first = MakeEnemy(EnemyState::Ready);
    Enemy* second = MakeEnemy(EnemyState::Prepared);
    mode.RegisterEnemy(first);
    mode.RegisterEnemy(second);
    EXPECT_FALSE(mode.CheckIfLevelCleared());
    // A Prepared enemy is not counted as alive, yet it is not dead either: two are registered, one
    // is alive.
    EXPECT_EQ(mode.AliveEnemyCount(), 1);
    first->SetState(EnemyState::Dead);
    EXPECT_FALSE(mode.CheckIfLevelCleared());
    // With one enemy Dead and one Prepared nobody is alive, but the room is still not cleared. The
    // two questions are not opposites, so one cannot replace the other.
    EXPECT_FALSE(mode.AnyAliveEnemies());
    second->SetState(EnemyState::Dead);
    EXPECT_TRUE(mode.CheckIfLevelCleared());
}

TEST_F(LevelModeTest, HealthTotalsCountNegativeHealthAsZeroAndBaseTotalsOnlyRoomAndDividedEnemies) {
    struct Entry {
        SpawnType type;
        float health, maxHealth;
    };
    const Entry entries[] = {
        {SpawnType::VariantSpawned, 30.0f, 40.0f},
        {SpawnType::Divided, -5.0f, 20.0f},
        {SpawnType::UnitSpawned, 7.0f, 9.0f},
    };
    for (const Entry& e : entries) mode.RegisterEnemy(MakeEnemy(EnemyState::Ready, e.type, e.health, e.maxHealth));
    // 30 + 0 + 7 = 37; adding the -5 as it stands would give 32. The maxima are summed whole: 40 +
    // 20 + 9 = 69.
    EXPECT_FLOAT_EQ(mode.TotalEnemyHealth(), 37.0f);
    EXPECT_FLOAT_EQ(mode.TotalMaxEnemyHealth(), 69.0f);
    // The UnitSpawned enemy drops out of both base totals: 30 + 0 = 30 for health and 40 + 20 = 60
    // for the maximum.
    EXPECT_FLOAT_EQ(mode.TotalBaseEnemyHealth(), 30.0f);
    EXPECT_FLOAT_EQ(mode.TotalMaxBaseEnemyHealth(), 60.0f);
}

TEST_F(LevelModeTest, FadesOutEveryActiveEnemyAndOneThatThrowsDoesNotStopTheOthers) {
    Enemy* broken = MakeEnemy();
    Enemy* fine = MakeEnemy();
    Enemy* hidden = MakeEnemy();
    RecordingFadeOut* brokenFade = AddFadeOut(*broken);
    brokenFade->fail = true;
    RecordingFadeOut* fineFade = AddFadeOut(*fine);
    RecordingFadeOut* hiddenFade = AddFadeOut(*hidden);
    hidden->GetSceneObject()->SetActive(false);
    // The failing enemy is registered first, so its exception is raised before the mode gets to
    // the second one.
    for (Enemy* enemy : {broken, fine, hidden}) mode.RegisterEnemy(enemy);

    engine::LogCapture capture;
    mode.FadeOutEnemies();
    ASSERT_EQ(fineFade->asked.size(), 1u);
    EXPECT_FLOAT_EQ(fineFade->asked[0].fadeTime, 1.0f);
    EXPECT_FLOAT_EQ(fineFade->asked[0].delay, 1.0f);
    EXPECT_TRUE(hiddenFade->asked.empty());
    // One entry for three enemies: the failure is logged once, and passing over the inactive enemy
    // logs nothing.
    EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST_F(LevelModeTest, ClearAllEnemiesDestroysTheRegisteredEnemiesStillThere) {
    Enemy* gone = MakeEnemy();
    Enemy* here = MakeEnemy();
    Enemy* stranger = MakeEnemy();
    mode.RegisterEnemy(gone);
    mode.RegisterEnemy(here);
    engine::Object::DestroyImmediate(gone->GetSceneObject());
    // The destroyed enemy has dropped out of the list without any call to the mode.
    EXPECT_EQ(mode.CurrentEnemies(), std::vector<Enemy*>{here});
    // An enemy whose object is gone reads as dead.
    here->SetState(EnemyState::Dead);
    EXPECT_TRUE(mode.AllEnemiesDead());
    here->SetState(EnemyState::Ready);

    // The ids are taken while the objects still exist; after the clearing, the enemy pointer could
    // no longer be used to ask for one.
    const engine::ObjectId hereId = here->GetSceneObject()->Id();
    const engine::ObjectId strangerId = stranger->GetSceneObject()->Id();
    mode.ClearAllEnemies();
    engine::HeadlessDriver driver;
    // A frame runs before the lookups, so they also hold if the destruction waits for the end of
    // the frame.
    driver.Step();
    EXPECT_EQ(engine::Object::Find(hereId), nullptr);
    // An enemy that was never registered survives: the mode clears its own list, not the whole
    // scene.
    EXPECT_NE(engine::Object::Find(strangerId), nullptr);
    EXPECT_TRUE(mode.CurrentEnemies().empty());
    EXPECT_TRUE(mode.AllEnemiesDead());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
