#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform::tween {
namespace QUARNIS_FILE_SCOPE {

TEST(EaseTest, OutQuadAtHalfAndLinearPastTheEnd) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f, 1.0f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 1.0f, 2.0f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 1.2f, 1.0f), 1.2f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 2.4f, 2.0f), 1.2f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, 0.5f, 1.0f), 0.75f); // the default ease
}

struct Point {
    Ease ease;
    float fraction; // of a 2 s duration
    double expected;
};

// The standard easing equations, evaluated independently (default overshoot/amplitude 1.70158, period 0).
TEST(EaseTest, MatchesTheStandardEquations) {
    const Point table[] = {
        {Ease::InOutSine, 0.1f, 0.024471741852423234},
        {Ease::InOutSine, 0.25f, 0.1464466094067262},
        {Ease::InOutSine, 0.6f, 0.6545084971874737},
        {Ease::InOutSine, 0.9f, 0.9755282581475768},
        {Ease::OutBack, 0.1f, 0.4088279800000001},
        {Ease::OutBack, 0.5f, 1.0876975},
        {Ease::OutBack, 0.6f, 1.09935168},
        {Ease::OutBack, 0.9f, 1.01431422},
        {Ease::OutBounce, 0.1f, 0.075625},
        {Ease::OutBounce, 0.4f, 0.91},
        {Ease::OutBounce, 0.5f, 0.765625},
        {Ease::OutBounce, 0.75f, 0.97265625},
        {Ease::OutBounce, 0.9f, 0.988125},
        {Ease::InOutElastic, 0.1f, -0.0023089106779349768},
        {Ease::InOutElastic, 0.25f, 0.02579666971713344},
        {Ease::InOutElastic, 0.4f, -0.05860307434922899},
        {Ease::InOutElastic, 0.6f, 1.176320080847248},
        {Ease::InOutElastic, 0.9f, 0.9970127761280536},
    };
    for (const Point& p : table) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(p.ease) << " at " << p.fraction);
        EXPECT_NEAR(Evaluate(p.ease, p.fraction * 2.0f, 2.0f), p.expected, 2e-6);
    }
}

TEST(EaseTest, ElasticDefaultsAndAmplitudeFloor) {
    // Amplitude 1 and period 0.3 (the default for one second) against the equations.
    EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.4f, 1.0f, 1.0f, 0.3f), -0.0625, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.75f, 1.0f, 1.0f, 0.3f), 1.0078125, 1e-6);
    // An amplitude below 1 counts as 1; period 0 is 0.3 × duration (0.45 × duration for InOut).
    EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.8f, 2.0f, 0.5f, 0.0f), -0.11746157759823855, 1e-6);
    for (float t : {0.1f, 0.45f, 1.3f}) {
        EXPECT_NEAR(Evaluate(Ease::OutElastic, t, 2.0f, 0.5f, 0.0f), Evaluate(Ease::OutElastic, t, 2.0f, 1.0f, 0.6f),
                    1e-6);
        EXPECT_NEAR(Evaluate(Ease::InElastic, t, 2.0f, 3.0f, 0.0f), Evaluate(Ease::InElastic, t, 2.0f, 3.0f, 0.6f),
                    1e-6);
        EXPECT_NEAR(Evaluate(Ease::InOutElastic, t, 2.0f, 2.0f, 0.0f),
                    Evaluate(Ease::InOutElastic, t, 2.0f, 2.0f, 0.9f), 1e-6);
    }
}

TEST(EaseTest, EveryKindStartsAtZeroEndsAtOneAndStaysFiniteAroundItsEnds) {
    for (int kind = 0; kind < kEaseCount; ++kind) {
        const auto ease = static_cast<Ease>(kind);
        SCOPED_TRACE(kind);
        EXPECT_NEAR(Evaluate(ease, 0.0f, 1.5f), 0.0f, 1e-6);
        EXPECT_NEAR(Evaluate(ease, 1.5f, 1.5f), 1.0f, 1e-6);
        EXPECT_TRUE(std::isfinite(Evaluate(ease, 1.65f, 1.5f)));
        EXPECT_TRUE(std::isfinite(Evaluate(ease, -0.1f, 1.5f)));
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.3f, 0.0f), 1.0f); // a zero duration is at its end
    }
}

TEST(EaseTest, FlashReachesTheEndCountTimesAndPowerRaisesTheLows) {
    // Three flashes: five legs of 0.2 (rise, fall, rise, fall, rise).
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.2f, 1.0f, 3.0f, 0.0f), 1.0, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.4f, 1.0f, 3.0f, 0.0f), 0.0, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.6f, 1.0f, 3.0f, 0.0f), 1.0, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.8f, 1.0f, 3.0f, 0.0f), 0.0, 1e-6);
    // Power 1: the falls stop at 1/3 and 2/3.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.4f, 1.0f, 3.0f, 1.0f), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.8f, 1.0f, 3.0f, 1.0f), 2.0 / 3.0, 1e-6);
    // Power -1: the first fall is shallow, the last deep.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.4f, 1.0f, 3.0f, -1.0f), 2.0 / 3.0, 1e-6);
    // An even count still ends on 1; past the end a flash holds there.
    for (Ease e : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        EXPECT_FLOAT_EQ(Evaluate(e, 1.0f, 1.0f, 4.0f, 0.5f), 1.0f);
        EXPECT_FLOAT_EQ(Evaluate(e, 1.3f, 1.0f, 4.0f, 0.5f), 1.0f);
    }
    // InFlash crowds the flashes toward the end: at half time it is still in the first rise.
    // (time 0.25 of five legs: a quarter into the first fall).
    EXPECT_NEAR(Evaluate(Ease::InFlash, 0.5f, 1.0f, 3.0f, 0.0f), 0.75, 1e-6);
}

TEST(EaseTest, CircularEasesGiveNoNaNPastTheirEnd) {
    for (Ease e : {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc}) {
        EXPECT_FALSE(std::isnan(Evaluate(e, 5.0f, 1.0f)));
        EXPECT_FALSE(std::isnan(Evaluate(e, -5.0f, 1.0f)));
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCirc, 1.2f, 1.0f), 1.0f);
}

TEST(EaseTest, AnUnknownKindIsAnError) {
    EXPECT_THROW(Evaluate(static_cast<Ease>(36), 0.5f, 1.0f), std::out_of_range);
    EXPECT_THROW(Evaluate(static_cast<Ease>(-1), 0.5f, 1.0f), std::out_of_range);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween
