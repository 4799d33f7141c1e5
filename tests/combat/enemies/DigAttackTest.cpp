/*
 * Plays a whole dig: the enemy buries itself, stays under, appears at the player's position and
 * digs out again, or is interrupted on the way. Dig() builds the player, the enemy and its parts,
 * and steps the first frame. The tests use the health bar as their marker, since it is hidden when
 * the enemy is under and shown again when it starts to come up. Targetability, touch damage, scale
 * and avatar height are what the dig changes and has to restore.
 */
#include "combat/enemies/DigAttack.h"

#include "tests/combat/enemies/AttackActionFixture.h"

#include "combat/attack/AreaDamageDealer.h"
#include "combat/units/Enemy.h"

#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The two places differ on both axes, so a move to the player cannot be mistaken for staying put.
const engine::Vector3 kAt{2.5f, 2.5f, 0.0f};
const engine::Vector3 kPlayer{7.5f, 6.5f, 0.0f};

class DigAttackTest : public AttackActionFixture {
protected:
    // Set before any enemy is made from this data; the killing hit of 1000 in the last test is far
    // above it.
    DigAttackTest() { unitData->health = 50.0f; }

    // An enemy with a touch area and a health bar, digging with the defaults; its bury and dig-out
    // clips (the unit controller's ability slots) last a second each.
    DigAttack& Dig(const std::function<void(DigAttack&)>& configure = {}) {
        // The player comes first because the enemy's set-up below takes it as its target.
        TestPlayer* player = PlacePlayer(kPlayer);
        enemy = MakeWithBrain<Enemy>(kAt, {}, [&](Enemy& e) {
            e.SetIgnoreStartDelay(true);
            // The perspective lift would place the avatar each frame over the dig's own moves.
            e.disablePerspectiveRotation = true;
            engine::SceneObject* touch = engine::SceneObject::Create("Touch");
            touch->GetTransform()->SetParent(e.GetTransform(), false);
            touchCollider = touch->AddComponent<engine::BoxCollider2D>();
            e.touchDamageComponent = touch->AddComponent<AreaDamageDealer>();
            bar = engine::SceneObject::Create("Bar");
            auto* healthBar = bar->AddComponent<FakeHealthBar>();
            healthBar->HealthBarGOField = bar;
            e.healthBar = healthBar;
            e.SetCurrentTarget(player);
        });
        DigAttack& action = Root<DigAttack>();
        action.BuryAbility = UnitAbility::Ability1;
        action.DigOutAbility = UnitAbility::Ability2;
        // The caller's settings must be in place before the step that follows, in which the dig
        // begins.
        if (configure) configure(action);
        driver.Step();
        // Shown, as on a hurt enemy.
        bar->SetActive(true);
        return action;
    }

    Enemy* enemy = nullptr;
    engine::Collider2D* touchCollider = nullptr;
    engine::SceneObject* bar = nullptr;
};

TEST_F(DigAttackTest, ItStaysUndergroundForItsTimeAndComesUpAtThePlayerCharacter) {
    DigAttack& action = Dig();
    EXPECT_TRUE(action.IsPerforming());
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_FALSE(enemy->CanBeTargeted());
    EXPECT_FALSE(touchCollider->Enabled()) << "no touch damage while digging";
    EXPECT_TRUE(bar->ActiveSelf()) << "the bars hide once it is under";

    ASSERT_TRUE(RunUntil([&] { return !bar->ActiveSelf(); }));
    const float under = engine::Time::TimeSinceStart();
    EXPECT_NEAR(enemy->AvatarTr()->LocalPosition().z, DigAttack::kBuriedAvatarZ, 1e-3f) << "the avatar sank";
    // The bar returns when the digging out begins, not when it ends. The time under is thus
    // measured without the two one-second clips, and the enemy is still untargetable at this
    // point.
    ASSERT_TRUE(RunUntil([&] { return bar->ActiveSelf(); }));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - under, 2.0f, driver.FrameTime() * 1.5f);
    EXPECT_EQ(enemy->GetTransform()->Position(), kPlayer);
    EXPECT_FALSE(enemy->CanBeTargeted()) << "not before it has dug out";

    ASSERT_TRUE(RunUntil([&] { return enemy->CanBeTargeted(); }));
    EXPECT_TRUE(touchCollider->Enabled());
    EXPECT_NEAR(enemy->AvatarTr()->LocalPosition().z, 0.0f, 1e-3f) << "the avatar is back";
    EXPECT_EQ(enemy->GetTransform()->LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    // The flags are restored first; the agent's release and the task's success are given a few
    // more frames.
    driver.Run(3);
    EXPECT_FALSE(agent->IsStopped());
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(DigAttackTest, ADangerEffectsDurationIsSpentAtTheNewPlace) {
    engine::SceneObject* effect = engine::SceneObject::Create("Danger");
    auto* danger = effect->AddComponent<engine::ParticleSystem>();
    // The effect's 0.5 s are taken out of the 2 s underground, not added: the enemy moves at 2.0 −
    // 0.5 = 1.5 s, the effect plays at the new place, and the bar still returns at 2 s.
    danger->Main().duration = 0.5f;
    Dig([&](DigAttack& a) { a.DangerEffect = engine::Ref<engine::ParticleSystem>(danger); });
    ASSERT_TRUE(RunUntil([&] { return !bar->ActiveSelf(); }));
    const float under = engine::Time::TimeSinceStart();
    ASSERT_TRUE(RunUntil([&] { return enemy->GetTransform()->Position() == kPlayer; }));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - under, 1.5f, driver.FrameTime() * 1.5f);
    EXPECT_TRUE(danger->IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return bar->ActiveSelf(); }));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - under, 2.0f, driver.FrameTime() * 1.5f);
}

TEST_F(DigAttackTest, ADigCutShortPutsTheUnitBackAsItWas) {
    Dig();
    ASSERT_TRUE(RunUntil([&] { return !bar->ActiveSelf(); }));
    driver.Run(10);
    // No frame is stepped before the checks, so ending the task must itself restore everything at
    // once.
    tree->SetEnabled(false);
    EXPECT_TRUE(enemy->CanBeTargeted());
    EXPECT_TRUE(touchCollider->Enabled());
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_EQ(enemy->GetTransform()->LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_NEAR(enemy->AvatarTr()->LocalPosition().z, 0.0f, 1e-4f);
    // At 0.02 s a frame this is 6 s, longer than a full dig of about 4 s: one second down, two
    // under and one up. A leftover routine would have moved the enemy by then.
    driver.Run(300);
    EXPECT_EQ(enemy->GetTransform()->Position(), kAt) << "the dig does not go on";
    EXPECT_EQ(enemy->GetTransform()->LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(DigAttackTest, ADeadUnitStaysUntargetable) {
    Dig();
    // The enemy is killed while it is still burying itself. Ending the task then normally gives
    // targetability back, and a dead unit is the exception.
    driver.Run(10);
    DamageInfo kill = Hit(1000.0f);
    enemy->TakeDamage(kill);
    tree->SetEnabled(false);
    EXPECT_FALSE(enemy->CanBeTargeted());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
