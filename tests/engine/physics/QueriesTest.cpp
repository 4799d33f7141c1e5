/*
 * Checks the ray casts, shape casts and overlap queries of Physics2D against hand-placed shapes
 * whose distances can be worked out on paper. The fixture puts two boxes on the x axis, on
 * different layers, and the tests add shapes around them or change the query settings. Casts must
 * answer nearest first and overlaps in the order the colliders were made, so the order of creation
 * in a test matters. The grid query is held against single circle queries, and bad arguments must
 * throw without leaving a trace.
 */
#include "tests/engine/physics/Physics2DTest.h"

#include "engine/math/LayerMask.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class QueriesTest : public Physics2DTest {
protected:
    // Boxes of size 1 at x = 2 (layer 8) and x = 4 (layer 9).
    QueriesTest() {
        // The near box covers x from 1.5 to 2.5 and the far one 3.5 to 4.5, both with y from -0.5
        // to 0.5. The near one is made first, which the overlap tests rely on.
        near = Box(Object("Near", {2, 0}, 8), {1, 1});
        far = Box(Object("Far", {4, 0}, 9), {1, 1});
    }
    BoxCollider2D* near;
    BoxCollider2D* far;
};

TEST_F(QueriesTest, ARayCastReturnsTheFirstHitWithinItsMaskAndDistance) {
    struct Case {
        const char* name;
        Vector2 origin;
        float distance;
        std::int32_t mask;
        Collider2D* expected;
        float expectedDistance;
    };
    // A ray from the origin meets the near face at 2 - 0.5 = 1.5 and the far one at 4 - 0.5 = 3.5.
    // A length of 1.4 therefore stops 0.1 short of the first box.
    const Case cases[] = {
        {"first of two", {0, 0}, 10, Physics2D::AllLayers, near, 1.5f},
        {"mask leaves the near one out", {0, 0}, 10, 1 << 9, far, 3.5f},
        {"too short", {0, 0}, 1.4f, Physics2D::AllLayers, nullptr, 0},
        {"no limit", {0, 0}, Physics2D::Infinity, 1 << 9, far, 3.5f},
        {"mask of neither", {0, 0}, 10, 1 << 3, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction has length 2, yet distances are still in world units: if it were used as
        // it is, the near face would come out at 0.75 instead of 1.5.
        const RaycastHit2D hit = Physics2D::Raycast(c.origin, {2, 0}, c.distance, c.mask); // not normalised
        EXPECT_EQ(hit.collider, c.expected);
        if (!c.expected) continue;
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
        // The ray starts at x = 0 and runs along x, so the hit point's x equals the distance.
        EXPECT_NEAR(hit.point.x, c.expectedDistance, 1e-4f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
        // The fraction is the share of the asked length, 1.5 / 10 = 0.15 in the first case. With
        // an infinite length there is no useful share to compare.
        if (std::isfinite(c.distance)) {
            EXPECT_NEAR(hit.fraction, c.expectedDistance / c.distance, 1e-5f);
        }
    }
}

TEST_F(QueriesTest, ARayStartedInsideABoxReportsItAtDistanceZeroUnlessQueriesStartOutside) {
    const RaycastHit2D inside = Physics2D::Raycast({2, 0}, {1, 0});
    EXPECT_EQ(inside.collider, near);
    EXPECT_EQ(inside.distance, 0.0f);
    // There is no face to take a normal from inside the box, so the result is the ray's direction
    // reversed.
    EXPECT_EQ(inside.normal, Vector2(-1, 0));

    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_FALSE(Physics2D::QueriesStartInColliders());
    const RaycastHit2D next = Physics2D::Raycast({2, 0}, {1, 0});
    EXPECT_EQ(next.collider, far);
    // With the box around the start left out, the ray runs from x = 2 to the far box's face at
    // 3.5.
    EXPECT_NEAR(next.distance, 1.5f, 1e-4f);
}

TEST_F(QueriesTest, TriggersAreSkippedWhenQueriesDoNotHitTriggers) {
    near->SetIsTrigger(true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, near);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, far);
    // The point is the centre of the near box, now a trigger, and no other collider covers it.
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
}

TEST_F(QueriesTest, ACircleCastReportsItsHitsNearestFirstIntoTheCallersBuffer) {
    std::array<RaycastHit2D, 4> hits;
    const int count = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, hits, 10);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_NEAR(hits[0].distance, 1.0f, 0.02f); // face at 1.5 less the radius
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hits[1].collider, far);
    // The distance is how far the circle's centre travels: 3.5 less the radius of 0.5.
    EXPECT_NEAR(hits[1].distance, 3.0f, 0.02f);

    // With room for one hit the call returns 1, the number written and not the number in the way,
    // and keeps the nearest.
    std::array<RaycastHit2D, 1> one;
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, one, 10), 1);
    EXPECT_EQ(one[0].collider, near);
    EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.5f, {0, 1}, hits, 10), 0);
}

