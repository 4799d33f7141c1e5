/*
 * Drives a leap by dispatching the avatar's run-up and jump events with a duration, then stepping
 * frames of 0.02 s and comparing positions. Leap starts the action from a fixed spot towards a
 * fixed player, with the random ring at zero unless a test asks for one, so the landing point is
 * exact. A landing uses up the destination, which decides what later events can do.
 */
#include "combat/enemies/LeapAttack.h"

#include "tests/combat/enemies/AttackActionFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// On the unit's floor; the player character 3.5 to the right, so that t + d × 0.5 is the node (5.5, 5.5).
const engine::Vector3 kAt{2.5f, 5.5f, -0.25f};
const engine::Vector3 kPlayer{6.0f, 5.5f, -0.25f};
const engine::Vector3 kLanding{5.5f, 5.5f, -0.25f};

class LeapAttackTest : public AttackActionFixture {
protected:
    // Start comes first and the shadow is assigned after it, so events that need the shadow must
    // be dispatched only once this has returned.
    LeapAttack& Leap(float inner = 0.0f, float outer = 0.0f) {
        LeapAttack& action = Start<LeapAttack>(kAt, kPlayer, [&](LeapAttack& a) {
            a.RandomInnerRadius = inner;
            a.RandomOuterRadius = outer;
        });
        shadow = engine::SceneObject::Create("Shadow");
        action.Shadow = engine::Ref<engine::SceneObject>(shadow);
        return action;
    }
    engine::SceneObject* shadow = nullptr;
};

TEST_F(LeapAttackTest, TheLandingPointIsTheNearestNodeHalfwayPastTheTargetWithARingOffset) {
    EXPECT_EQ(Leap().Destination().value_or(engine::Vector3()), kLanding);
    Discard();

    LeapAttack& ringed = Leap(1.0f, 2.0f);
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 p = ringed.FindLandingPoint();
        EXPECT_FLOAT_EQ(p.z, -kFloor);
        const float off = std::hypot(p.x - kLanding.x, p.y - kLanding.y);
        // The ring point is moved to a node centre, at most half a node's diagonal away: √2 / 2,
        // about 0.7071. A ring of 1 to 2 can therefore end between about 0.29 and 2.71 from the
        // centre.
        EXPECT_GE(off, 1.0f - 0.7072f);
        EXPECT_LE(off, 2.0f + 0.7072f);
    }

    Discard();
    LeapAttack& overridden = Start<LeapAttack>(kAt, kPlayer, [](LeapAttack& a) {
        a.RandomInnerRadius = 0.0f;
        a.RandomOuterRadius = 0.0f;
        a.OverrideTarget = true;
        a.TargetOverride = engine::Vector3{2.5f, 9.0f, 0.0f};
    });
    EXPECT_EQ(overridden.Destination().value_or(engine::Vector3()), (engine::Vector3{2.5f, 8.5f, -kFloor}));
}

TEST_F(LeapAttackTest, TheRunUpMovesLinearlyOverTheEventsTime) {
    Leap();
    Avatar().RanToJump().Dispatch(0.5f);
    // 13 frames are 0.26 s of 0.5 s, so x is near 2.5 + 3 × 0.52 = 4.06 against a midpoint of 4.0.
    // The tolerance of 0.07 covers about half a frame's travel of 0.12.
    driver.Run(13);
    // A quarter second in: half way.
    EXPECT_NEAR(Position().x, (kAt.x + kLanding.x) * 0.5f, 0.07f);
    driver.Run(20);
    EXPECT_EQ(Position(), kLanding);
}

TEST_F(LeapAttackTest, TheJumpPeaksHalfwayWithTheShadowOnTheFloorLineAndLandsExactly) {
    Leap();
    Avatar().Jumped().Dispatch(1.0f);
    float peak = 0.0f;
    engine::Vector3 groundAtPeak;
    // 60 frames are 1.2 s, so the loop runs past the end of the 1 s jump. Start and landing share
    // the same y, which is why the shadow's y must never change and the height is simply the
    // difference in y.
    for (int i = 0; i < 60; ++i) {
        const engine::Vector3 ground = shadow->GetTransform()->Position();
        EXPECT_FLOAT_EQ(ground.y, kAt.y) << "frame " << i;
        EXPECT_FLOAT_EQ(ground.z, kAt.z) << "frame " << i;
        EXPECT_GE(ground.x, kAt.x - 1e-4f);
        EXPECT_LE(ground.x, kLanding.x + 1e-4f);
        const float height = Position().y - ground.y;
        EXPECT_NEAR(ground.z - Position().z, height, 1e-4f) << "lifted towards the camera as much as up";
        if (height > peak) {
            peak = height;
            groundAtPeak = ground;
        }
        driver.Step();
    }
    EXPECT_NEAR(peak, 3.0f, 1e-3f);
    EXPECT_NEAR(groundAtPeak.x, (kAt.x + kLanding.x) * 0.5f, 1e-3f);
    EXPECT_EQ(Position(), kLanding);
}

TEST_F(LeapAttackTest, OneRunUpAndOneJumpAreUsedPerStart) {
    LeapAttack& action = Leap();
    Avatar().RanToJump().Dispatch(0.1f);
    Avatar().Jumped().Dispatch(0.2f);
    driver.Run(20);
    ASSERT_EQ(Position(), kLanding);
    EXPECT_FALSE(action.Destination().has_value()) << "forgotten on landing";
    // With the destination gone and both listeners removed, a second pair of events must leave the
    // unit where it landed.
    Avatar().RanToJump().Dispatch(0.1f);
    Avatar().Jumped().Dispatch(0.2f);
    driver.Run(20);
    EXPECT_EQ(Position(), kLanding);
    EXPECT_EQ(Avatar().Jumped().ListenerCount(), 0u);
    EXPECT_EQ(Avatar().RanToJump().ListenerCount(), 0u);
}

TEST_F(LeapAttackTest, AJumpWithoutALandingPointFindsOneThenAndEventsWithoutATimeDoNothing) {
    LeapAttack& action = Leap();
    action.JumpUp(std::nullopt);
    action.RunToJump(std::nullopt);
    driver.Run(5);
    EXPECT_EQ(Position(), kAt);
    action.JumpUp(0.1f);
    driver.Run(10);
    ASSERT_EQ(Position(), kLanding);
    // The first landing forgot the destination, so putting the unit back makes the second jump
    // search again.
    unit->GetTransform()->SetPosition(kAt);
    action.JumpUp(0.1f);
    driver.Run(10);
    EXPECT_EQ(Position(), kLanding);
}

TEST_F(LeapAttackTest, TheEndStopsTheRunUpAndTheJump) {
    Leap();
    Avatar().RanToJump().Dispatch(1.0f);
    driver.Run(5);
    // Disabling the tree ends the task 0.1 s into a 1 s run-up. The 60 frames that follow would
    // have finished it, so an unchanged position shows that the motion was stopped.
    tree->SetEnabled(false);
    const engine::Vector3 stopped = Position();
    driver.Run(60);
    EXPECT_EQ(Position(), stopped);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
