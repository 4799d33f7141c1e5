/*
 * Checks the bar that shows the combined health of a room's bosses. The level's signals drive it:
 * a prepared boss room shows the bar and sets its fill, a cleared level hides it, and damage asks
 * for a refresh at the end of the frame. The fixture fills the level's enemy list and sends these
 * signals by hand, so each test decides when the bar may notice a change.
 */
#include "runs/ui/BossHealthBar.h"

#include "runs/levels/RoomInfo.h"

#include "tests/combat/support/UnitFixture.h"

#include "combat/attack/DamageInfo.h"
#include "combat/units/Enemy.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class BossHealthBarTest : public UnitFixture {
protected:
    BossHealthBarTest() {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("BossBar");
        engine::SceneObject* barObject = engine::SceneObject::CreateWith<engine::RectTransform>("Bar");
        barObject->GetTransform()->SetParent(object->GetTransform(), false);
        // The batch opens before the bar is added and lasts to the end of the constructor, so it
        // also covers the two field assignments that the bar depends on.
        engine::ConstructionBatch batch;
        bar = object->AddComponent<BossHealthBar>();
        bar->HealthBarGOField = barObject;
        bar->MainFill = mainFill = barObject->AddComponent<engine::Image>();
    }

    // The enemy joins the level's list without a signal. The bar's fill therefore stays as it was
    // until a test prepares a room or reports damage.
    Enemy* Boss(float maxHealth, float health, bool isBoss = true) {
        Enemy* enemy = Make<Enemy>([isBoss](Enemy& e) { e.isBoss = isBoss; });
        enemy->SetMaxHealth(maxHealth);
        enemy->SetCurrentHealth(health);
        level.currentEnemies.push_back(enemy);
        return enemy;
    }
    void Prepare(RoomType type) {
        // The room lives only as long as this call, so a listener has to read its type during the
        // dispatch.
        RoomInfo room;
        room.RoomType = type;
        level.levelPrepared.Dispatch(&room);
    }
    // The bar's own state and its object must agree; either one alone could hide a mismatch.
    bool Shown() const { return bar->IsShown() && bar->HealthBarGO()->ActiveSelf(); }

    BossHealthBar* bar = nullptr;
    engine::Image* mainFill = nullptr;
};

TEST_F(BossHealthBarTest, HiddenUntilABossRoomIsPreparedAndHiddenAgainWhenCleared) {
    // The bar's object itself is off from the start, not only marked hidden.
    EXPECT_FALSE(bar->HealthBarGO()->ActiveSelf());
    EXPECT_FALSE(Shown());
    Prepare(RoomType::CombatRoom);
    EXPECT_FALSE(Shown());
    Prepare(RoomType::BossRoom);
    EXPECT_TRUE(Shown());
    // No boss in the room: a total maximum of 0 shows a full bar.
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 1.0f);
    level.levelCleared.Dispatch();
    EXPECT_FALSE(Shown());
}

TEST_F(BossHealthBarTest, TheBarSumsTheBossesAndCountsANegativeHealthAsNothing) {
    Enemy* first = Boss(500.0f, 350.0f);
    Boss(300.0f, -20.0f);
    Boss(1000.0f, 1000.0f, false); // not a boss
    // The maximum is 500 + 300 = 800. The third enemy would raise it to 1800 if the boss flag were
    // ignored.
    EXPECT_FLOAT_EQ(bar->MaxTotalBossHealth(), 800.0f);
    // The second boss counts as 0, not as -20, so the sum is 350 and not 330. The fill becomes 350
    // / 800 = 0.4375.
    EXPECT_FLOAT_EQ(bar->CurrentTotalBossHealth(), first->CurrentHealth());
    Prepare(RoomType::BossRoom);
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 350.0f / 800.0f);
}

// Damage signals only mark the bar for a refresh. The first hit would give 400 / 500 = 0.8, but
// that value is never shown: the single refresh reads the health left after both hits, 250 / 500 =
// 0.5.
TEST_F(BossHealthBarTest, ManyHitsInAFrameRefreshOnceAtItsEnd) {
    Enemy* boss = Boss(500.0f, 500.0f);
    Prepare(RoomType::BossRoom);
    ASSERT_FLOAT_EQ(mainFill->FillAmount(), 1.0f);
    // Units' own bars of the hits: none; only the boss bar listens.
    boss->SetCurrentHealth(400.0f);
    level.enemyTookDamage.Dispatch(boss, DamageInfo{});
    boss->SetCurrentHealth(250.0f);
    level.enemyTookDamage.Dispatch(boss, DamageInfo{});
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 1.0f); // nothing before the end of the frame
    driver.Step();
    EXPECT_FLOAT_EQ(mainFill->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar->LastShownFill(), 0.5f);

    // Hidden, it takes no refresh; a later boss room starts from the fill last shown.
    level.levelCleared.Dispatch();
    boss->SetCurrentHealth(100.0f);
    level.enemyStarted.Dispatch(boss);
    driver.Step();
    // The boss is already down to 100 of 500, yet the hidden bar keeps 0.5 even though an enemy
    // start was announced and a frame passed.
    EXPECT_FLOAT_EQ(bar->LastShownFill(), 0.5f);
    Prepare(RoomType::BossRoom);
    // Preparing the room refreshes at once, without a frame in between: 100 / 500 = 0.2.
    EXPECT_FLOAT_EQ(bar->LastShownFill(), 0.2f);
}

TEST_F(BossHealthBarTest, ADestroyedBarStopsListening) {
    engine::Object::DestroyImmediate(bar->GetSceneObject());
    // All four signals must lose their listener, since the level outlives the bar and would
    // otherwise call into a destroyed object.
    EXPECT_EQ(level.levelPrepared.ListenerCount(), 0u);
    EXPECT_EQ(level.enemyTookDamage.ListenerCount(), 0u);
    EXPECT_EQ(level.enemyStarted.ListenerCount(), 0u);
    EXPECT_EQ(level.levelCleared.ListenerCount(), 0u);
    // Sends a signal and runs a frame after the destruction, to catch a leftover handler or a
    // refresh still waiting.
    Prepare(RoomType::BossRoom);
    driver.Step();
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
