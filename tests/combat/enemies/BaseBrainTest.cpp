/*
 * Follows a BaseBrain from creation through the start of play, pause, stop, stun and knockback,
 * stepping the driver and reading the unit's ready flag, the agent and the tree. A created unit
 * waits until the start of play or a direct Initialize, then becomes ready after a frame and its
 * start delay. The frame counts in the tests are worked out from frames of 0.02 s, so another
 * frame time would need other counts. The knockback tests compare where a slide ends with a goal
 * they compute themselves.
 */
#include "combat/enemies/BaseBrain.h"

#include "tests/combat/enemies/EnemyBrainFixture.h"

#include "combat/units/Enemy.h"

#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using BaseBrainTest = EnemyBrainFixture;

const engine::Vector3 kStart{2.5f, 2.5f, 0.0f};

TEST_F(BaseBrainTest, ACreatedBrainHoldsItsUnitUntilTheRoomPlays) {
    TestUnit* unit = MakeWithBrain(kStart);
    EXPECT_EQ(brain->ControlledUnit(), unit);
    EXPECT_EQ(brain->Movement(), agent);
    EXPECT_TRUE(tree->Enabled());
    // Before the start of play the tree is already on, while the agent is off and the unit not
    // ready.
    EXPECT_FALSE(agent->Enabled());
    EXPECT_FALSE(unit->Ready());
    driver.Run(10);
    EXPECT_FALSE(unit->Ready()) << "nothing starts before the start of play";
}

TEST_F(BaseBrainTest, TheDelayedStartWaitsAFrameAndTheStartDelayUnlessItIsIgnored) {
    struct Case {
        bool ignoreDelay;
        int framesNotReady; // frames after the start of play still not ready
        int framesReady;    // frames after which it is ready
    };
    // Frames of 0.02 s: one frame, then 1 s of start delay.
    for (const Case& c : {Case{true, 0, 1}, Case{false, 50, 52}}) {
        TestUnit* unit = MakeWithBrain(kStart, {}, [&](TestUnit& u) {
            u.SetBaseStartDelay(1.0f);
            u.SetIgnoreStartDelay(c.ignoreDelay);
        });
        driver.Step();
        // Turned off by hand so that finding it on again below shows that the brain's start
        // enabled it.
        tree->SetEnabled(false);
        level.startGamePlay.Dispatch();
        // 1 s is 50 frames and the wait before it one more, 51 in all: at 50 the unit must still
        // wait, and at 52 it must be ready, with one frame left over for rounding. With the delay
        // ignored, the one frame alone remains.
        driver.Run(c.framesNotReady);
        EXPECT_FALSE(unit->Ready()) << c.ignoreDelay;
        EXPECT_FALSE(agent->Enabled()) << c.ignoreDelay;
        driver.Run(c.framesReady - c.framesNotReady);
        EXPECT_TRUE(unit->Ready()) << c.ignoreDelay;
        EXPECT_TRUE(agent->Enabled()) << c.ignoreDelay;
        EXPECT_TRUE(tree->Enabled()) << c.ignoreDelay;
        // The unit stands where its avatar stood, half a unit up.
        EXPECT_FLOAT_EQ(unit->GetTransform()->Position().y, kStart.y + 0.5f) << c.ignoreDelay;
        engine::Object::Destroy(unit->GetSceneObject());
        driver.Step();
    }
}

TEST_F(BaseBrainTest, TheStartOfPlayInitializesOnceAndOnlyUnitsPlacedByTheRoom) {
    struct Case {
        SpawnType type;
        bool startsWithThePlay;
    };
    for (const Case& c : {Case{SpawnType::VariantSpawned, true}, Case{SpawnType::UnitSpawned, false},
                          Case{SpawnType::Divided, false}}) {
        TestUnit* unit = MakeWithBrain(kStart, {}, [&](TestUnit& u) {
            u.SetSpawnType(c.type);
            u.SetIgnoreStartDelay(true);
        });
        driver.Step();
        level.startGamePlay.Dispatch();
        driver.Step();
        EXPECT_EQ(unit->Ready(), c.startsWithThePlay) << static_cast<int>(c.type);
        // Clears the ready flag of a unit that has started, so that a second initialization would
        // be seen as the flag coming back.
        brain->PauseMovementAndBehavior();
        level.startGamePlay.Dispatch();
        driver.Run(3);
        EXPECT_FALSE(unit->Ready()) << "a second start of play does nothing";
        // Whoever made it starts it.
        brain->Initialize();
        driver.Step();
        EXPECT_TRUE(unit->Ready()) << static_cast<int>(c.type);
        engine::Object::Destroy(unit->GetSceneObject());
        driver.Step();
    }
}

