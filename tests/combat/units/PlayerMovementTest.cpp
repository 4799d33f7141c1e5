/*
 * Checks how the player's body is moved and pushed away from walls, and how an animator state puts
 * an avatar back when it ends. The fixture builds a kinematic body with a circle and a
 * PlayerMovement and wires their fields by hand. The movement tests then either request a motion
 * and step the driver, or ask directly for a corrected direction or position near a physics wall.
 * The last test uses none of these parts: it builds a two-state machine in code and updates the
 * animator itself.
 */
#include "combat/units/PlayerMovement.h"
#include "combat/units/SetPositionAfterSpawn.h"

#include "tests/combat/support/UnitFixture.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorStateInfo.h"
#include "engine/render/AnimatorStateMachine.h"

#include <gtest/gtest.h>

#include <array>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector2;
using engine::Vector3;

class PlayerMovementTest : public engine::test::EngineTest, private WithGame {
protected:
    PlayerMovementTest() {
        // Its scope spans the whole constructor, so the fields below are assigned while the batch
        // is still open.
        engine::ConstructionBatch batch;
        engine::SceneObject* object = engine::SceneObject::Create("Player");
        body = object->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* circle = object->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(0.45f);
        movement = object->AddComponent<PlayerMovement>();
        movement->_rigidbody2D = body;
        movement->_collider = circle;
        // A mask with bit 9 alone, which has to match the layer that AddWall gives the wall, or
        // the casts would miss it.
        movement->collisionLayers = 1 << 9;
    }
    // A wall whose left face is at x = 1.
    void AddWall() {
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->SetLayer(9);
        wall->GetTransform()->SetPosition(Vector3(2.0f, 0.0f, 0.0f));
        // The centre at 2 less half the width of 2 puts the left face at 1. The height of 10 keeps
        // the corners far from casts along y = 0.
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 10.0f});
        // A step passes before the first cast, so that the physics world has taken in the wall.
        driver.Step();
    }

    engine::Rigidbody2D* body = nullptr;
    PlayerMovement* movement = nullptr;
};

TEST_F(PlayerMovementTest, MoveTakesTheBodyByTheMotionAtTheNextStep) {
    movement->Move({0.25f, -0.5f});
    driver.Step();
    EXPECT_NEAR(body->Position().x, 0.25f, 1e-5f);
    EXPECT_NEAR(body->Position().y, -0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(movement->Radius(), 0.5f); // the circle and the wall-check margin
}

TEST_F(PlayerMovementTest, TheWallCheckPushesOutOnlyAHitBeyondHalfTheCast) {
    // With its radius of 0.5 the circle touches the wall when its centre reaches x = 0.5. From 0.1
    // that is 0.4 of travel, and the push is the rest of the cast, 0.5 - 0.4 = 0.1, turned against
    // it. From 0.3 it is 0.2 of travel, less than half the cast.
    AddWall();
    // From 0.1 the cast of 0.5 meets the wall after 0.4 (fraction 0.8): pushed back by 0.1.
    EXPECT_NEAR(movement->GetValidDirectionAdjustment({0.1f, 0.0f}, {0.5f, 0.0f}).x, -0.1f, 1e-3f);
    // From 0.3 it meets the wall at fraction 0.4: no push.
    EXPECT_EQ(movement->GetValidDirectionAdjustment({0.3f, 0.0f}, {0.5f, 0.0f}), Vector2::Zero());
    // Away from the wall: nothing.
    EXPECT_EQ(movement->GetValidDirectionAdjustment({0.1f, 0.0f}, {-0.5f, 0.0f}), Vector2::Zero());

    const std::array<float, 1> angles{30.0f};
    const Vector2 valid = movement->GetValidPosition({0.1f, 0.0f}, angles);
    // The start plus the push found above: 0.1 - 0.1 = 0.
    EXPECT_NEAR(valid.x, 0.0f, 1e-3f);
    EXPECT_NEAR(valid.y, 0.0f, 1e-3f);
}

TEST_F(PlayerMovementTest, LeavingTheSpawnStateSetsTheAvatarBackToItsAnchor) {
    auto controller = engine::AnimatorController::Create("Spawning");
    controller->AddParameter("Spawned", engine::AnimatorControllerParameterType::Bool);
    engine::AnimatorStateMachine& machine = controller->AddLayer("Base").stateMachine;
    machine.defaultState = "Spawn";
    // The transition names its target by string, so it can be added before the Idle state exists.
    // The reference is not used again once the next state is added.
    engine::AnimatorState& spawn = machine.AddState("Spawn");
    spawn.AddBehaviour<SetPositionAfterSpawn>();
    spawn.AddTransition("Idle").AddCondition(engine::AnimatorConditionMode::If, "Spawned");
    machine.AddState("Idle");

    engine::SceneObject* avatar = engine::SceneObject::Create("Avatar");
    auto* animator = avatar->AddComponent<engine::Animator>();
    animator->SetController(controller);
    // An update of zero length enters the Spawn state before the avatar is moved.
    animator->Update(0.0f);
    // The spawn animation moved the avatar; the state's end puts it back.
    avatar->GetTransform()->SetLocalPosition(Vector3(0.3f, 1.5f, -0.2f));
    // While the state lasts the position is left alone; the reset belongs to leaving it, not to
    // each update.
    animator->Update(0.02f);
    EXPECT_EQ(avatar->GetTransform()->LocalPosition(), Vector3(0.3f, 1.5f, -0.2f));
    animator->SetBool("Spawned", true);
    animator->Update(0.02f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(avatar->GetTransform()->LocalPosition(), Vector3::Zero());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
