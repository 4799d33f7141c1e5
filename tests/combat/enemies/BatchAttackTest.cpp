/*
 * Starts a batch attack at a fixed point, fires its attack event and compares the aims recorded by
 * the fixture's weapon with the expected fan, range or timing. The aims are read back relative to
 * kAt as an angle and a distance, so that direction and range can be checked apart. Settings go in
 * through the callback of Start(), and the looped cases end with Discard() before the next one
 * starts.
 */
#include "combat/enemies/BatchAttack.h"

#include "tests/combat/enemies/AttackActionFixture.h"

#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

const engine::Vector3 kAt{5.5f, 5.5f, 0.0f};

class BatchAttackTest : public AttackActionFixture {
protected:
    // The degrees about z of each aim round the direction (0, 1), in (−180, 180].
    std::vector<float> Angles() const {
        // atan2(x, y) measures clockwise from +y, so the sign is turned to count anticlockwise: an
        // aim straight to the left, (−3, 0), gives −90° and is stored as 90.
        std::vector<float> angles;
        for (const engine::Vector3& aim : weapon->Aims()) {
            const engine::Vector3 v = aim - kAt;
            const float angle = std::round(-std::atan2(v.x, v.y) * engine::Mathf::Rad2Deg);
            // Straight down can round to −180 or 180 depending on the sign of a tiny x; both
            // become 180, so the lists can be compared exactly.
            angles.push_back(angle == -180.0f ? 180.0f : angle);
        }
        return angles;
    }
    std::vector<float> Distances() const {
        std::vector<float> distances;
        for (const engine::Vector3& aim : weapon->Aims()) distances.push_back((aim - kAt).Magnitude());
        return distances;
    }
};

TEST_F(BatchAttackTest, ShotsFanFromTheMinimumToTheMaximumRotation) {
    struct Case {
        int count;
        int min;
        int max;
        bool inverted;
        std::vector<float> expected;
    };
    // Five shots over 120° are 120 / 4 = 30° apart, with one on each limit. A full circle is
    // divided by the count instead, 360 / 4 = 90°, or the last shot would fall on the first; its
    // 270° reads as −90. A single shot goes to the minimum, and swapped limits give the same order
    // as sorted ones.
    const std::vector<Case> cases = {
        {5, -60, 60, false, {-60, -30, 0, 30, 60}}, {5, 60, -60, false, {-60, -30, 0, 30, 60}},
        {4, 0, 360, false, {0, 90, 180, -90}},      {1, -60, 60, false, {-60}},
        {3, -30, 30, true, {30, 0, -30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " from " << c.min << " to " << c.max);
        Start<BatchAttack>(kAt, {kAt.x, kAt.y + 3.0f, 0.0f}, [&](BatchAttack& a) {
            a.NumberOfProjectiles = c.count;
            a.minRotation = c.min;
            a.maxRotation = c.max;
            a.InvertOrder = c.inverted;
        });
        AttackEvent();
        EXPECT_EQ(Angles(), c.expected);
        for (float d : Distances()) EXPECT_NEAR(d, 3.0f, 1e-4f);
        Discard();
    }
}

TEST_F(BatchAttackTest, AimsAreClampedToTheDistanceRange) {
    struct Case {
        float targetDistance;
        float min;
        float max;
        float expected;
    };
    // A target nearer than the minimum is pushed out to it, one beyond the maximum is pulled in,
    // and one in between keeps its own distance.
    for (const Case& c :
         std::vector<Case>{{1.0f, 2.0f, 20.0f, 2.0f}, {4.0f, 0.0f, 2.5f, 2.5f}, {3.0f, 2.0f, 4.0f, 3.0f}}) {
        SCOPED_TRACE(c.targetDistance);
        Start<BatchAttack>(kAt, {kAt.x, kAt.y + c.targetDistance, 0.0f}, [&](BatchAttack& a) {
            a.NumberOfProjectiles = 1;
            a.minDistance = c.min;
            a.maxDistance = c.max;
        });
        AttackEvent();
        ASSERT_EQ(Distances().size(), 1u);
        EXPECT_NEAR(Distances()[0], c.expected, 1e-4f);
        EXPECT_EQ(Angles()[0], 0.0f);
        Discard();
    }
}

TEST_F(BatchAttackTest, RandomDistancesAndScatterStayInTheirRanges) {
    // The target at distance 1 lies outside the range of 2 to 3, so an aim within the range cannot
    // simply be the target's place.
    Start<BatchAttack>(kAt, {kAt.x, kAt.y + 1.0f, 0.0f}, [](BatchAttack& a) {
        a.NumberOfProjectiles = 50;
        a.RandomizeDistance = true;
        a.minDistance = 2.0f;
        a.maxDistance = 3.0f;
    });
    AttackEvent();
    for (const engine::Vector3& aim : weapon->Aims()) {
        EXPECT_NEAR(aim.x, kAt.x, 1e-4f);
        EXPECT_GE(aim.y - kAt.y, 2.0f - 1e-4f);
        EXPECT_LE(aim.y - kAt.y, 3.0f + 1e-4f);
    }
}

TEST_F(BatchAttackTest, WithoutATargetTheBaseIsTheForwardAxisAndShotsAreSpacedInTime) {
    Start<BatchAttack>(kAt, {kAt.x, kAt.y + 1.0f, 0.0f}, [](BatchAttack& a) { a.TimeBetweenShots = 0.2f; });
    // Switching the tree off and on restarts the attack after the target is gone, so that it has
    // to choose its base without one.
    tree->SetEnabled(false);
    unit->SetCurrentTarget(nullptr);
    tree->SetEnabled(true);
    driver.Step();
    AttackEvent();
    ASSERT_TRUE(RunUntil([&] { return weapon->shots.size() == 3; }, 100));
    for (const engine::Vector3& aim : weapon->Aims()) EXPECT_EQ(aim, kAt + unit->GetTransform()->Forward());
    // Three shots have two gaps, 2 × 0.2 s = 0.4 s; the tolerance of a frame and a half allows for
    // shots falling on whole frames.
    EXPECT_NEAR(weapon->shots[2].time - weapon->shots[0].time, 0.4f, driver.FrameTime() * 1.5f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