TEST_F(BaseBrainTest, InitializingAnInactiveUnitDoesNothing) {
    TestUnit* unit = MakeWithBrain(kStart, {}, [](TestUnit& u) { u.SetIgnoreStartDelay(true); });
    driver.Step();
    // The call made while inactive must be lost, not put off: the unit is active again for five
    // frames, although one would do to start it with its delay ignored.
    unit->GetSceneObject()->SetActive(false);
    brain->Initialize();
    unit->GetSceneObject()->SetActive(true);
    driver.Run(5);
    EXPECT_FALSE(unit->Ready());
}

TEST_F(BaseBrainTest, PauseUnpauseAndStop) {
    TestUnit* unit = MakeWithBrain(kStart, {}, [](TestUnit& u) { u.SetIgnoreStartDelay(true); });
    brain->Initialize();
    driver.Run(2);
    ASSERT_TRUE(unit->Ready());
    // Pause and stop differ: pausing clears the ready flag and leaves the tree enabled, while
    // stopping disables the tree and leaves the flag. Both stop the agent, and unpausing undoes
    // the pause at once, without a frame.
    brain->PauseMovementAndBehavior();
    EXPECT_FALSE(unit->Ready());
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_TRUE(tree->Enabled());
    brain->UnpauseMovementAndBehavior();
    EXPECT_TRUE(unit->Ready());
    EXPECT_FALSE(agent->IsStopped());
    EXPECT_TRUE(agent->CanMove());
    brain->StopMovementAndBehavior();
    EXPECT_TRUE(unit->Ready()) << "stopping leaves the flag";
    EXPECT_FALSE(tree->Enabled());
    EXPECT_TRUE(agent->IsStopped());
}

TEST_F(BaseBrainTest, AStunnedEnemyIsNotReadyForTheStun) {
    unitData->health = 100.0f;
    Enemy* enemy = MakeWithBrain<Enemy>(kStart, {}, [](Enemy& e) { e.SetIgnoreStartDelay(true); });
    brain->Initialize();
    driver.Run(2);
    ASSERT_TRUE(enemy->Ready());
    enemy->Stun(2.0f);
    EXPECT_FALSE(enemy->Ready());
    EXPECT_TRUE(agent->IsStopped());
    // The stun's 2 s are 100 frames. It must still hold after 99 and be over after 101; the frame
    // between is left open because summed frame times may round either way.
    driver.Run(99);
    EXPECT_FALSE(enemy->Ready());
    driver.Run(2);
    EXPECT_TRUE(enemy->Ready());
    EXPECT_FALSE(agent->IsStopped());
}

TEST_F(BaseBrainTest, WithoutAgentOrTreeTheBrainStillStartsAndStops) {
    TestUnit* unit =
        MakeWithBrain(kStart, {.agent = false, .tree = false}, [](TestUnit& u) { u.SetIgnoreStartDelay(true); });
    // Comes before Initialize and with no agent to slow down: the brain has to accept it and still
    // start.
    brain->ChangeMovementMultiplier(0.5f);
    brain->Initialize();
    driver.Run(2);
    EXPECT_TRUE(unit->Ready());
    brain->PauseMovementAndBehavior();
    brain->StopMovementAndBehavior();
    // The false comes from the pause, since a stop leaves the flag as it was.
    EXPECT_FALSE(unit->Ready());
}

TEST_F(BaseBrainTest, TheWalkAnimationSpeedIsTheAgentsSpeedOverItsMaximum) {
    MakeWithBrain(kStart, {}, [](TestUnit& u) { u.SetIgnoreStartDelay(true); });
    brain->Initialize();
    driver.Run(2);
    brain->ChangeMovementMultiplier(0.5f); // maximum 2
    for (int i = 0; i < 3; ++i) {
        // The move is made anew before each step, because the speed comes from what the agent
        // covered per frame: 0.02 units in 0.02 s.
        agent->Move({0.02f, 0.0f, 0.0f}); // 1 unit per second
        driver.Step();
    }
    // 1 unit per second over a maximum of 2. It equals the multiplier set above by coincidence of
    // the numbers; it is the ratio that is tested.
    EXPECT_NEAR(animator->GetFloat("MoveSpeedMultiplier"), 0.5f, 1e-4f);
}

// Adds to the brain fixture an independent reckoning of where a slide should end, a start that
// leaves the unit ready, and a run long enough for a slide to finish.
class KnockbackTest : public EnemyBrainFixture {
protected:
    // Steps 0.4 × strength straight away from the player, then takes the nearest node. From x 4.3
    // with the player to the right: 4.3 − 0.4 = 3.9, whose node is at 3.5. The result is
    // dereferenced unchecked, so an active graph with a node to offer is required.
    engine::Vector3 Goal(engine::Vector3 from, engine::Vector3 player, float strength = 1.0f) const {
        const engine::Vector3 away = from - (player - from).Normalized() * (0.4f * strength);
        return *platform::pathfinding::GridGraph::NearestPositionOnActive(away);
    }
    void Started(TestUnit& unit) {
        unit.SetIgnoreStartDelay(true);
        brain->Initialize();
        driver.Run(2);
        // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
        // goes on.
        ASSERT_TRUE(unit.Ready());
    }
    // The brain's slide lasts 0.1 s: five physics steps of 0.02 s, and one more frame for safety.
    void RunSlide() { driver.Run(6); }
};

TEST_F(KnockbackTest, ASlideGoesAwayFromThePlayerToTheNearestNode) {
    const engine::Vector3 from{4.3f, 4.6f, 0.0f};
    TestUnit* unit = MakeWithBrain(from);
    Started(*unit);
    // Read after Started, because initialization moves the unit half a unit up; a goal reckoned
    // from the creation point would be off.
    const engine::Vector3 at = unit->GetTransform()->Position();
    // On the unit's own height, so the push is along x alone.
    const engine::Vector3 player{8.0f, at.y, 0.0f};
    PlacePlayer(player);
    const engine::Vector3 goal = Goal(at, player);
    EXPECT_FLOAT_EQ(goal.x, 3.5f);
    unit->KnockbackSignal.Dispatch(1.0f);
    EXPECT_TRUE(animator->GetBool("Hit"));
    EXPECT_TRUE(brain->IsKnockbackPlaying());
    driver.Step();
    const float midway = unit->GetTransform()->Position().x;
    EXPECT_LT(midway, at.x);
    EXPECT_GT(midway, goal.x);
    // One step is a fifth of the slide, where out-expo has reached 1 − 2^−2 = 0.75: x is about 4.3
    // − 0.6 = 3.7, already past the halfway point of 3.9.
    EXPECT_LT(midway, at.x - 0.5f * (at.x - goal.x)) << "out-expo covers most of the way early";
    RunSlide();
    EXPECT_FALSE(brain->IsKnockbackPlaying());
    EXPECT_NEAR(unit->GetTransform()->Position().x, goal.x, 1e-4f);
    EXPECT_NEAR(unit->GetTransform()->Position().y, goal.y, 1e-4f);
    EXPECT_TRUE(agent->CanMove());
}

TEST_F(KnockbackTest, ASecondHitDuringASlidePlaysTheHitButStartsNoSlide) {
    TestUnit* unit = MakeWithBrain({5.0f, 5.0f, 0.0f});
    Started(*unit);
    const engine::Vector3 at = unit->GetTransform()->Position();
    PlacePlayer({at.x + 3.0f, at.y, 0.0f});
    // The first hit pushes left from x 5.0 to 4.6, so to the node at 4.5.
    const engine::Vector3 goal = Goal(at, {at.x + 3.0f, at.y, 0.0f});
    unit->KnockbackSignal.Dispatch(1.0f);
    driver.Step();
    // The first hit may have left the trigger set; cleared, it can be on again below only through
    // the second hit.
    animator->ResetTrigger("Hit");
    // From the other side, farther: a second slide would end elsewhere.
    level.player->GetTransform()->SetPosition({at.x - 3.0f, at.y, 0.0f});
    unit->KnockbackSignal.Dispatch(3.0f);
    EXPECT_TRUE(animator->GetBool("Hit"));
    RunSlide();
    EXPECT_NEAR(unit->GetTransform()->Position().x, goal.x, 1e-4f);
    // Once done, the next hit slides again.
    const engine::Vector3 now = unit->GetTransform()->Position();
    // Now the player is on the left, at x 2.0, and the strength is 3: from 4.5 the push is 0.4 × 3
    // = 1.2 to the right, to 5.7 and so to the node at 5.5.
    unit->KnockbackSignal.Dispatch(3.0f);
    EXPECT_TRUE(brain->IsKnockbackPlaying());
    RunSlide();
    EXPECT_NEAR(unit->GetTransform()->Position().x, Goal(now, level.player->GetTransform()->Position(), 3.0f).x, 1e-4f);
}

TEST_F(KnockbackTest, AUnitWithoutAnAgentOnlyPlaysTheHit) {
    TestUnit* unit = MakeWithBrain({5.0f, 5.0f, 0.0f}, {.agent = false, .tree = false});
    Started(*unit);
    const engine::Vector3 at = unit->GetTransform()->Position();
    PlacePlayer({at.x + 3.0f, at.y, 0.0f});
    unit->KnockbackSignal.Dispatch(1.0f);
    EXPECT_TRUE(animator->GetBool("Hit"));
    // The slide needs the agent; the hit animation does not, so the trigger is set while the unit
    // stays where it was.
    EXPECT_FALSE(brain->IsKnockbackPlaying());
    RunSlide();
    EXPECT_FLOAT_EQ(unit->GetTransform()->Position().x, at.x);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
