/*
 * Drives a player step by step with a held joystick and placed enemies, and checks how walking,
 * aiming and attacking take turns. A test makes the player, sets the joystick or adds enemies to
 * the shared level object, then advances the driver, whose steps last 0.02 s, and reads the
 * results from the player, its weapon, its animator and its body. Joystick input makes the
 * character walk and drop its target; without it the character aims and, once the start delay is
 * over, attacks.
 */
#include "combat/units/PlayerController.h"
#include "combat/units/Enemy.h"
#include "combat/units/Joystick.h"
#include "combat/units/Player.h"

#include "tests/combat/support/PlayerFixture.h"

#include "persistence/audio/SoundModel.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector2;

// A joystick held at a raw input.
class HeldJoystick : public Joystick {
public:
    // Writes the raw input directly, so it stays until the next Hold; letting go means holding a
    // zero vector.
    void Hold(Vector2 value) { input = value; }
};

class PlayerControllerTest : public PlayerFixture {
protected:
    PlayerControllerTest() {
        joystick = engine::SceneObject::Create("Joystick")->AddComponent<HeldJoystick>();
        level.joystick = joystick;
        sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
        sounds->PlayerStep = "Step";
    }

    Player* MakeAttackingPlayer() {
        Player* made = MakePlayer();
        // Read after MakePlayer, so that it is the animator of the player just made.
        playerAnimator = animator;
        return made;
    }
    // The enemy is placed and made ready before it joins the list, so it is a complete candidate
    // by the next step. Since it is appended, a test can reach the latest one through back().
    Enemy* EnemyAt(Vector2 at) {
        Enemy* enemy = Make<Enemy>();
        enemy->GetTransform()->SetPosition(engine::Vector3(at.x, at.y, 0.0f));
        enemy->SetReady(true);
        level.enemies.push_back(enemy);
        return enemy;
    }
    // Counts over the whole record of played sounds, so repeated checks see a running total.
    static int Played(const std::string& group) {
        const auto& played = engine::SoundMiddleware::PlayedSounds();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const auto& sound) { return sound.group == group; }));
    }
    float Y(const Player& player) const { return player.GetTransform()->Position().y; }
    // The body's facing, in degrees from -180 to 180.
    float Facing() const { return engine::Mathf::DeltaAngle(0.0f, body_->Rotation()); }

    HeldJoystick* joystick = nullptr;
    SoundModel* sounds = nullptr;
    engine::Animator* playerAnimator = nullptr;
};

TEST_F(PlayerControllerTest, TheCharacterFiresEveryIntervalOfItsAttackSpeedAfterTheStartDelay) {
    struct Case {
        float attackSpeed;
        float interval;
    };
    // The interval is 50 divided by the attack speed: 50 / 100 = 0.5 s and 50 / 200 = 0.25 s.
    for (const Case c : {Case{50.0f, 1.0f}, Case{100.0f, 0.5f}, Case{200.0f, 0.25f}}) {
        StatOf(stats->attackSpeed).SetBase(c.attackSpeed);
        stats->attackSpeed->Refresh();
        // A new player leaves an existing one in place as the level's own, so the slot is emptied
        // before each round.
        level.player = nullptr;
        const float start = engine::Time::TimeSinceStart();
        Player* player = MakeAttackingPlayer();
        PlayerTestWeapon* fired = weapon;
        EnemyAt({0.0f, 3.0f});
        driver.Run(49); // 0.98 s
        EXPECT_FALSE(player->Ready());
        EXPECT_TRUE(fired->attackTimes.empty());
        driver.Run(101); // 3 s
        EXPECT_TRUE(player->Ready());
        ASSERT_GE(fired->attackTimes.size(), 2u) << c.attackSpeed;
        // The first shot waits for the one-second start delay whatever the attack speed; 0.05
        // leaves room for two steps.
        EXPECT_NEAR(fired->attackTimes[0] - start, 1.0f, 0.05f);
        // Shots fall on whole steps. An interval of 0.25 s is 12.5 steps, so it may come out as
        // 0.24 or 0.26 s, and the tolerance of 0.021 admits that one step of difference.
        for (std::size_t i = 1; i < fired->attackTimes.size(); ++i)
            EXPECT_NEAR(fired->attackTimes[i] - fired->attackTimes[i - 1], c.interval, 0.021f) << c.attackSpeed;
        EXPECT_EQ(fired->Target(), level.enemies.back()->GetTransform()->Position());
        EXPECT_FLOAT_EQ(playerAnimator->GetFloat("DefAttackSpeedMultiplier"), c.interval);
        // Without this clean-up the next round would start with the old enemy and the old player
        // still in the room.
        level.enemies.clear();
        engine::SceneObject::Destroy(player->GetSceneObject());
        driver.Step();
    }
}