TEST_F(QueriesTest, AColliderCastSkipsItsOwnBodyAndPutsAnOverlappedColliderFirst) {
    SceneObject* unit = Object("Unit", {0, 0});
    Body(unit, RigidbodyType2D::Kinematic);
    CircleCollider2D* circle = Circle(unit, 0.5f);
    SceneObject* part = Object("Part", {0, 1});
    // The part is parented before it gets its collider, so the box belongs to the unit's body from
    // the start.
    part->GetTransform()->SetParent(unit->GetTransform());
    Box(part, {0.5f, 0.5f}); // on the unit's body, in the cast's way
    Collider2D* low = Box(Object("Low", {0, 3}), {4, 1});
    Collider2D* high = Box(Object("High", {0, 6}), {4, 1});
    // The centres are 0.7 apart and the radii add up to 0.8, so the two circles overlap by 0.1
    // before the cast begins.
    Collider2D* touching = Circle(Object("Touching", {0.7f, 0}), 0.3f);
    Step();

    std::array<RaycastHit2D, 4> hits;
    const int count = circle->Cast({0, 1}, hits);
    // The buffer has room for four, so the part would show up as a fourth hit if the cast did not
    // skip its own body.
    ASSERT_EQ(count, 3);
    EXPECT_EQ(hits[0].collider, touching);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].normal, Vector2(0, -1));
    EXPECT_EQ(hits[1].collider, low);
    // The low box has its underside at 3 - 0.5 = 2.5, less the radius of 0.5 gives 2. For the high
    // box it is 5.5 - 0.5 = 5.
    EXPECT_NEAR(hits[1].distance, 2.0f, 0.02f);
    EXPECT_EQ(hits[2].collider, high);
    EXPECT_NEAR(hits[2].distance, 5.0f, 0.02f);
    EXPECT_EQ(circle->Cast({0, 1}, hits, 1.0f), 1); // the distance limits it

    // Ignored pairs and the layer matrix apply.
    Physics2D::IgnoreCollision(*circle, *touching);
    // The ignored pair takes out the touching circle; layer 0 no longer meeting itself takes out
    // the low and high boxes.
    Physics2D::IgnoreLayerCollision(0, 0);
    EXPECT_EQ(circle->Cast({0, 1}, hits), 0);
}

