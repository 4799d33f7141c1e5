/*
 * Tests what BaseUnitAction gives the actions built on it, using PerformingAction as the root of a
 * unit's tree. An action runs while its performing flag is set; PrepareStopPerforming turns
 * navigation on at once and clears the flag two frames later, and the next tick reports success.
 * Turning towards the unit's target is started and stopped by avatar events and goes on frame by
 * frame. Ending the tree drops the flag, the listeners and the stopped navigation together.
 */
#include "combat/enemies/BaseUnitAction.h"

#include "tests/combat/enemies/UnitActionFixture.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

const engine::Vector3 kAt{2.5f, 2.5f, 0.0f};

class BaseUnitActionTest : public UnitActionFixture {
protected:
    // A unit whose tree is one performing action, started by one frame.
    PerformingAction& Started() {
        unit = MakeWithBrain(kAt);
        PerformingAction& action = Root<PerformingAction>();
        driver.Step();
        return action;
    }
    // The angle between the two rotations whatever the direction, so tests bound it from above to
    // ask for a facing and from below to ask for a turn still under way.
    float FacingError(engine::Quaternion expected) const {
        return engine::Quaternion::Angle(unit->GetTransform()->Rotation(), expected);
    }

    TestUnit* unit = nullptr;
};

TEST_F(BaseUnitActionTest, ItRunsWhilePerformingAndSucceedsAfterwards) {
    PerformingAction& action = Started();
    driver.Run(5);
    EXPECT_EQ(action.Status(), TaskStatus::Running);
    action.SetPerforming(false);
    // Clearing the flag changes no status by itself; the tree has to tick once to see it.
    driver.Step();
    EXPECT_EQ(action.Status(), TaskStatus::Success);
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(BaseUnitActionTest, TheStopTurnsNavigationOnAndStopsTwoFramesLater) {
    PerformingAction& action = Started();
    agent->SetEnabled(true);
    // Navigation is turned off first, so that finding it on after the stop can be put down to the
    // stop.
    action.SetNavigationEnabled(false);
    ASSERT_TRUE(agent->IsStopped());
    action.PrepareStopPerforming();
    EXPECT_FALSE(agent->IsStopped()) << "navigation on at once";
    EXPECT_TRUE(action.IsPerforming());
    driver.Step();
    EXPECT_TRUE(action.IsPerforming());
    driver.Step();
    EXPECT_FALSE(action.IsPerforming());
    driver.Step();
    EXPECT_EQ(action.Status(), TaskStatus::Success);
}

TEST_F(BaseUnitActionTest, ASecondStopReplacesTheFirstSoThatNoneOutlivesTheRun) {
    PerformingAction& action = Started();
    action.PrepareStopPerforming();
    // One frame into the first stop, which would take effect at the next. The second call starts
    // the count again: still performing after the second frame, done after the third.
    driver.Step();
    action.PrepareStopPerforming();
    driver.Step();
    EXPECT_TRUE(action.IsPerforming()) << "the first stop is gone";
    driver.Step();
    EXPECT_FALSE(action.IsPerforming());
    // A new run started now is not cut short by an old stop.
    tree->SetEnabled(false);
    tree->SetEnabled(true);
    // Longer than the two frames of a stop, so one left over from the earlier run would have come
    // due.
    driver.Run(4);
    EXPECT_TRUE(action.IsPerforming());
    EXPECT_EQ(action.Status(), TaskStatus::Running);
}

TEST_F(BaseUnitActionTest, WithTheTreesObjectInactiveTheStopIsImmediate) {
    PerformingAction& action = Started();
    unit->GetSceneObject()->SetActive(false);
    // Set by hand after the object was deactivated, so that the flag is surely on when the stop is
    // asked for. No frame is run afterwards, so the stop cannot depend on one.
    action.SetPerforming(true);
    action.PrepareStopPerforming();
    EXPECT_FALSE(action.IsPerforming());
}

TEST_F(BaseUnitActionTest, TheTurnEventsSmoothDampTowardsTheTargetUntilStopped) {
    PerformingAction& action = Started();
    TestPlayer* target = PlacePlayer({5.5f, 2.5f, 0.0f}); // dx 3, dy 0: −90° about z
    unit->SetCurrentTarget(target);
    // The up axis has to point along +x. That direction is at 0° from the x axis and up itself is
    // at 90°, so the turn is 0 − 90 = −90°.
    const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, 0.0f, -90.0f);
    EXPECT_LT(engine::Quaternion::Angle(action.GetRotateTowardsTargetRotation(), facing), 0.01f);
    unit->AvatarConfig()->RotateTowardsStarted().Dispatch();
    EXPECT_TRUE(action.IsRotatingTowardsTarget());
    driver.Step();
    const float early = FacingError(facing);
    EXPECT_GT(early, 1.0f) << "smoothed, not at once";
    EXPECT_LT(early, 90.0f);
    // Smooth damping slows down as it nears its goal, so the facing is checked to half a degree
    // instead of exactly.
    driver.Run(100);
    EXPECT_LT(FacingError(facing), 0.5f);
    // The unit's up axis points at the target.
    const engine::Vector3 up = unit->GetTransform()->Rotation() * engine::Vector3::Up();
    EXPECT_NEAR(up.x, 1.0f, 1e-2f);
    unit->AvatarConfig()->RotateTowardsStopped().Dispatch();
    driver.Step();
    EXPECT_FALSE(action.IsRotatingTowardsTarget());
    const engine::Quaternion stopped = unit->GetTransform()->Rotation();
    // Now straight above the unit, which would call for 0°, a quarter turn from where it stopped;
    // any turning left over would show clearly.
    target->GetTransform()->SetPosition({2.5f, 6.5f, 0.0f});
    driver.Run(20);
    EXPECT_LT(FacingError(stopped), 0.01f) << "no turning after the stop event";
}

