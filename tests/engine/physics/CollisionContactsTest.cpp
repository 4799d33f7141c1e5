#include "tests/engine/physics/Physics2DTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class CollisionContactsTest : public Physics2DTest {
protected:
    // A wall 0.2 wide at x = 0 and a dynamic ball of radius 0.25 at x = -2.
    CollisionContactsTest() {
        wall = Object("Wall", {0, 0});
        wallBox = Box(wall, {0.2f, 4});
        ball = Object("Ball", {-2, 0});
        body = Body(ball, RigidbodyType2D::Dynamic);
        ballCircle = Circle(ball, 0.25f);
        ballLog = Listen(ball);
    }
    // Moves the ball by `dx` per step for `steps` steps; returns everything logged.
    EventLog MoveBall(float dx, int steps) {
        EventLog all;
        for (int i = 0; i < steps; ++i) {
            body->MovePosition(body->Position() + Vector2(dx, 0));
            for (std::string& e : Step()) all.push_back(std::move(e));
        }
        return all;
    }

    SceneObject* wall;
    BoxCollider2D* wallBox;
    SceneObject* ball;
    Rigidbody2D* body;
    CircleCollider2D* ballCircle;
    ContactLog* ballLog;
};

TEST_F(CollisionContactsTest, ADynamicCircleMovedIntoAStaticWallStopsAtItWithTheNormalOutOfTheWall) {
    const EventLog got = MoveBall(0.1f, 30);
    // Stopped at the wall's face (x = -0.1) less its radius, within the solver's slop.
    EXPECT_NEAR(body->Position().x, -0.35f, 0.02f);
    EXPECT_EQ(std::count(got.begin(), got.end(), "Ball:CollisionEnter:Wall"), 1);
    EXPECT_THAT(got, Contains("Ball:CollisionStay:Wall"));
    const Collision2D& c = ballLog->lastCollision;
    EXPECT_EQ(c.collider, wallBox);
    EXPECT_EQ(c.otherCollider, ballCircle);
    EXPECT_EQ(c.rigidbody, nullptr); // the wall has no body
    ASSERT_GE(c.contactCount, 1u);
    EXPECT_NEAR(c.GetContact(0).normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(c.GetContact(0).normal.y, 0.0f, 1e-4f);
    EXPECT_NEAR(c.GetContact(0).point.x, -0.1f, 0.02f);
    EXPECT_NEAR(c.relativeVelocity.x, 5.0f, 1e-3f); // 0.1 per 0.02 s step into the wall
    // A move does not leave the body drifting.
    EXPECT_EQ(body->Velocity(), Vector2(0, 0));
}

TEST_F(CollisionContactsTest, AMoveLongerThanOneStepCanTravelArrivesUnlessASolidStopsIt) {
    body->MovePosition({1, 0}); // 3 units: beyond what the solver moves in one step
    Step();
    EXPECT_NEAR(body->Position().x, -0.35f, 0.02f); // the wall came first

    Physics2D::IgnoreCollision(*ballCircle, *wallBox);
    body->MovePosition({4, 1});
    Step();
    EXPECT_NEAR(body->Position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(body->Position().y, 1.0f, 1e-4f);
}

TEST_F(CollisionContactsTest, IgnoreCollisionLetsItPassAndUndoingItRestoresTheBlock) {
    Step(); // both in the world
    Physics2D::IgnoreCollision(*ballCircle, *wallBox);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(*wallBox, *ballCircle));
    EXPECT_THAT(MoveBall(0.1f, 40), IsEmpty());
    EXPECT_NEAR(body->Position().x, 2.0f, 1e-3f);

    Physics2D::IgnoreCollision(*ballCircle, *wallBox, false);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(*wallBox, *ballCircle));
    const EventLog back = MoveBall(-0.1f, 40);
    EXPECT_NEAR(body->Position().x, 0.35f, 0.02f);
    EXPECT_THAT(back, Contains("Ball:CollisionEnter:Wall"));
}

