/*
 * Sends a unit whirling past the player character and checks its path, its turning and what ends
 * it. Whirl starts the action, notes the rotation and the time, and then sends the attack event
 * that sets the unit moving. The tests step the driver and read the unit's position and rotation,
 * the weapon's shots and the log. Arrival at the destination, not the stop of the perform
 * animation, is what ends the attack.
 */
#include "combat/enemies/WhirlwindAttack.h"

#include "tests/combat/enemies/AttackActionFixture.h"

#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Nine units from the player character on the unit's floor; 4.5 beyond it is the node (14.5, 10.5).
const engine::Vector3 kAt{1.0f, 10.5f, -0.25f};
const engine::Vector3 kPlayer{10.0f, 10.5f, -0.25f};
const engine::Vector3 kDestination{14.5f, 10.5f, -0.25f};

class WhirlwindAttackTest : public AttackActionFixture {
protected:
    WhirlwindAttackTest() {
        graph->center = {10, 10, 0};
        graph->width = 20;
        graph->depth = 20;
        // The scan comes last, as it builds the nodes from the center and size set above.
        graph->Scan();
    }
    WhirlwindAttack& Whirl() {
        WhirlwindAttack& action = Start<WhirlwindAttack>(kAt, kPlayer);
        // Rotation and time are noted before the event, because the whirl begins with it and both
        // serve as its zero point.
        start = unit->GetTransform()->Rotation();
        begun = engine::Time::TimeSinceStart();
        // The trip takes 1.5 s whatever this 0.2 says: its length follows from the distance and
        // the move speed, 13.5 / 1.5 = 9 units a second.
        AttackEvent(0.2f);
        return action;
    }
    float Elapsed() const { return engine::Time::TimeSinceStart() - begun; }

    engine::Quaternion start;
    float begun = 0.0f;
};

TEST_F(WhirlwindAttackTest, ItTravelsToThePointBeyondThePlayerCharacterAtItsMoveSpeed) {
    WhirlwindAttack& action = Whirl();
    EXPECT_EQ(action.Destination(), kDestination);
    ASSERT_EQ(weapon->shots.size(), 1u);
    EXPECT_EQ(weapon->shots[0].aim.value_or(engine::Vector3()), kAt) << "the weapon attacks where it begins";
    ASSERT_TRUE(RunUntil([&] { return Elapsed() >= 0.75f - 1e-4f; }));
    // 13.5 in all over 1.5 s, an in-out ease: half way at half time (a frame at top speed is 0.27).
    EXPECT_NEAR(Position().x, kAt.x + 6.75f, 0.4f);
    ASSERT_TRUE(RunUntil([&] { return Position() == kDestination; }, 100));
    EXPECT_NEAR(Elapsed(), 1.5f, driver.FrameTime() * 1.5f);
}

TEST_F(WhirlwindAttackTest, ItTurnsByRotationSpeedAndFacesAsAtTheStartOnArrival) {
    Whirl();
    const engine::Quaternion before = unit->GetTransform()->Rotation();
    driver.Step();
    // 0.02 s × 500 × 3.
    EXPECT_NEAR(engine::Quaternion::Angle(before, unit->GetTransform()->Rotation()), 30.0f, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return Position() == kDestination; }, 100));
    EXPECT_LT(engine::Quaternion::Angle(unit->GetTransform()->Rotation(), start), 0.01f);
}

TEST_F(WhirlwindAttackTest, ThePerformStopDoesNotEndItItsArrivalDoes) {
    WhirlwindAttack& action = Whirl();
    driver.Run(10);
    Avatar().PerformStopped().Dispatch();
    driver.Run(10);
    EXPECT_TRUE(action.IsPerforming());
    EXPECT_TRUE(Shooting());
    // Drops what was logged so far, so the check below sees only what the arrival writes.
    TakeLog();
    ASSERT_TRUE(RunUntil([&] { return !Shooting(); }, 100));
    EXPECT_EQ(Position(), kDestination);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Weapon.StopAttack"});
    // Gives the tree a few frames to take up the action's end before its status is read.
    driver.Run(3);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(WhirlwindAttackTest, TheEndKillsTheWhirl) {
    Whirl();
    driver.Run(10);
    tree->SetEnabled(false);
    const engine::Vector3 stopped = Position();
    // 2 s, longer than the whole trip, so a whirl still alive would have reached its destination.
    driver.Run(100);
    EXPECT_EQ(Position(), stopped);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
