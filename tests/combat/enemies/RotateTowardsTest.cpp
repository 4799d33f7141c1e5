/*
 * Turns a bare object with a behaviour tree and compares its rotation with the one wanted, for a
 * task that aims at a point and one whose step depends on distance. Both turn by a limited number
 * of degrees per update and succeed once the rotation is close enough. Each test sets its own root
 * on the one tree, fills in the task's fields and then steps the driver. Putting in a new root
 * starts a fresh task, while the object keeps its rotation until a test resets it.
 */
#include "combat/enemies/RotateTowardsByDistance.h"
#include "combat/enemies/RotateTowardsVector3.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/behaviour/BehaviourTree.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::behaviour::TaskStatus;

class RotateTowardsTest : public engine::test::EngineTest {
protected:
    RotateTowardsTest() {
        owner = engine::SceneObject::Create("Enemy");
        tree = owner->AddComponent<platform::behaviour::BehaviourTree>();
    }
    engine::Transform* Own() const { return owner->GetTransform(); }
    // The smallest angle between the two rotations in degrees, about whatever axis, so it has no
    // sign.
    float AngleTo(engine::Quaternion q) const { return engine::Quaternion::Angle(Own()->Rotation(), q); }
    static engine::Quaternion AboutZ(float degrees) { return engine::Quaternion::Euler(0.0f, 0.0f, degrees); }

    engine::SceneObject* owner = nullptr;
    platform::behaviour::BehaviourTree* tree = nullptr;
};

TEST_F(RotateTowardsTest, ARotationAlreadyWithinHalfADegreeSucceedsAtOnce) {
    // Straight up is 0 degrees, so the object is 0.3 off, inside the half degree.
    Own()->SetRotation(AboutZ(0.3f));
    auto& byPoint = tree->SetRoot<RotateTowardsVector3>();
    byPoint.usePhysics2D = true;
    byPoint.targetPoint = engine::Vector3(0.0f, 5.0f, 0.0f);
    driver.Step();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
    EXPECT_LT(AngleTo(AboutZ(0.3f)), 1e-3f) << "it did not turn";

    auto& byAngles = tree->SetRoot<RotateTowardsByDistance>();
    // The object still stands at 0.3, so 0.6 is again 0.3 away. A near step of 10 would have
    // closed that gap, had the task turned.
    byAngles.targetRotation = engine::Vector3(0.0f, 0.0f, 0.6f);
    byAngles.MinMaxLookRotation = engine::Vector2(10.0f, 2.0f);
    driver.Step();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(RotateTowardsTest, AStepOfOneDegreeTurnsNinetyDegreesInNinetyUpdates) {
    auto& task = tree->SetRoot<RotateTowardsVector3>();
    task.usePhysics2D = true;
    task.targetPoint = engine::Vector3(1.0f, 0.0f, 0.0f); // the local +y axis turns to +x: -90 about z
    driver.Run(89);
    EXPECT_NEAR(AngleTo(AboutZ(-90.0f)), 1.0f, 1e-2f) << "per update, whatever the frame time";
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running);
    // Update 90 closes the last degree but success comes in update 91, because the angle is
    // checked before the turn.
    driver.Step();
    EXPECT_LT(AngleTo(AboutZ(-90.0f)), 1e-2f);
    driver.Step();
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(RotateTowardsTest, TheWantedRotationFollowsThePlaneAndTheVerticalSwitches) {
    struct Case {
        bool usePhysics2D;
        bool onlyY;
        engine::Vector3 target;
        engine::Quaternion wanted;
    };
    // In the plane, the target (3, 4) lies atan2(3, 4) = 36.87 degrees clockwise from +y, hence
    // -36.87 about z. With onlyY the y part is dropped: (3, 0) gives -90 in the plane, and (3, 0,
    // 2) is the look direction in space.
    const Case cases[] = {
        {true, false, {3.0f, 4.0f, 2.0f}, AboutZ(-std::atan2(3.0f, 4.0f) * 180.0f / 3.14159265f)},
        {true, true, {3.0f, 4.0f, 2.0f}, AboutZ(-90.0f)},
        {false, false, {3.0f, 4.0f, 2.0f}, engine::Quaternion::LookRotation({3.0f, 4.0f, 2.0f})},
        {false, true, {3.0f, 4.0f, 2.0f}, engine::Quaternion::LookRotation({3.0f, 0.0f, 2.0f})},
    };
    for (const Case& c : cases) {
        Own()->SetRotation(engine::Quaternion::Identity());
        auto& task = tree->SetRoot<RotateTowardsVector3>();
        task.usePhysics2D = c.usePhysics2D;
        task.onlyY = c.onlyY;
        // A step of 360 covers any turn in one update; the second update finds the angle reached
        // and succeeds.
        task.maxLookAtRotationDelta = 360.0f;
        task.targetPoint = c.target;
        driver.Run(2);
        EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success) << c.usePhysics2D << c.onlyY;
        EXPECT_LT(AngleTo(c.wanted), 1e-2f) << c.usePhysics2D << c.onlyY;
        if (c.usePhysics2D) {
            EXPECT_NEAR(Own()->EulerAngles().x, 0.0f, 1e-3f) << "only z turns";
            EXPECT_NEAR(Own()->EulerAngles().y, 0.0f, 1e-3f);
        }
    }
}

TEST_F(RotateTowardsTest, TheStepByDistanceGoesFromTheNearStepToTheFarStep) {
    struct Case {
        float distance;
        float step;
    };
    engine::SceneObject* target = engine::SceneObject::Create("Player");
    // Between the distances 1 and 5 the step is interpolated: 3 is halfway, so 10 + 0.5 * (2 - 10)
    // = 6. Below 1 and above 5 it stays at 10 and 2.
    for (const Case& c : {Case{0.5f, 10.0f}, Case{1.0f, 10.0f}, Case{3.0f, 6.0f}, Case{5.0f, 2.0f}, Case{9.0f, 2.0f}}) {
        Own()->SetRotation(engine::Quaternion::Identity());
        target->GetTransform()->SetPosition({c.distance, 0.0f, 0.0f});
        auto& task = tree->SetRoot<RotateTowardsByDistance>();
        task.usePhysics2D = true;
        task.target = engine::Ref<engine::SceneObject>(target);
        // The first number belongs to the near distance and the second to the far one; it need not
        // be the smaller.
        task.MinMaxLookRotation = engine::Vector2(10.0f, 2.0f);
        task.MinMaxDistance = engine::Vector2(1.0f, 5.0f);
        EXPECT_FLOAT_EQ(task.Step(c.distance), c.step);
        // The target on +x calls for 90 degrees, more than any step here, so one update shows the
        // full step and the task is still running.
        driver.Step();
        EXPECT_NEAR(AngleTo(engine::Quaternion::Identity()), c.step, 1e-2f) << c.distance;
        EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running);
    }
    // Without a target it turns to its fixed angles by the near step.
    Own()->SetRotation(engine::Quaternion::Identity());
    auto& task = tree->SetRoot<RotateTowardsByDistance>();
    task.targetRotation = engine::Vector3(0.0f, 0.0f, 45.0f);
    task.MinMaxLookRotation = engine::Vector2(10.0f, 2.0f);
    task.MinMaxDistance = engine::Vector2(1.0f, 5.0f);
    driver.Step();
    // The wanted 45 degrees are out of reach in one update, so the object stands at exactly one
    // near step.
    EXPECT_NEAR(AngleTo(AboutZ(10.0f)), 0.0f, 1e-2f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
