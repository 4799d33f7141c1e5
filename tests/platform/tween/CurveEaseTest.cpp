/*
 * Checks animation curves used as eases: the curve is read at elapsed time over duration, and its
 * result is the fraction of the way from start to end. Most tests drive the fixture's value
 * through FloatTo, step frames of 0.02 s and compare it with numbers worked out from the curve's
 * keys. They also cover curves shorter than the tween, curves changed after being handed over,
 * curves on a whole sequence and curves without keys.
 */
#include "TweenTest.h"

#include "platform/tween/Sequence.h"

#include "engine/render/AnimationCurve.h"

#include <vector>

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST_F(TweenTest, TheStraightLineCurveEasesAsLinear) {
    float linear = 0.0f;
    // This tween runs beside the curve-eased one with the same end and duration, so both can be
    // compared frame by frame. It holds linear by reference, so the variable has to outlive it.
    Tweens::To<float>([&linear] { return linear; }, [&linear](float v) { linear = v; }, 3.0f, 1.0f)
        .SetEase(Ease::Linear);
    FloatTo(3.0f, 1.0f).SetEase(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    for (int frame = 0; frame < 50; ++frame) {
        Frames(1);
        SCOPED_TRACE(frame);
        EXPECT_NEAR(value, linear, 1e-5);
    }
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenTest, ACurveEaseIsReadAtTheFractionOfTheDuration) {
    // Flat tangents at both ends: 3s² - 2s³ of the fraction s, over 2 s.
    FloatTo(1.0f, 2.0f).SetEase(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    Frames(25);
    // After 0.5 s of 2 s, s is 0.25: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(value, 0.15625f, 1e-5);
    Frames(25);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    Frames(50);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

struct PastItsEnd {
    const char* name;
    WrapMode postWrap;
    int frames;     // of 0.02 s, into a 1 s tween from 0 to 2
    float expected; // the curve runs from (0, 0) to (0.5, 1)
};

TEST_F(TweenTest, ACurveThatEndsBeforeTheTweenFollowsItsWrapMode) {
    // The curve ends at fraction 0.5, so later fractions are wrapped first. Loop at 30 frames: 0.6
    // wraps to 0.1, the curve gives 0.2, and 0.2 * 2 = 0.4. Ping-pong at 30 frames: 0.6 mirrors to
    // 0.4, the curve gives 0.8, hence 1.6. At the full duration ping-pong is back at 0, so the
    // tween finishes on its start value.
    const PastItsEnd cases[] = {
        {"clamp holds the last key", WrapMode::Clamp, 30, 2.0f},
        {"clamp at the end", WrapMode::Clamp, 50, 2.0f},
        {"loop starts over", WrapMode::Loop, 30, 0.4f},
        {"loop at the end", WrapMode::Loop, 45, 1.6f},
        {"ping-pong runs back", WrapMode::PingPong, 30, 1.6f},
        {"ping-pong ends at its start", WrapMode::PingPong, 50, 0.0f},
    };
    for (const PastItsEnd& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
        // The wrap mode must be set before SetEase, because the ease keeps its own copy of the
        // curve.
        curve.SetPostWrapMode(c.postWrap);
        value = 0.0f;
        Tween t = FloatTo(2.0f, 1.0f).SetEase(curve).SetAutoKill(false);
        Frames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-4);
        // With auto-kill off the tween would outlast its case and go on sharing value with the
        // next one.
        t.Kill();
    }
}

TEST_F(TweenTest, ACurveEaseHoldsItsOwnCopyAndGivesWayToAnotherEase) {
    AnimationCurve curve({Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f)}); // flat tangents
    Tween first = FloatTo(1.0f, 1.0f).SetEase(curve);
    // The caller's curve is now constantly 1. Had the tween kept a reference, value would be 1
    // halfway instead of 0.5.
    curve.SetKeys({Keyframe(0.0f, 1.0f), Keyframe(1.0f, 1.0f)}); // the caller's curve changes after
    Frames(25);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    first.Kill();

    value = 0.0f;
    // The last SetEase wins: OutQuad gives 0.75 at half time, where the flat curve would give 1.
    // The custom function below gets 0.5 and 1 and returns 0.25.
    FloatTo(1.0f, 1.0f).SetEase(curve).SetEase(Ease::OutQuad);
    float custom = 0.0f;
    Tweens::To<float>([&custom] { return custom; }, [&custom](float v) { custom = v; }, 1.0f, 1.0f)
        .SetEase(curve)
        .SetEase([](float elapsed, float duration) { return elapsed / duration * 0.5f; });
    Frames(25);
    EXPECT_NEAR(value, 0.75f, 1e-5);
    EXPECT_NEAR(custom, 0.25f, 1e-5);
}

TEST_F(TweenTest, ACurveEasesASequencesTimeline) {
    // The sequence's 1 s timeline is bent by the curve: at 0.5 s it is at 0.25 s of its children.
    Sequence s = Tweens::NewSequence();
    s.Append(FloatTo(4.0f, 1.0f).SetEase(Ease::Linear));
    // The tangents are the slopes of t² at the keys, so the curve follows t². At 0.5 s the child
    // stands at 0.25 s, and 4 * 0.25 = 1.
    s.SetEase(AnimationCurve(
        {Keyframe(0.0f, 0.0f, 0.0f, 0.0f), Keyframe(0.5f, 0.25f, 1.0f, 1.0f), Keyframe(1.0f, 1.0f, 2.0f, 0.0f)}));
    Frames(25);
    EXPECT_NEAR(value, 1.0f, 1e-4);
    Frames(25);
    EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, ACurveWithoutKeysLeavesTheValueAtItsStart) {
    value = 2.0f;
    Tween t = FloatTo(5.0f, 0.2f).SetEase(AnimationCurve{}).OnComplete(Note("complete"));
    // The tween runs out its 0.2 s, completes and is removed, yet value never leaves 2: a curve
    // without keys yields no progress, even at the end.
    Frames(15);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(log, (EventLog{"complete"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