TEST_F(PlayerControllerTest, LeavingTheAttackStateStopsTheWeapon) {
    Player* player = MakeAttackingPlayer();
    // 100 frames an attack keep the first shot going: 52 steps are 1.04 s, just past the delay, so
    // one attack has begun and is still running when the joystick moves.
    weapon->framesPerAttack = 100;
    EnemyAt({0.0f, 3.0f});
    driver.Run(52);
    ASSERT_EQ(weapon->attackTimes.size(), 1u);
    ASSERT_TRUE(weapon->IsAttacking());
    // A baseline, because the weapon may have been stopped before this point; the test asks that
    // the count grows, not for an exact number.
    const int stops = weapon->stops;
    joystick->Hold({1.0f, 0.0f});
    driver.Run(2);
    EXPECT_EQ(player->State(), PlayerState::Move);
    EXPECT_FALSE(weapon->IsAttacking());
    EXPECT_GT(weapon->stops, stops);
}

TEST_F(PlayerControllerTest, ATinyDeflectionIsStandingAndAimsInstead) {
    Player* player = MakeAttackingPlayer();
    EnemyAt({2.0f, 2.0f});
    joystick->Hold({0.0001f, 0.0f}); // 0.00001 units a step
    driver.Run(55);
    EXPECT_EQ(player->State(), PlayerState::Attack);
    EXPECT_FLOAT_EQ(player->GetTransform()->Position().x, 0.0f);
    // A facing of 0 looks along +y and angles grow counterclockwise, so an enemy up and to the
    // right at (2, 2) is at -45 degrees.
    EXPECT_NEAR(Facing(), -45.0f, 1e-3f);
}

TEST_F(PlayerControllerTest, AFullDeflectionMovesTheMoveSpeedShareOfTheDefaultSpeedPerStep) {
    StatOf(stats->moveSpeed).SetBase(150.0f);
    stats->moveSpeed->Refresh();
    Player* player = MakeAttackingPlayer();
    joystick->Hold({0.0f, 1.0f});
    // These steps get the walk going first, so the measured step is one from the middle of a walk.
    driver.Run(3);
    const float before = Y(*player);
    driver.Step();
    // At a move speed of 100 a full deflection covers 0.1 units a step, so 150 gives 0.1 × 1.5 =
    // 0.15.
    EXPECT_NEAR(Y(*player) - before, 0.15f, 1e-4f);
    EXPECT_EQ(player->State(), PlayerState::Move);
    EXPECT_FLOAT_EQ(playerAnimator->GetFloat("MoveSpeedMultiplier"), 1.0f);
}

TEST_F(PlayerControllerTest, StepEffectsComeEveryTwoUnitsWalked) {
    Player* player = MakeAttackingPlayer();
    joystick->Hold({0.0f, 0.5f}); // 0.05 units a step
    driver.Run(100);
    // 100 steps of 0.05 make 5 units. The effect comes at 2 and at 4 units with 7 particles each,
    // 14 together, and 1 unit is left over in MovedDistance. The tolerance of 0.06 allows for one
    // step.
    EXPECT_NEAR(Y(*player), 5.0f, 0.06f);
    EXPECT_EQ(Played("Step"), 2);
    EXPECT_EQ(effects->_footStep->ParticleCount(), 14);
    EXPECT_NEAR(controller_->MovedDistance(), 1.0f, 0.06f);

    // Standing still drops the leftover distance, so the next walk has to cover two full units
    // before its first effect.
    joystick->Hold({});
    driver.Step();
    EXPECT_FLOAT_EQ(controller_->MovedDistance(), 0.0f);
}

