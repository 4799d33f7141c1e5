/*
 * Places capsules and boxes in the 2D world and finds out where they are by asking which collider
 * covers a point. The tests change sizes, offsets, transforms, parents or bodies, run Step(), and
 * then ask again, because a resized collider still answers with its old shape until the next step.
 * They also check which body each collider is attached to, since that follows the object
 * hierarchy. Several tests build each change on the one before, so the order of their steps
 * matters.
 */
#include "engine/math/Quaternion.h"
#include "tests/engine/physics/Physics2DTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ColliderShapesTest = Physics2DTest;

TEST_F(ColliderShapesTest, ACapsuleIsABoxWithRoundEndsAlongItsDirection) {
    struct Case {
        const char* name;
        Vector2 size;
        CapsuleDirection2D direction;
        Vector2 point;
        bool inside;
    };
    // A 1 x 3 capsule has ends of radius 0.5 centred at y = 1 and -1. The point {0.45, 1.45} is
    // about 0.64 from the upper centre, so it is outside although a box would hold it. The 1 x 0.8
    // one is a circle of radius 0.5, so it reaches 0.45 up, past its nominal half height of 0.4.
    const Case cases[] = {
        {"vertical, in the top end", {1, 3}, CapsuleDirection2D::Vertical, {0, 1.3f}, true},
        {"vertical, the top end's corner is cut", {1, 3}, CapsuleDirection2D::Vertical, {0.45f, 1.45f}, false},
        {"vertical, its straight side", {1, 3}, CapsuleDirection2D::Vertical, {0.45f, 0.9f}, true},
        {"horizontal, in the right end", {3, 1}, CapsuleDirection2D::Horizontal, {1.3f, 0}, true},
        {"horizontal, the right end's corner is cut", {3, 1}, CapsuleDirection2D::Horizontal, {1.45f, 0.45f}, false},
        {"shorter than wide: a circle", {1, 0.8f}, CapsuleDirection2D::Vertical, {0, 0.45f}, true},
        {"shorter than wide: round everywhere", {1, 0.8f}, CapsuleDirection2D::Vertical, {0.38f, 0.38f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets an empty world, or the capsule of the row before, at the same place, could
        // answer the query.
        World::Reset();
        scene = Scenes::CreateScene("Test");
        auto* capsule = Object("Capsule", {10, 10})->AddComponent<CapsuleCollider2D>();
        capsule->SetSize(c.size);
        capsule->SetDirection(c.direction);
        EXPECT_EQ(Physics2D::OverlapPoint(Vector2(10, 10) + c.point) == capsule, c.inside);
    }
}

TEST_F(ColliderShapesTest, OffsetScaleAndRotationOfTheObjectShapeTheCollider) {
    SceneObject* unit = Object("Unit", {5, 0});
    Body(unit, RigidbodyType2D::Kinematic);
    SceneObject* arm = Object("Arm", {5, 0});
    arm->GetTransform()->SetParent(unit->GetTransform());
    arm->GetTransform()->SetLocalScale({2, 1, 1});
    arm->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    BoxCollider2D* box = Box(arm, {1, 0.2f});
    box->SetOffset({1, 0});
    // Scaled to 2 × 0.2 around (2, 0) in the arm's space; turned a quarter: from (5, 1) to (5, 3).
    EXPECT_EQ(Physics2D::OverlapPoint({5, 2.9f}), box);
    // Short of the box's near end at y = 1. The next point lies where the box would be without the
    // quarter turn.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({6.5f, 0}), nullptr);

    // Resized at run time: applies at the next step.
    box->SetSize({1, 2});
    // The new box reaches from 4 to 6 in x, but until the step the query still sees the old one,
    // which ends at 5.1.
    EXPECT_EQ(Physics2D::OverlapPoint({5.8f, 2}), nullptr);
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({5.8f, 2}), box);
    EXPECT_EQ(box->AttachedRigidbody(), unit->GetComponent<Rigidbody2D>());

    // The body moves its colliders with it.
    unit->GetComponent<Rigidbody2D>()->MovePosition({0, 0});
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2.9f}), box);
}

