// A kinematic body that holds only triggers (every shot in flight is one) is moved by the world itself,
// outside the physics library's broad phase and solver. It must move, answer queries and report
// contacts exactly as a body the library moves does.
#include "tests/engine/physics/Physics2DTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TriggerBodiesTest = Physics2DTest;

// Runs twin bodies side by side, one with a trigger circle and one with the same circle solid, and
// compares their motion after each step.
TEST_F(TriggerBodiesTest, ABodyOfTriggersMovesBitForBitLikeOneWithASolidPart) {
    struct Case {
        const char* name;
        Vector2 velocity;
        float spin;  // degrees per second
        bool moveTo; // driven by MovePosition and MoveRotation instead
    };
    // At 0.02 s a step, the second case asks for 3 units across, 1.6 down and 180 degrees in one
    // step. The third asks for about 3.35 units and 170 degrees a step through its targets.
    const Case cases[] = {
        {"slow", {3.0f, -1.25f}, 45.0f, false},
        {"beyond the step's caps of travel and turn", {150.0f, -80.0f}, 9000.0f, false},
        {"moved to places out of reach of a step", {}, 0.0f, true},
    };
    // The two never meet: their layers do not collide.
    Physics2D::IgnoreLayerCollision(8, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody2D* ghost = Body(Object("Ghost", {0.3f, 0.7f}, 8), RigidbodyType2D::Kinematic);
        Circle(ghost->GetSceneObject(), 0.2f, true);
        Rigidbody2D* solid = Body(Object("Solid", {0.3f, 0.7f}, 9), RigidbodyType2D::Kinematic);
        Circle(solid->GetSceneObject(), 0.2f, false);
        for (Rigidbody2D* body : {ghost, solid}) {
            body->SetVelocity(c.velocity);
            body->SetAngularVelocity(c.spin);
        }
        for (int step = 1; step <= 40; ++step) {
            if (c.moveTo) {
                // The target moves on with the step number: (3, -1.5) at step 1, (6, -3) at step
                // 2. It is set before the step because the step carries out the move.
                const auto at = static_cast<float>(step);
                for (Rigidbody2D* body : {ghost, solid}) {
                    body->MovePosition({3.0f * at, -1.5f * at});
                    body->MoveRotation(170.0f * at);
                }
            }
            driver.Step();
            SCOPED_TRACE(step);
            // To the bit: the vectors' own == allows a small difference.
            ASSERT_EQ(ghost->Position().x, solid->Position().x);
            ASSERT_EQ(ghost->Position().y, solid->Position().y);
            ASSERT_EQ(ghost->Rotation(), solid->Rotation());
            ASSERT_EQ(ghost->Velocity().x, solid->Velocity().x);
            ASSERT_EQ(ghost->Velocity().y, solid->Velocity().y);
            ASSERT_EQ(ghost->AngularVelocity(), solid->AngularVelocity());
        }
        // Two bodies that both stood still would also agree, so the pair must have left its start.
        EXPECT_NE(ghost->Position(), Vector2(0.3f, 0.7f));
        // The pair is removed and a step run without it, so the next case starts with two new
        // bodies at the same place.
        SceneObject::DestroyImmediate(ghost->GetSceneObject());
        SceneObject::DestroyImmediate(solid->GetSceneObject());
        driver.Step();
    }
}

TEST_F(TriggerBodiesTest, QueriesFindABodyOfTriggersWhereItHasMoved) {
    Rigidbody2D* body = Body(Object("Shot", {2, 0}, 8), RigidbodyType2D::Kinematic);
    CircleCollider2D* shot = Circle(body->GetSceneObject(), 0.5f, true);
    body->SetVelocity({0.0f, 5.0f});
    driver.Run(10); // 1 unit up

    // The circle now covers y from 0.5 to 1.5, so a ray along y = 0 passes below it. It would
    // still hit a circle left at the old place.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, nullptr);
    const RaycastHit2D hit = Physics2D::Raycast({0, 1}, {1, 0});
    EXPECT_EQ(hit.collider, shot);
    // The centre at x = 2 less the radius of 0.5.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(Physics2D::Raycast({2, 1}, {1, 0}).collider, shot) << "a ray that starts inside";
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 1.4f}), shot);
    // This point is 0.6 below the new centre but only 0.4 from the old one, so a stale position
    // would be found here.
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.4f}), nullptr);
    // The centres are 1 apart and the radii add up to 1.1.
    EXPECT_EQ(Physics2D::OverlapCircle({3.0f, 1.0f}, 0.6f), shot);
    std::array<RaycastHit2D, 2> hits;
    ASSERT_EQ(Physics2D::CircleCast({0, 1}, 0.25f, {1, 0}, hits, 10.0f), 1);
    EXPECT_EQ(hits[0].collider, shot);
    // The surface at 1.5 less the cast circle's radius of 0.25.
    EXPECT_NEAR(hits[0].distance, 1.25f, 0.02f);

    // The shot is a trigger, so the same queries that found it must now come back empty.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 1}, {1, 0}).collider, nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 1.4f}), nullptr);
    EXPECT_EQ(Physics2D::CircleCast({0, 1}, 0.25f, {1, 0}, hits, 10.0f), 0);
}

TEST_F(TriggerBodiesTest, ASolidPartTakesTheBodyBackIntoTheSolverAndATriggerOnlyBodyPassesThrough) {
    SceneObject* ball = Object("Ball", {0, 0});
    Body(ball, RigidbodyType2D::Dynamic);
    Circle(ball, 0.5f);
    Listen(ball);
    SceneObject* mover = Object("Mover", {0.0f, 0.6f});
    Rigidbody2D* body = Body(mover, RigidbodyType2D::Kinematic);
    // The centres are 0.6 apart and the radii add up to 0.75, so the two overlap from the first
    // step on.
    CircleCollider2D* part = Circle(mover, 0.25f, true);
    Listen(mover);

    EXPECT_THAT(Step(), ElementsAre("Ball:TriggerEnter:Mover", "Mover:TriggerEnter:Ball"));
    EXPECT_EQ(ball->GetTransform()->Position(), Vector3(0, 0, 0)) << "a trigger pushes nothing";

    part->SetIsTrigger(false);
    // Contact goes on while its kind changes: one step first ends the trigger pair on both sides,
    // then begins the collision.
    EXPECT_THAT(Step(), ElementsAre("Ball:TriggerExit:Mover", "Mover:TriggerExit:Ball", "Ball:CollisionEnter:Mover",
                                    "Mover:CollisionEnter:Ball"));
    body->SetVelocity({0.0f, -2.0f});
    driver.Run(5);
    // Five steps at -2 bring the mover 0.2 down, from 0.6 to 0.4, deeper into the ball's place.
    EXPECT_LT(ball->GetTransform()->Position().y, -0.1f) << "the solid part pushes the ball away";

    // All three changes come before the next step. By then the mover is far away, so the collision
    // ends and no trigger contact begins.
    part->SetIsTrigger(true);
    body->SetVelocity({0.0f, 0.0f});
    body->SetPosition({5.0f, 5.0f});
    EXPECT_THAT(Step(), ElementsAre("Ball:CollisionExit:Mover", "Mover:CollisionExit:Ball"));
    // The end of a contact is reported once, and at (5, 5) there is nothing new to touch.
    EXPECT_THAT(Step(), IsEmpty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
