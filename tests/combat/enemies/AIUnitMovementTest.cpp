/*
 * Checks how an enemy's path-following agent limits its speed, reports movement, stops, and picks
 * points to walk to. Each test starts with the agent enabled near a corner of the grid, gives it
 * orders directly and steps the driver when time has to pass. A requested path arrives during
 * later frames, so tests run a few before asking for it, and a stop must also cancel a request
 * that is still under way.
 */
#include "combat/enemies/AIUnitMovement.h"

#include "tests/combat/enemies/EnemyBrainFixture.h"

#include "engine/core/Random.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class AIUnitMovementTest : public EnemyBrainFixture {
protected:
    // Built without a behaviour tree, so that no orders reach the agent except those given by the
    // test.
    AIUnitMovementTest() {
        MakeWithBrain({2.5f, 2.5f, 0.0f}, {.agent = true, .tree = false});
        agent->SetEnabled(true);
    }
};

TEST_F(AIUnitMovementTest, TheSpeedRuleTakesTheSlowerSpeedOrTheOverrideAndNeverGoesBelowTheFloor) {
    EXPECT_FLOAT_EQ(agent->DefaultSpeed(), 4.0f);
    EXPECT_FLOAT_EQ(agent->MaxSpeed(), 4.0f);
    // Scales the default speed: 4 × 0.5 = 2.
    agent->ChangeMovementMultiplier(0.5f);
    EXPECT_FLOAT_EQ(agent->MaxSpeed(), 2.0f);
    // The avatar's animation event limits the speed.
    agent->ControlledUnit()->AvatarConfig()->SetMovementSpeedMultiplierByAnim(0.25f);
    // The slower of the two speeds counts and the factors are not multiplied together: 4 × 0.5 = 2
    // against 4 × 0.25 = 1 gives 1, not 0.5.
    EXPECT_FLOAT_EQ(agent->MaxSpeed(), 1.0f);
    agent->SetSpeedOverride(0.01f);
    // An override replaces the other speeds but not the floor, so 0.01 is raised to kMinSpeed.
    EXPECT_FLOAT_EQ(agent->MaxSpeed(), AIUnitMovement::kMinSpeed);
    agent->SetSpeedOverride(3.0f);
    EXPECT_FLOAT_EQ(agent->MaxSpeed(), 3.0f) << "the override replaces the limit too";
    agent->DisableSpeedOverride();
    EXPECT_FLOAT_EQ(agent->MaxSpeed(), 1.0f);
    // Writing the maximum speed stores the brain's speed, still limited.
    agent->SetMaxSpeed(0.5f);
    EXPECT_FLOAT_EQ(agent->MaxSpeed(), 0.5f);
    agent->SetMaxSpeed(6.0f);
    // The stored 6 is cut to the avatar's limit of 1, whereas the 0.5 before it was already below
    // that limit and stayed.
    EXPECT_FLOAT_EQ(agent->MaxSpeed(), 1.0f);
    // A multiplier of zero does not halt the agent; the floor still applies, so stopping needs
    // ImmediatelyStop.
    agent->ChangeMovementMultiplier(0.0f);
    EXPECT_FLOAT_EQ(agent->MaxSpeed(), AIUnitMovement::kMinSpeed);
}

TEST_F(AIUnitMovementTest, MovingFollowsThePlanarSpeedAndTheWalkAnimationFollowsEachFrame) {
    struct Case {
        float step; // units per frame of 0.02 s
        bool moving;
    };
    // The first two steps lie on either side of the threshold: 0.0011 per 0.02 s is a speed of
    // 0.055 and counts as moving, 0.0009 is 0.045 and does not.
    for (const Case& c : {Case{0.0011f, true}, Case{0.0009f, false}, Case{0.02f, true}, Case{0.0f, false}}) {
        agent->Move({c.step, 0.0f, 0.0f});
        driver.Step();
        EXPECT_EQ(agent->IsMoving(), c.moving) << c.step;
        EXPECT_EQ(animator->GetBool("Move"), c.moving) << c.step;
    }
    agent->Move({0.02f, 0.0f, 0.0f});
    driver.Step();
    ASSERT_TRUE(agent->IsMoving());
    // The last step had a speed of 0.02 / 0.02 = 1, which Velocity still reports, so IsMoving has
    // to take the stop into account and not the speed alone.
    agent->ImmediatelyStop();
    EXPECT_GT(agent->Velocity().Magnitude(), 0.5f) << "the velocity is the last step's";
    EXPECT_FALSE(agent->IsMoving());
}