// While a body moves, the placement of a collider below it is kept; any change of the objects between,
// of the body's turn or scale, of the offset or of the parent must reach the collider at the next step.
TEST_F(ColliderShapesTest, AColliderBelowAMovingBodyFollowsEveryChangeOfItsPlacement) {
    SceneObject* unit = Object("Unit", {5, 0});
    Body(unit, RigidbodyType2D::Kinematic);
    SceneObject* mid = Object("Mid", {5, 0});
    mid->GetTransform()->SetParent(unit->GetTransform());
    SceneObject* arm = Object("Arm", {6, 0});
    arm->GetTransform()->SetParent(mid->GetTransform());
    BoxCollider2D* box = Box(arm, {0.4f, 0.4f});
    SceneObject* other = Object("Other", {10, 0});
    Body(other, RigidbodyType2D::Kinematic);
    // Moves the body before anything else changes, so that a kept placement is in use. The body
    // ends at x = -2 and the arm, 1 to its right, at -1.
    for (int i = 0; i < 3; ++i) {
        unit->GetComponent<Rigidbody2D>()->MovePosition({-static_cast<float>(i), 0});
        Step();
    }
    ASSERT_EQ(Physics2D::OverlapPoint({-1, 0}), box);

    struct Change {
        const char* name;
        std::function<void()> apply;
        // Where the box must be after the step, followed by the place it has just left.
        Vector2 at;
        Vector2 notAt;
    };
    // The changes add up. With the body at (-2, 0), its quarter turn takes the arm's offset (2, 1)
    // to (-1, 2), so the box is at (-3, 2). The collider offset makes that (-3, 2.5), and doubling
    // the body's scale turns (-1, 2.5) into (-2, 5), so (-4, 5).
    const Change changes[] = {
        {"the arm moved in the body",
         [&] {
             arm->GetTransform()->SetLocalPosition({2, 0, 0});
         },
         {0, 0},
         {-1, 0}},
        {"the object between moved",
         [&] {
             mid->GetTransform()->SetLocalPosition({0, 1, 0});
         },
         {0, 1},
         {0, 0}},
        {"the body turned", [&] { unit->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 90)); }, {-3, 2}, {0, 1}},
        {"the offset changed",
         [&] {
             box->SetOffset({0.5f, 0});
         },
         {-3, 2.5f},
         {-3, 2}},
        {"the body scaled",
         [&] {
             unit->GetTransform()->SetLocalScale({2, 2, 1});
         },
         {-4, 5},
         {-3, 2.5f}},
        {"the arm moved to another body",
         [&] { arm->GetTransform()->SetParent(other->GetTransform(), false); },
         {12.5f, 0},
         {-4, 5}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        Step();
        EXPECT_EQ(Physics2D::OverlapPoint(change.at), box);
        EXPECT_EQ(Physics2D::OverlapPoint(change.notAt), nullptr);
    }
    EXPECT_EQ(box->AttachedRigidbody(), other->GetComponent<Rigidbody2D>());
}

// A collider without a body stands on its own; it is worked out again whenever a body could have come
// above it: its object moved under one, or one was added to an object above it or to its own.
TEST_F(ColliderShapesTest, AColliderWithoutABodyJoinsTheBodyThatComesAboveIt) {
    SceneObject* post = Object("Post", {0, 0});
    BoxCollider2D* box = Box(post, {1, 1});
    SceneObject* cart = Object("Cart", {4, 0});
    Rigidbody2D* cartBody = Body(cart, RigidbodyType2D::Kinematic);
    SceneObject* shelf = Object("Shelf", {-4, 0});
    // Lets the collider settle without a body first, so that the later steps test a change and not
    // the first placement.
    for (int i = 0; i < 3; ++i) Step();
    ASSERT_EQ(box->AttachedRigidbody(), nullptr);
    ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), box);

    post->GetTransform()->SetPosition({0, 2, 0});
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), box) << "moved by hand without a body";
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);

    // Keeping the world position leaves the post at (0, 2), 4 to the left of the cart, so the
    // cart's move to x = 6 carries it to x = 2.
    post->GetTransform()->SetParent(cart->GetTransform(), true);
    Step();
    EXPECT_EQ(box->AttachedRigidbody(), cartBody) << "under a body";
    cartBody->MovePosition({6, 0});
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), box) << "carried by the body";

    post->GetTransform()->SetParent(shelf->GetTransform(), true);
    Step();
    EXPECT_EQ(box->AttachedRigidbody(), nullptr) << "under an object without one";
    for (int i = 0; i < 2; ++i) Step();
    // Only the parent changes here; nothing on the post itself is touched, yet its collider must
    // find the new body.
    Rigidbody2D* shelfBody = Body(shelf, RigidbodyType2D::Kinematic);
    Step();
    EXPECT_EQ(box->AttachedRigidbody(), shelfBody) << "a body added above it";
    Object::DestroyImmediate(shelfBody);
    Step();
    EXPECT_EQ(box->AttachedRigidbody(), nullptr) << "the body gone";
    Rigidbody2D* own = Body(post, RigidbodyType2D::Kinematic);
    Step();
    EXPECT_EQ(box->AttachedRigidbody(), own) << "a body added to its own object";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