TEST_F(PlayerControllerTest, ReleasedBeforeTheStartDelayItTurnsToTheTargetButDoesNotAttack) {
    Player* player = MakeAttackingPlayer();
    Enemy* enemy = EnemyAt({3.0f, 0.0f});
    // 10 steps are 0.2 s, well inside the start delay: aiming already works while attacking still
    // waits. The 45 further steps reach 1.1 s and let the attack begin.
    driver.Run(10);
    EXPECT_EQ(player->CurrentEnemyTarget(), enemy);
    EXPECT_NEAR(Facing(), -90.0f, 1e-3f);
    EXPECT_NE(player->State(), PlayerState::Attack);
    driver.Run(45);
    EXPECT_EQ(player->State(), PlayerState::Attack);
}

TEST_F(PlayerControllerTest, TheFacingWhileWalkingFollowsTheJoystickScaledByTheRotationSpeed) {
    MakeAttackingPlayer();
    joystick->Hold({1.0f, 0.0f});
    driver.Step();
    EXPECT_NEAR(Facing(), -90.0f, 1e-3f);
    // The input axes add to the joystick.
    engine::Input::InjectAxis("Vertical", -1.0f);
    driver.Step();
    // The joystick's (1, 0) and the axis's (0, -1) add up to (1, -1), right and down, which is
    // -135 degrees.
    EXPECT_NEAR(Facing(), -135.0f, 1e-3f);
    engine::Input::InjectAxis("Vertical", 0.0f);

    // The speed scales the angle itself rather than a rate of turning, so at 0 the body faces 0
    // degrees for each held direction instead of keeping its last facing.
    controller_->SetRotationSpeed(0.0f);
    for (const Vector2 held : {Vector2(1.0f, 0.0f), Vector2(-0.5f, -0.5f), Vector2(0.0f, 1.0f)}) {
        joystick->Hold(held);
        driver.Step();
        EXPECT_FLOAT_EQ(Facing(), 0.0f);
    }
}

TEST_F(PlayerControllerTest, TheTargetStaysWhileValidAndASeenEnemyBeatsANearerHiddenOne) {
    Player* player = MakeAttackingPlayer();
    Enemy* far = EnemyAt({0.0f, 6.0f});
    Enemy* near = EnemyAt({0.0f, 2.0f});
    // Being seen counts before distance: the enemy at 6 units wins over the hidden one at 2.
    level.unseen = {near};
    driver.Step();
    EXPECT_EQ(player->CurrentEnemyTarget(), far);

    // The nearer enemy would now win a fresh search, but a valid target is kept. It is replaced
    // when it can no longer be targeted, as below.
    level.unseen.clear();
    driver.Run(3);
    EXPECT_EQ(player->CurrentEnemyTarget(), far);

    far->SetCanBeTargeted(false);
    driver.Step();
    EXPECT_EQ(player->CurrentEnemyTarget(), near);

    // Walking forgets the target.
    joystick->Hold({1.0f, 0.0f});
    driver.Step();
    EXPECT_EQ(player->CurrentEnemyTarget(), nullptr);
}

TEST_F(PlayerControllerTest, NothingHappensWhileTheRoomIsNotPlaying) {
    Player* player = MakeAttackingPlayer();
    level.levelPlaying = false;
    // In a playing room this input would carry the body about 1 unit in 10 steps.
    joystick->Hold({0.0f, 1.0f});
    driver.Run(10);
    EXPECT_FLOAT_EQ(Y(*player), 0.0f);
    EXPECT_EQ(player->State(), PlayerState::Idle);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