TEST_F(AIUnitMovementTest, AStopCancelsTheSeekAndAllowingMovementSetsNoDestination) {
    agent->SetDestination({8.5f, 8.5f, 0.0f});
    driver.Run(3);
    ASSERT_TRUE(agent->HasPath());
    agent->SetDestination({2.5f, 8.5f, 0.0f});
    agent->SearchPath(); // pending when the stop comes
    agent->ImmediatelyStop();
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_FALSE(agent->CanMove());
    EXPECT_FALSE(agent->CanSearch());
    EXPECT_FALSE(agent->HasPath());
    EXPECT_TRUE(agent->ReachedEndOfPath());
    // Infinity marks the absence of a destination.
    EXPECT_EQ(agent->Destination().x, std::numeric_limits<float>::infinity());
    const engine::Vector3 at = agent->Position();
    // Gives a request that was not cancelled the time to deliver its path, which would set the
    // agent moving again.
    driver.Run(5);
    EXPECT_FALSE(agent->HasPath()) << "the cancelled request never lands";

    // Lifts the stop but restores neither the old path nor the destination, so the agent stays
    // where it is until it is given a new one.
    agent->AllowMovement();
    EXPECT_FALSE(agent->IsStopped());
    EXPECT_TRUE(agent->CanMove());
    EXPECT_TRUE(agent->CanSearch());
    driver.Run(5);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->Destination().x, std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(agent->Position().x, at.x);
    EXPECT_FLOAT_EQ(agent->Position().y, at.y);
}

TEST_F(AIUnitMovementTest, TheNearestNavPointIsTheNearestNodeOrThePointItselfWithoutAGraph) {
    // Nodes lie at the centres of unit cells, so 3.2 goes to 3.5 and 7.9 to 7.5.
    const engine::Vector3 snapped = AIUnitMovement::GetNearestNavPoint({3.2f, 7.9f, 0.0f});
    EXPECT_FLOAT_EQ(snapped.x, 3.5f);
    EXPECT_FLOAT_EQ(snapped.y, 7.5f);
    graph->SetEnabled(false);
    const engine::Vector3 unchanged = AIUnitMovement::GetNearestNavPoint({3.2f, 7.9f, 1.0f});
    EXPECT_FLOAT_EQ(unchanged.x, 3.2f);
    EXPECT_FLOAT_EQ(unchanged.y, 7.9f);
    EXPECT_FLOAT_EQ(unchanged.z, 1.0f);
    // A path asked then fails quietly.
    agent->SetDestination({8.5f, 8.5f, 0.0f});
    driver.Run(3);
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(AIUnitMovementTest, ARandomPointScalesTheDrawAndTheCentreGivesTheTarget) {
    const engine::Vector3 target{4.0f, 6.0f, 2.0f};
    struct Case {
        engine::Vector3 draw;
        engine::Vector3 expected;
    };
    // spradius 5, radii 0.1 and 0.2: a draw of length m gets the planar length 5 × (0.1 + 0.1 m) × its
    // projection.
    for (const Case& c : {Case{{1, 0, 0}, {5.0f, 6.0f, 2.0f}}, Case{{0, -0.5f, 0}, {4.0f, 5.25f, 2.0f}},
                          Case{{0, 0, 1}, {4.0f, 6.0f, 2.0f}}, Case{{0, 0, 0}, target}}) {
        // For the draw (0, -0.5, 0) the length is 5 × (0.1 + 0.05) = 0.75, which takes y from 6 to
        // 5.25. A draw straight along z has no planar part and gives the target, and so does the
        // zero draw, which has no direction to normalize.
        const engine::Vector3 p = agent->PointFromDraw(c.draw, target, 0.1f, 0.2f);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
        EXPECT_FLOAT_EQ(p.z, c.expected.z);
    }
    // A fixed seed makes the 200 draws the same on each run.
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        const engine::Vector3 p = agent->PickRandomPoint(target, 0.1f, 0.2f);
        // The outer radius of 0.2 times 5 allows at most 1 unit from the target; the small extra
        // covers rounding.
        EXPECT_LE(std::hypot(p.x - target.x, p.y - target.y), 1.0f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, target.z);
    }
}

TEST_F(AIUnitMovementTest, RandomMovementAsksForAPathNearby) {
    engine::Random::InitState(11);
    const engine::Vector3 from = agent->Position();
    agent->RandomMovement();
    const engine::Vector3 to = agent->Destination();
    // The distance may reach 5 × 1.3 = 6.5 units, measured in the plane from where the agent stood
    // before the call.
    EXPECT_LE(std::hypot(to.x - from.x, to.y - from.y), 5.0f * 1.3f + 1e-4f);
    driver.Run(3);
    EXPECT_TRUE(agent->HasPath());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