TEST_F(QueriesTest, OverlapsFindTheEarliestMadeColliderWithinTheMask) {
    // This box covers x from 1 to 5 and so overlaps both boxes of the fixture, but it is made
    // after them.
    Collider2D* wide = Box(Object("Wide", {3, 0}), {4, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), near);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}, ~(1 << 8)), wide);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
    // The circle reaches down to y = 0.4, below the wide box's top at 0.5. The next one ends at
    // 1.5 and misses.
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0.9f}, 0.5f, 1 << 0), wide);
    EXPECT_EQ(Physics2D::OverlapCircle({3, 2}, 0.5f), nullptr);
    // Turned by 45 degrees, the small box reaches about 0.14 to each side, so from x = 3 it ends
    // at 3.14, short of the far box at 3.5.
    EXPECT_EQ(Physics2D::OverlapBox({3, 0}, {0.2f, 0.2f}, 45.0f, 1 << 9), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({3.6f, 0}, {0.2f, 0.2f}, 45.0f, 1 << 9), far);
    std::array<Collider2D*, 4> all{};
    // The circle's centre lies inside the wide box, which still comes last: the order is that of
    // creation, not of distance.
    ASSERT_EQ(Physics2D::OverlapCircleAll({3, 0}, 1.0f, all), 3);
    EXPECT_EQ(all[0], near);
    EXPECT_EQ(all[1], far);
    EXPECT_EQ(all[2], wide);
}

// The grid query answers what OverlapCircle answers at each node, over shapes turned and moved since
// they entered the world (their proxies' boxes then lag behind), a trigger, a trigger-only kinematic
// body and the fixtures of a second layer.
TEST_F(QueriesTest, AGridOfCirclesMarksTheNodesThatOverlapCircleFindsOverlapped) {
    SceneObject* turned = Object("Turned", {-1.3f, 1.1f}, 8);
    turned->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 30));
    Box(turned, {1.5f, 0.4f});
    Circle(Object("Round", {0.7f, -1.6f}, 9), 0.45f);
    Box(Object("Trigger", {3.1f, 1.7f}), {0.6f, 0.6f}, true);
    SceneObject* ghost = Object("Ghost", {-2.2f, -1.4f});
    Body(ghost, RigidbodyType2D::Kinematic);
    Circle(ghost, 0.3f, true);
    SceneObject* moved = Object("Moved", {0, 0}, 8);
    Rigidbody2D* movedBody = Body(moved, RigidbodyType2D::Dynamic);
    movedBody->SetGravityScale(0.0f);
    Box(moved, {0.5f, 0.5f});
    Step();
    // No step follows this move, so both kinds of query have to take up the new place on their
    // own.
    moved->GetTransform()->SetPosition({0.35f, 0.8f, 0});

    std::vector<float> xs, ys;
    for (int i = 0; i < 41; ++i) xs.push_back(-3.5f + static_cast<float>(i) * 0.23f);
    for (int j = 0; j < 23; ++j) ys.push_back(-2.6f + static_cast<float>(j) * 0.27f);
    // One flag per node, row by row: node (i, j) is at j * 41 + i, for 41 * 23 = 943 nodes.
    std::vector<std::uint8_t> flags(xs.size() * ys.size());
    for (const bool hitTriggers : {true, false}) {
        Physics2D::SetQueriesHitTriggers(hitTriggers);
        for (const std::int32_t mask : {Physics2D::AllLayers, 1 << 8, ~(1 << 8)}) {
            // A radius of 0 makes the circle a mere point.
            for (const float radius : {0.0f, 0.11f, 0.6f}) {
                SCOPED_TRACE(::testing::Message()
                             << "triggers " << hitTriggers << " mask " << mask << " radius " << radius);
                const int count = Physics2D::OverlapCircleGrid(xs, ys, radius, flags, mask);
                int expected = 0;
                for (std::size_t j = 0; j < ys.size(); ++j) {
                    for (std::size_t i = 0; i < xs.size(); ++i) {
                        const bool overlapped = Physics2D::OverlapCircle({xs[i], ys[j]}, radius, mask) != nullptr;
                        expected += overlapped ? 1 : 0;
                        EXPECT_EQ(flags[j * xs.size() + i], overlapped ? 1 : 0)
                            << "node " << i << ", " << j << " at " << xs[i] << ", " << ys[j] << " "
                            << (overlapped
                                    ? Physics2D::OverlapCircle({xs[i], ys[j]}, radius, mask)->GetSceneObject()->Name()
                                    : std::string());
                    }
                }
                EXPECT_EQ(count, expected);
                // If no node were overlapped, the comparison above would hold even for a query
                // that finds nothing.
                EXPECT_GT(expected, 0);
            }
        }
    }
}

