/*
 * Loads an authored template from the test assets, instantiates it and checks that each movement
 * task in its tree, and one component beside the tree, came out with the right type and field
 * values. It goes from the template to the object, to the tree's root sequence, and then through
 * the children by index, so the order of tasks in the asset is part of what is tested.
 */
#include "combat/enemies/CustomWander.h"
#include "combat/enemies/RotateTowardsByDistance.h"
#include "combat/enemies/RotateTowardsVector3.h"
#include "combat/enemies/TweenRotate.h"
#include "combat/enemies/ZigZagMovement.h"

#include "engine/assets/Resources.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/Sequence.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using namespace platform::behaviour;

class MovementTaskDataTest : public engine::test::EngineTest {
protected:
    // The root must be set before Load, which is given only the bare name of the asset.
    MovementTaskDataTest() { engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/combat/enemies"); }
};

TEST_F(MovementTaskDataTest, AnAuthoredTreeReadsEveryMovementTaskWithItsFields) {
    const auto original = engine::Resources::Load<engine::Template>("MovementTasks");
    ASSERT_NE(original, nullptr);
    engine::SceneObject* enemy = engine::Instantiate(original);
    auto* tree = enemy->GetComponent<BehaviourTree>();
    ASSERT_NE(tree, nullptr);
    auto* moves = dynamic_cast<Sequence*>(tree->Root());
    ASSERT_NE(moves, nullptr);
    // An assertion that ends the test, since the children are fetched by index 0 to 3 below.
    ASSERT_EQ(moves->ChildCount(), 4);

    // The cast gives null if the asset produced another task type, so the assertion after it
    // checks the type and guards the reads that follow.
    auto* wander = dynamic_cast<CustomWander*>(&moves->Child(0));
    ASSERT_NE(wander, nullptr);
    EXPECT_EQ(wander->DisplayName(), "Wander");
    EXPECT_EQ(wander->wanderDistance.Value(), 3);
    EXPECT_FLOAT_EQ(wander->wanderTime.Value(), 1.5f);
    EXPECT_FLOAT_EQ(wander->speed.Value(), 6.0f);
    EXPECT_FLOAT_EQ(wander->arriveDistance.Value(), 0.2f) << "the base's default";
    EXPECT_TRUE(wander->stopOnTaskEnd.Value());
    EXPECT_TRUE(wander->TryOverrideSpeed);
    EXPECT_TRUE(wander->IsReachable.IsBound());
    // Compares pointers: the task must share the tree's own variable, not hold a separate one with
    // an equal value.
    EXPECT_EQ(wander->IsReachable.Variable(), tree->GetVariable<bool>("CanReach"));

    auto* face = dynamic_cast<RotateTowardsVector3*>(&moves->Child(1));
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->usePhysics2D);
    EXPECT_FLOAT_EQ(face->maxLookAtRotationDelta.Value(), 4.0f);
    EXPECT_FLOAT_EQ(face->rotationEpsilon.Value(), 0.5f);
    EXPECT_FLOAT_EQ(face->targetPoint.Value().x, 1.0f);

    auto* track = dynamic_cast<RotateTowardsByDistance*>(&moves->Child(2));
    ASSERT_NE(track, nullptr);
    EXPECT_FALSE(track->target.HasVariable());
    // Checks the authored data through its result, as the step for a distance of 3.
    EXPECT_FLOAT_EQ(track->Step(3.0f), 6.0f);
    EXPECT_FLOAT_EQ(track->targetRotation.Value().z, 90.0f);

    auto* spin = dynamic_cast<TweenRotate*>(&moves->Child(3));
    ASSERT_NE(spin, nullptr);
    EXPECT_FLOAT_EQ(spin->Rotation.Value().z, 180.0f);
    EXPECT_FLOAT_EQ(spin->Duration.Value(), 0.5f);
    EXPECT_EQ(spin->Ease, platform::tween::Ease::OutQuad);

    // This one is a component on the enemy itself, so it is looked up there and not among the
    // tree's children.
    auto* sway = enemy->GetComponent<ZigZagMovement>();
    ASSERT_NE(sway, nullptr);
    EXPECT_FLOAT_EQ(sway->strength, 12.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