TEST_F(BaseUnitActionTest, ATimeBelowEpsilonTurnsAtOnceAndNoTargetDoesNothing) {
    PerformingAction& action = Started();
    const engine::Quaternion start = unit->GetTransform()->Rotation();
    // There is no target yet: neither the direct call nor the event may begin a turn, and frames
    // are run to show that none follows.
    action.RotateTowardsTarget();
    unit->AvatarConfig()->RotateTowardsStarted().Dispatch();
    EXPECT_FALSE(action.IsRotatingTowardsTarget());
    driver.Run(3);
    EXPECT_LT(FacingError(start), 0.01f);

    unit->SetCurrentTarget(PlacePlayer({2.5f, 0.5f, 0.0f})); // straight down: 180°
    // With dx 0 and dy −2 the direction is −90°, less 90 is −180°, the same facing as 180°. A time
    // of zero skips the smoothing, so the result is checked without a step.
    action.RotateTowardsTarget(0.0f);
    EXPECT_FALSE(action.IsRotatingTowardsTarget());
    EXPECT_LT(FacingError(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f)), 0.01f);
}

TEST_F(BaseUnitActionTest, TheEndDropsTheTurnEventsAndStopsPerforming) {
    PerformingAction& action = Started();
    unit->SetCurrentTarget(PlacePlayer({5.5f, 2.5f, 0.0f}));
    agent->SetEnabled(true);
    action.SetNavigationEnabled(false);
    tree->SetEnabled(false);
    EXPECT_FALSE(action.IsPerforming());
    EXPECT_FALSE(agent->IsStopped());
    const engine::Quaternion start = unit->GetTransform()->Rotation();
    // The unit still has a target to its right, so if it does not turn, the reason is that the
    // ended action no longer listens.
    unit->AvatarConfig()->RotateTowardsStarted().Dispatch();
    driver.Run(10);
    EXPECT_FALSE(action.IsRotatingTowardsTarget());
    EXPECT_LT(FacingError(start), 0.01f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
