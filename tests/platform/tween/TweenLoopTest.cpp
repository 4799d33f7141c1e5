/*
 * Runs looping tweens over whole and half loops and checks where the value stands, then checks
 * rounding to whole numbers. A 0.2 s loop takes 10 frames, so loop ends fall on frame ends and can
 * be compared exactly.
 */
#include "TweenTest.h"

#include <vector>

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

TEST_F(TweenTest, EndlessYoyoAlternatesDirectionEachLoop) {
    std::vector<float> ends;
    Tween t = FloatTo(1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    for (int loop = 0; loop < 6; ++loop) {
        Frames(5);
        const float middle = value;
        Frames(5);
        ends.push_back(value);
        EXPECT_NEAR(middle, 0.5f, 1e-4);
    }
    EXPECT_EQ(ends, (std::vector<float>{1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 6);
}

TEST_F(TweenTest, YoyoMirrorsTheEaseInTime) {
    FloatTo(1.0f, 1.0f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    Frames(25);
    // OutQuad half way is 1 - 0.5 * 0.5 = 0.75. Easing the way back afresh would give 0.25 at 1.5
    // s instead.
    EXPECT_NEAR(value, 0.75f, 1e-4);
    Frames(50); // half way back: the same point of the curve
    EXPECT_NEAR(value, 0.75f, 1e-4);
}

TEST_F(TweenTest, IncrementalLoopsAddTheChangeEachTime) {
    value = 1.0f;
    Tween t = FloatTo(3.0f, 0.2f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental).OnStepComplete(Note("step"));
    std::vector<float> ends;
    for (int i = 0; i < 3; ++i) {
        Frames(10);
        ends.push_back(value);
    }
    // The change is 3 - 1 = 2, added once per loop.
    EXPECT_EQ(ends, (std::vector<float>{3.0f, 5.0f, 7.0f}));
    EXPECT_EQ(log, (EventLog{"step", "step", "step"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RestartLoopsBeginAgainFromTheStart) {
    FloatTo(1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(2);
    Frames(15);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    // Ending on 1 tells restart from yoyo, which would end on 0.
    Frames(5);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, IntegerTweensRoundAndSnappingRoundsFloats) {
    int count = 0;
    Tweens::To<int>([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
    FloatTo(10.0f, 1.0f).SetEase(Ease::Linear).SetSnapping(true);
    Frames(13); // 0.26 s
    // 2.6 rounds to 3; cutting off the fraction would give 2.
    EXPECT_EQ(count, 3);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
