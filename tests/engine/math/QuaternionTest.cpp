#include "engine/math/Quaternion.h"
#include "MathTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

using engine::testing::Near;
using engine::testing::SameRotation;

TEST(QuaternionTest, EulerRotatesKnownVectors) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()}, // yaw right
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},  // pitch down
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},      // roll counter-clockwise
        {{0, 180, 0}, Vector3::Right(), Vector3::Left()},
        // z first, then x, then y: right -> up (z) -> forward (x) -> right (y).
        {{90, 90, 90}, Vector3::Right(), Vector3::Right()},
        {{90, 90, 90}, Vector3::Up(), Vector3::Forward()}, // up -> left (z), left stays (x), -> forward (y)
        {{-150, 0, 0}, Vector3::Forward(), {0.0f, 0.5f, -0.8660254f}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out))
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripInto0To360) {
    struct Case {
        Vector3 in;
        Vector3 expected;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{45, 190, 270}, {45, 190, 270}},
        {{0, 0, 0}, {0, 0, 0}},       {{89, 10, 5}, {89, 10, 5}},
    };
    for (const Case& c : cases) {
        const Vector3 back = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_TRUE(Near(back, c.expected, 2e-2f)) << c.in.x << "," << c.in.y << "," << c.in.z;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), Quaternion::Euler(c.in)));
    }
    // Past 90 degrees of pitch the same rotation comes back with another triple.
    const Quaternion q = Quaternion::Euler(120, 0, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q));
    // Gimbal lock still gives the same rotation.
    const Quaternion locked = Quaternion::Euler(90, 30, 40);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(locked.EulerAngles()), locked, 1e-3f));
}

TEST(QuaternionTest, ProductAppliesTheRightFactorFirst) {
    const Quaternion yaw = Quaternion::Euler(0, 90, 0);
    const Quaternion pitch = Quaternion::Euler(90, 0, 0);
    // pitch first: forward -> down, then yaw leaves down alone.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
    // yaw first: forward -> right, then pitch about x leaves right alone.
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(SameRotation(Quaternion::Identity() * yaw, yaw));
}

TEST(QuaternionTest, InverseUndoesAndAngleMeasures) {
    const Quaternion q = Quaternion::Euler(30, 60, 90);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // q and -q are one rotation: no angle between them, yet == tells them apart as the engine does.
    const Quaternion minus{-q.x, -q.y, -q.z, -q.w};
    EXPECT_NEAR(Quaternion::Angle(q, minus), 0.0f, 1e-3f);
    EXPECT_TRUE(q == q);
    EXPECT_FALSE(q == minus);
}

TEST(QuaternionTest, AngleAxisAndLookRotation) {
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::Up()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity()));
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}}, {{1, 1, 1}, {0, 1, 0}},
        {{0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {0, 1, 0}}, // up along forward: still looks along forward
        {{0, -3, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized())) << c.forward.x << c.forward.y << c.forward.z;
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // The up vector keeps its side: looking right with up = up keeps the local up pointing up.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Right()) * Vector3::Up(), Vector3::Up()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));
}

TEST(QuaternionTest, SlerpLerpAndRotateTowards) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 120.0f), b));
    // The short way round even when b is given with the opposite sign.
    const Quaternion minusB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, minusB, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(QuaternionTest, NormalizeOfFourVector) {
    const Quaternion n = Quaternion::Normalize({0, 0, 2, 2});
    EXPECT_NEAR(n.z, 0.70710678f, 1e-6f);
    EXPECT_NEAR(n.w, 0.70710678f, 1e-6f);
    const Quaternion zero = Quaternion::Normalize({0, 0, 0, 0});
    EXPECT_EQ(zero.w, 1.0f);
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoAnother) {
    const Vector3 pairs[][2] = {
        {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}}, {{1, 2, 3}, {-2, 0.5f, 1}}};
    for (const auto& p : pairs) {
        EXPECT_TRUE(Near(Quaternion::FromToRotation(p[0], p[1]) * p[0].Normalized(), p[1].Normalized()));
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine
