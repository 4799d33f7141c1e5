/*
 * Runs a rotation task as the root of a behaviour tree and measures how far its object has turned
 * from a tilted start. The constructor builds object and tree, each test sets the task's Rotation
 * before the first frame, and the driver then advances the turn. The duration is left at its
 * default of two seconds.
 */
#include "combat/enemies/TweenRotate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/behaviour/BehaviourTree.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::behaviour::TaskStatus;

class TweenRotateTest : public engine::test::EngineTest {
protected:
    TweenRotateTest() {
        owner = engine::SceneObject::Create("Enemy");
        owner->GetTransform()->SetRotation(start);
        tree = owner->AddComponent<platform::behaviour::BehaviourTree>();
    }
    float Turned() const { return engine::Quaternion::Angle(start, owner->GetTransform()->Rotation()); }

    // Not zero, so the turn has to be added to the rotation the object already has.
    const engine::Quaternion start = engine::Quaternion::Euler(0.0f, 0.0f, 20.0f);
    engine::SceneObject* owner = nullptr;
    platform::behaviour::BehaviourTree* tree = nullptr;
};

TEST_F(TweenRotateTest, HalfATurnAboutZOverTwoSecondsThenSuccess) {
    auto& task = tree->SetRoot<TweenRotate>();
    task.Rotation = engine::Vector3(0.0f, 0.0f, 180.0f);
    driver.Run(50); // 1 s: the turn starts in the frame of the task's start
    EXPECT_NEAR(Turned(), 90.0f, 1e-2f) << "linear by default";
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Running);
    // 101 frames in all, 2.02 s, so the turn's end and the task's success both fall within the
    // run.
    driver.Run(51);
    EXPECT_NEAR(Turned(), 180.0f, 1e-2f);
    const engine::Vector3 euler = owner->GetTransform()->EulerAngles();
    EXPECT_NEAR(std::fabs(euler.x) + std::fabs(euler.y), 0.0f, 1e-3f) << "about z only";
    EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(TweenRotateTest, ItsEndKillsTheTurn) {
    auto& task = tree->SetRoot<TweenRotate>();
    task.Rotation = engine::Vector3(0.0f, 0.0f, 90.0f);
    driver.Run(20);
    tree->SetEnabled(false);
    // After 20 frames, 0.4 s of 2 s, about 18° of the 90° are done. The next 100 frames would
    // finish the turn if it were still alive.
    const float turned = Turned();
    EXPECT_GT(turned, 10.0f);
    driver.Run(100);
    EXPECT_FLOAT_EQ(Turned(), turned);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
