/*
 * Checks when a moved body and its transform agree again. MovePosition and MoveRotation on a 2D
 * body take effect in the next physics step, whereas SetPosition and the moves of the 3D body act
 * at once. In the other direction, a transform moved by hand reaches the 2D body with the next
 * step.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"

#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class RigidbodyTest : public EngineTest {};

TEST_F(RigidbodyTest, KinematicMovesPlaceTheBodyAndItsTransform) {
    SceneObject* object = SceneObject::Create("Body");
    object->GetTransform()->SetPosition({0, 0, 4});
    auto* body2D = object->AddComponent<Rigidbody2D>();
    body2D->SetIsKinematic(true);
    body2D->MovePosition({1, 2});
    body2D->MoveRotation(30.0f);
    EXPECT_EQ(body2D->Position(), Vector2(0, 0)); // a 2D move waits for the physics step
    driver.Step();
    EXPECT_EQ(object->GetTransform()->Position(), Vector3(1, 2, 4)); // z kept
    EXPECT_EQ(body2D->Position(), Vector2(1, 2));
    EXPECT_NEAR(body2D->Rotation(), 30.0f, 1e-3f);
    body2D->SetPosition({3, 3}); // setting moves at once
    EXPECT_EQ(object->GetTransform()->Position(), Vector3(3, 3, 4));
    // The earlier move to (1, 2) is used up, so this step must not pull the body back there.
    driver.Step();
    EXPECT_EQ(body2D->Position(), Vector2(3, 3));

    auto* body = SceneObject::Create("Body3D")->AddComponent<Rigidbody>();
    body->MovePosition({3, 2, 1});
    body->MoveRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(body->GetTransform()->Position(), Vector3(3, 2, 1));
    // The angle between the rotations is compared because a quaternion and its negative stand for
    // the same rotation.
    EXPECT_LT(Quaternion::Angle(body->GetTransform()->Rotation(), Quaternion::Euler(0, 90, 0)), 1e-3f);
}

// A body at rest is placed again when its transform, or an object above it, is moved by hand.
TEST_F(RigidbodyTest, ABodyAtRestIsPlacedWhenItOrAnObjectAboveItIsMovedByHand) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* object = SceneObject::Create("Body");
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetIsKinematic(true);
    // A few steps without any change bring the body to rest before its parent is moved.
    driver.Run(3);
    EXPECT_EQ(body->Position(), Vector2(0, 0));
    parent->GetTransform()->SetPosition({2, 1, 0});
    driver.Step();
    EXPECT_EQ(body->Position(), Vector2(2, 1));
    driver.Run(2);
    object->GetTransform()->SetLocalPosition({1, 0, 0});
    driver.Step();
    // The parent's (2, 1) plus the local (1, 0).
    EXPECT_EQ(body->Position(), Vector2(3, 1));
    EXPECT_EQ(object->GetTransform()->Position(), Vector3(3, 1, 0));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