// The body's excluded layers keep its colliders from meeting that layer's, solid or trigger, while the
// rest still block; clearing them restores the block.
TEST_F(CollisionContactsTest, ExcludedLayersPassTheBodyThroughThemWhileOtherLayersStillBlock) {
    wall->SetLayer(8);
    SceneObject* beyond = Object("Beyond", {1, 0}, 9);
    Box(beyond, {0.2f, 4});
    SceneObject* sensor = Object("Sensor", {0.5f, 0}, 8);
    Box(sensor, {0.2f, 4}, true);
    Listen(sensor);
    body->SetExcludeLayers(1 << 8);
    EXPECT_TRUE(body->Excludes(8));
    EXPECT_FALSE(body->Excludes(9));
    const EventLog passed = MoveBall(0.1f, 40);
    EXPECT_NEAR(body->Position().x, 0.65f, 0.02f); // through the wall and the sensor, stopped by the one beyond
    EXPECT_THAT(passed, Contains("Ball:CollisionEnter:Beyond"));
    EXPECT_THAT(passed, Not(Contains("Ball:CollisionEnter:Wall")));
    EXPECT_THAT(passed, Not(Contains("Sensor:TriggerEnter:Ball")));

    // Changed while in the world: the next steps filter with the new layers.
    body->SetExcludeLayers(0);
    MoveBall(-0.1f, 40);
    EXPECT_NEAR(body->Position().x, 0.35f, 0.02f);
}

TEST_F(CollisionContactsTest, AnIgnoredPairIsForgottenWhenEitherColliderIsDestroyed) {
    Step();
    Physics2D::IgnoreCollision(*ballCircle, *wallBox);
    Object::DestroyImmediate(wallBox);
    BoxCollider2D* rebuilt = Box(wall, {0.2f, 4});
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(*ballCircle, *rebuilt));
    MoveBall(0.1f, 30);
    EXPECT_NEAR(body->Position().x, -0.35f, 0.02f);
}

TEST_F(CollisionContactsTest, SolidPairsWithoutADynamicSideNeitherReportNorBlock) {
    body->SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_THAT(MoveBall(0.1f, 40), Not(Contains("Ball:CollisionEnter:Wall")));
    EXPECT_NEAR(body->Position().x, 2.0f, 1e-3f);
}

TEST_F(CollisionContactsTest, ExitComesWhenTheBallLeavesAndTheRecordNamesTheOtherSide) {
    Listen(wall);
    MoveBall(0.1f, 25);
    log.clear();
    const EventLog away = MoveBall(-0.2f, 3);
    EXPECT_THAT(away, Contains("Ball:CollisionExit:Wall"));
    EXPECT_THAT(away, Contains("Wall:CollisionExit:Ball"));
    EXPECT_EQ(ballLog->lastCollision.contactCount, 0u); // an exit has no contacts
}

TEST_F(CollisionContactsTest, GravityComesFromTheSettingsAndMovesDynamicBodiesOnly) {
    Physics2D::SetGravity({0, -10});
    body->SetGravityScale(2.0f);
    SceneObject* floating = Object("Floating", {5, 0});
    Body(floating, RigidbodyType2D::Kinematic);
    Rigidbody2D* bare = Body(Object("Bare", {-5, 0}), RigidbodyType2D::Dynamic); // no collider
    driver.Run(50);                                                              // one second
    EXPECT_NEAR(body->Velocity().y, -20.0f, 1e-3f);
    EXPECT_LT(body->Position().y, -9.0f);
    EXPECT_NEAR(bare->Velocity().y, -10.0f, 1e-3f);
    EXPECT_EQ(floating->GetTransform()->Position().y, 0.0f);

    // A move under gravity arrives where it was asked to, with or without a shape.
    for (Rigidbody2D* moved : {body, bare}) {
        const Vector2 to = moved->Position() + Vector2(0.5f, 0.5f);
        moved->SetVelocity({0, 0});
        moved->MovePosition(to);
        driver.Step();
        EXPECT_NEAR(moved->Position().x, to.x, 1e-4f);
        EXPECT_NEAR(moved->Position().y, to.y, 1e-4f);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