TEST_F(QueriesTest, AGridOfCirclesRefusesNodesItCannotSearch) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> xs{0.0f, 1.0f, 2.0f};
    const std::vector<float> ys{0.0f, 2.0f};
    // The query writes 0 or 1, so a 7 still in place shows that a refused call has not touched the
    // flags.
    std::vector<std::uint8_t> flags(6, 7);
    const std::vector<float> descending{1.0f, 0.0f};
    const std::vector<float> notFinite{0.0f, nan};
    EXPECT_THROW(Physics2D::OverlapCircleGrid(xs, descending, 0.5f, flags), std::invalid_argument);
    // Two by two nodes need four flags, so the span has the right size and the NaN is the only
    // thing wrong.
    EXPECT_THROW(Physics2D::OverlapCircleGrid(notFinite, ys, 0.5f, {flags.data(), 4}), std::invalid_argument);
    EXPECT_THROW(Physics2D::OverlapCircleGrid(xs, ys, -1.0f, flags), std::invalid_argument);
    EXPECT_THROW(Physics2D::OverlapCircleGrid(xs, ys, 0.5f, {flags.data(), 5}), std::invalid_argument);
    EXPECT_EQ(flags, std::vector<std::uint8_t>(6, 7));
    // The fixture's boxes stand at x = 2 and 4 on y = 0.
    EXPECT_EQ(Physics2D::OverlapCircleGrid(xs, ys, 0.6f, flags), 2);
    // At y = 0 the node x = 0 is 1.5 from the near box, beyond the radius of 0.6; x = 1 is 0.5
    // away and x = 2 lies inside. The row at y = 2 is 1.5 above the boxes.
    EXPECT_EQ(flags, (std::vector<std::uint8_t>{0, 1, 1, 0, 0, 0}));
}

TEST_F(QueriesTest, BadArgumentsAreRefusedAndChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::array<RaycastHit2D, 2> hits;
    // A zero direction cannot be normalised.
    EXPECT_THROW(Physics2D::Raycast({0, 0}, {0, 0}), std::invalid_argument);
    EXPECT_THROW(Physics2D::Raycast({nan, 0}, {1, 0}), std::invalid_argument);
    EXPECT_THROW(Physics2D::Raycast({0, 0}, {1, 0}, -1.0f), std::invalid_argument);
    EXPECT_THROW(Physics2D::CircleCast({0, 0}, -1.0f, {1, 0}, hits), std::invalid_argument);
    EXPECT_THROW(Physics2D::CircleCast({0, 0}, 1.0f, {0, 0}, hits), std::invalid_argument);
    EXPECT_THROW(near->Cast({0, 0}, hits), std::invalid_argument);
    EXPECT_THROW(Physics2D::OverlapCircle({0, 0}, nan), std::invalid_argument);

    SceneObject* o = Object("Body", {1, 1});
    Rigidbody2D* body = Body(o, RigidbodyType2D::Kinematic);
    CircleCollider2D* circle = Circle(o, 0.5f);
    BoxCollider2D* box = Box(o, {1, 2});
    EXPECT_THROW(body->SetPosition({nan, 0}), std::invalid_argument);
    EXPECT_THROW(body->MovePosition({0, nan}), std::invalid_argument);
    EXPECT_THROW(circle->SetRadius(-0.1f), std::invalid_argument);
    EXPECT_THROW(box->SetSize({1, -1}), std::invalid_argument);
    // The step would carry out a move left pending by the refused MovePosition, so the position is
    // compared only after it.
    Step();
    EXPECT_EQ(body->Position(), Vector2(1, 1));
    EXPECT_EQ(circle->Radius(), 0.5f);
    EXPECT_EQ(box->Size(), Vector2(1, 2));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
