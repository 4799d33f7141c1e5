/*
 * Checks the tweens that compute a path of their own: punch, shake and the rotation modes. Punch
 * and shake work on the fixture's v through a getter and setter, and the tests collect v after
 * each frame until the tween is gone, then judge the whole path: its bounds, its first direction
 * and its exact return to the start. Rotations are instead moved straight to a chosen time with
 * Goto and compared with a quaternion built by hand.
 */
#include "TweenTest.h"

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"

#include <vector>

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;

class GeneratorTest : public TweenTest {
protected:
    Vector3 v;
    // The getter and setter capture the fixture, so v is both where a tween starts and where it
    // writes. Set v before making the tween.
    Tweens::Getter<Vector3> Get() {
        return [this] { return v; };
    }
    Tweens::Setter<Vector3> Set() {
        return [this](Vector3 x) { v = x; };
    }
    // The x of every frame until the tween is gone.
    std::vector<float> Run(Tween t) {
        // A frame is stepped before it is recorded, so the last entry is the value the tween left
        // behind; a 1 s tween gives 50 entries. The limit of 200 frames (4 s) ends the loop even
        // if the tween stays active.
        std::vector<float> xs;
        for (int i = 0; i < 200 && t.IsActive(); ++i) {
            Frames(1);
            xs.push_back(v.x);
        }
        return xs;
    }
};

TEST_F(GeneratorTest, PunchSwingsTowardTheStrengthStaysWithinItAndEndsOnTheStart) {
    for (float elasticity : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(elasticity);
        v = Vector3::Zero();
        const std::vector<float> xs = Run(Tweens::Punch(Get(), Set(), {1, 0, 0}, 1.0f, 10, elasticity));
        ASSERT_EQ(xs.size(), 50u);
        EXPECT_GT(xs[0], 0.0f); // toward the strength first
        float lowest = 0.0f;
        for (float x : xs) {
            EXPECT_LE(x, 1.0f);
            EXPECT_GE(x, -1.0f);
            lowest = std::min(lowest, x);
        }
        EXPECT_EQ(xs.back(), 0.0f); // exactly
        EXPECT_EQ(v.y, 0.0f);
        // Elasticity scales the swing to the far side of the start: at 0 there is none, at 0.5 it
        // must go below -0.05, at 1 below -0.1.
        if (elasticity == 0.0f) {
            EXPECT_EQ(lowest, 0.0f); // never past the start
        } else {
            EXPECT_LT(lowest, -0.1f * elasticity);
        }
    }
}

TEST_F(GeneratorTest, PunchAroundAStartValueEndsOnItExactly) {
    v = {0.3f, -2.7f, 5.1f};
    Run(Tweens::Punch(Get(), Set(), {0.5f, 0.25f, -1.0f}, 0.7f, 6, 0.8f));
    // Compared without tolerance: 0.3, -2.7 and 5.1 have no exact float form, so an end reached by
    // adding and removing offsets could be off by a rounding error.
    EXPECT_EQ(v.x, 0.3f);
    EXPECT_EQ(v.y, -2.7f);
    EXPECT_EQ(v.z, 5.1f);
}

TEST_F(GeneratorTest, ShakeFromTheSameSeedRepeatsStaysWithinItsStrengthAndEndsOnTheStart) {
    const auto run = [this](bool fadeOut) {
        // Shake draws on the engine's shared random state, so seeding must come before the tween
        // is made for two runs to follow the same path.
        engine::Random::InitState(42);
        v = {1.0f, 2.0f, 3.0f};
        std::vector<Vector3> path;
        Tween t = Tweens::Shake(Get(), Set(), 1.0f, {2.0f, 1.0f, 0.5f}, 10, 90.0f, fadeOut);
        while (t.IsActive()) {
            Frames(1);
            path.push_back(v);
            // The strength limits the offset from the start on each axis separately, here 2, 1 and
            // 0.5; the small margin allows for float rounding.
            const Vector3 d = v - Vector3{1.0f, 2.0f, 3.0f};
            EXPECT_LE(std::fabs(d.x), 2.0f + 1e-5f);
            EXPECT_LE(std::fabs(d.y), 1.0f + 1e-5f);
            EXPECT_LE(std::fabs(d.z), 0.5f + 1e-5f);
        }
        return path;
    };
    const std::vector<Vector3> first = run(true);
    const std::vector<Vector3> second = run(true);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
    }
    EXPECT_EQ(first.back().x, 1.0f);
    EXPECT_EQ(first.back().y, 2.0f);
    EXPECT_EQ(first.back().z, 3.0f);
    engine::Random::InitState(43);
    const std::vector<Vector3> other = run(false);
    EXPECT_NE(other[10].x, first[10].x);
}

TEST_F(GeneratorTest, RotateModes) {
    using engine::Quaternion;
    struct Case {
        RotateMode mode;
        Quaternion start;
        Vector3 end;
        float at; // fraction of the 1 s tween
        Quaternion expected;
    };
    const Quaternion tilted = Quaternion::Euler(90, 0, 0);
    // FastBeyond360 keeps full turns: a quarter of 720 is 180 degrees. Fast takes the short way,
    // so 270 is reached as -90 and half of it is -45. The add modes multiply the turn onto the
    // start, on the right for own axes and on the left for world axes.
    const Case cases[] = {
        {RotateMode::FastBeyond360, Quaternion::Identity(), {0, 720, 0}, 0.25f, Quaternion::Euler(0, 180, 0)},
        {RotateMode::FastBeyond360, Quaternion::Identity(), {0, 720, 0}, 0.375f, Quaternion::Euler(0, 270, 0)},
        {RotateMode::Fast, Quaternion::Identity(), {0, 270, 0}, 0.5f, Quaternion::Euler(0, -45, 0)},
        {RotateMode::LocalAxisAdd, tilted, {0, 90, 0}, 1.0f, tilted * Quaternion::Euler(0, 90, 0)},
        {RotateMode::WorldAxisAdd, tilted, {0, 90, 0}, 1.0f, Quaternion::Euler(0, 90, 0) * tilted},
        {RotateMode::WorldAxisAdd, tilted, {0, 90, 0}, 0.5f, Quaternion::Euler(0, 45, 0) * tilted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.at);
        Quaternion q = c.start;
        Tween t = Tweens::Rotate([&q] { return q; }, [&q](Quaternion x) { q = x; }, c.end, 1.0f, c.mode)
                      .SetEase(Ease::Linear);
        t.Goto(c.at);
        // q and -q are the same rotation, hence the absolute value. A dot product of 0.9999 allows
        // a difference of about 1.6 degrees.
        EXPECT_GT(std::fabs(Quaternion::Dot(q, c.expected)), 0.9999f);
        // The tween refers to q, which ends with this pass of the loop, so it must be gone before
        // then.
        t.Kill();
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
