/*
 * Tests the tween animations on their own and then inside the segments that play them. An
 * animation asset is given a target and either sets a look at once or returns a running tween; a
 * segment adds the opened or closed state and the finished signals. Time moves only when the
 * driver steps or runs frames, so alpha values can be predicted for a given frame. Several tests
 * end by counting active tweens, which shows that nothing keeps running after completion or
 * destruction.
 */
#include "view/windows/animations/WindowTweenAnchoredPos3DAnimation.h"
#include "view/windows/animations/WindowTweenCanvasGroupAnimation.h"
#include "view/windows/animations/WindowTweenGraphicAlphaAnimation.h"
#include "view/windows/animations/WindowTweenRotateAnimation.h"
#include "view/windows/animations/WindowTweenScaleAnimation.h"
#include "view/windows/animations/WindowTweenSegment.h"
#include "view/windows/animations/WindowTweenSegments.h"
#include "view/windows/animations/WindowTweenTranslateAnimation.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/InvalidCastException.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;

class WindowTweenAnimationTest : public engine::test::EngineTest {
protected:
    // At 0.05 s a frame, twenty frames make one second; the frame counts in the tests below rest
    // on this.
    WindowTweenAnimationTest() { driver.SetFrameTime(0.05f); }

    // Carries a RectTransform, a CanvasGroup and an Image, so one target serves every animation
    // kind tested here.
    engine::SceneObject* Target() {
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Target");
        object->AddComponent<engine::CanvasGroup>();
        object->AddComponent<engine::Image>();
        return object;
    }

    // The two numbers are the start and end times of a window, not a delay and a length. The ease
    // is fixed to OutQuad because the half-way value checked below depends on it.
    static std::shared_ptr<WindowTweenCanvasGroupAnimation> Fade(float min, float max) {
        auto fade = engine::Asset::CreateInstance<WindowTweenCanvasGroupAnimation>();
        fade->Duration = {min, max};
        fade->OpenEaseType = AWindowTweenAnimation::EaseType::TweenEase;
        fade->OpenEase = platform::tween::Ease::OutQuad;
        return fade;
    }

    static float Alpha(engine::SceneObject* target) { return target->GetComponent<engine::CanvasGroup>()->Alpha(); }

    // A one-animation segment and a several-animation segment on one target.
    struct Segments {
        WindowTweenSegment* single;
        WindowTweenSegments* several;
    };
    // Both segments drive the alpha of the same CanvasGroup, so a test that reads the alpha sees
    // whichever wrote last. The single one always gets a one-second fade; the list for the other
    // may contain null entries.
    static Segments SegmentsOn(engine::SceneObject* target, WindowTweenSegments::Animations severalAnimations) {
        auto* single = target->AddComponent<WindowTweenSegment>();
        single->AnimationTarget = target;
        single->TweenAnimation = Fade(0.0f, 1.0f);
        auto* several = target->AddComponent<WindowTweenSegments>();
        several->AnimationTarget = target;
        several->TweenAnimations = std::move(severalAnimations);
        return {single, several};
    }
};

TEST_F(WindowTweenAnimationTest, TheTimeWindowAndTimeScaleGiveTheTweensLengthAndStartDelay) {
    struct Case {
        float min, max, timeScale, length, delay;
    };
    // Length is (max - min) * timeScale and delay is min * timeScale: 0.2..0.5 at 2 gives 0.6 and
    // 0.4. A negative min counts as zero, so -1..0.5 at 2 gives length 1 and no delay. A max below
    // min gives length zero, not a negative one, and keeps the delay of 0.6.
    for (const Case c : {Case{0.2f, 0.5f, 2.0f, 0.6f, 0.4f}, Case{0.0f, 0.5f, 1.0f, 0.5f, 0.0f},
                         Case{-1.0f, 0.5f, 2.0f, 1.0f, 0.0f}, Case{0.6f, 0.5f, 1.0f, 0.0f, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " x" << c.timeScale);
        platform::tween::Tween tween = Fade(c.min, c.max)->Animate(Target(), {}, c.timeScale);
        EXPECT_NEAR(tween.Duration(false), c.length, 1e-5);
        EXPECT_NEAR(tween.Delay(), c.delay, 1e-5);
        // The tween is never played here; killing it keeps it from staying active while the next
        // case runs.
        tween.Kill();
    }
}

TEST_F(WindowTweenAnimationTest, AnimateBackJumpsToTheEndThenPlaysBackWithTheSameEaseAfterAnUnscaledDelay) {
    engine::SceneObject* target = Target();
    auto fade = Fade(0.0f, 0.5f);
    fade->ReverseDelay = 0.1f;
    int arrived = 0;
    // The window 0..0.5 at time scale 2 takes twenty frames. The target shows the end look as soon
    // as the call returns, before any frame has run.
    fade->AnimateBack(
        target, [&] { ++arrived; }, 2.0f); // a 1 s tween
    EXPECT_FLOAT_EQ(Alpha(target), 1.0f);

    // Two frames are 0.1 s. Were the delay scaled to 0.2 s, only 0.4 s would have played by the
    // half-way check, and the alpha there would be 0.84.
    driver.Run(2); // the reverse delay, not scaled by 2
    EXPECT_FLOAT_EQ(Alpha(target), 1.0f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75. The forward curve is run backwards; a fresh
    // OutQuad from 1 down to 0 would read 0.25 here.
    driver.Run(10); // half-way back: the ease's value at half-way forward
    EXPECT_NEAR(Alpha(target), 0.75f, 1e-4);
    EXPECT_EQ(arrived, 0);
    driver.Run(10);
    EXPECT_FLOAT_EQ(Alpha(target), 0.0f);
    EXPECT_EQ(arrived, 1);
    // Extra frames after the arrival show that the callback is not run a second time.
    driver.Run(2);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
}

TEST_F(WindowTweenAnimationTest, EachKindMovesItsPropertyBetweenItsLooks) {
    // Takes auto because StartState and EndState are set on the concrete type; the result is
    // returned as the common base so that one table can hold all the kinds.
    auto transformKind = [](auto animation, Vector3 start, Vector3 end) {
        animation->StartState = start;
        animation->EndState = end;
        return std::shared_ptr<AWindowTweenAnimation>(animation);
    };
    auto alphaKind = [](auto animation) {
        animation->StartAlpha = 0.25f;
        animation->EndAlpha = 0.75f;
        return std::shared_ptr<AWindowTweenAnimation>(animation);
    };
    using Read = std::function<Vector3(engine::SceneObject*)>;
    // Each reader turns its property into a Vector3, so positions, angles and alphas go through
    // the same comparison.
    struct Case {
        const char* name;
        std::shared_ptr<AWindowTweenAnimation> animation;
        Read read;
        Vector3 start, end;
    };
    // The components all differ, so a swapped or skipped axis would fail the comparison.
    const Vector3 a{1.0f, 2.0f, 3.0f};
    const Vector3 b{4.0f, 5.0f, 6.0f};
    const Vector3 angles{0.0f, 0.0f, 90.0f};
    const Vector3 zero{0.0f, 0.0f, 0.0f};
    // The cast is valid because Target() creates its object with a RectTransform.
    auto rect = [](engine::SceneObject* o) { return static_cast<engine::RectTransform*>(o->GetTransform()); };
    const Case cases[] = {
        {"anchored", transformKind(engine::Asset::CreateInstance<WindowTweenAnchoredPos3DAnimation>(), a, b),
         [&](engine::SceneObject* o) { return rect(o)->AnchoredPosition3D(); }, a, b},
        {"translate", transformKind(engine::Asset::CreateInstance<WindowTweenTranslateAnimation>(), a, b),
         [](engine::SceneObject* o) { return o->GetTransform()->LocalPosition(); }, a, b},
        {"scale", transformKind(engine::Asset::CreateInstance<WindowTweenScaleAnimation>(), a, b),
         [](engine::SceneObject* o) { return o->GetTransform()->LocalScale(); }, a, b},
        {"rotate", transformKind(engine::Asset::CreateInstance<WindowTweenRotateAnimation>(), zero, angles),
         [](engine::SceneObject* o) { return o->GetTransform()->LocalEulerAngles(); }, zero, angles},
        {"canvas group",
         alphaKind(engine::Asset::CreateInstance<WindowTweenCanvasGroupAnimation>()),
         [](engine::SceneObject* o) {
             return Vector3{Alpha(o), 0.0f, 0.0f};
         },
         {0.25f, 0.0f, 0.0f},
         {0.75f, 0.0f, 0.0f}},
        {"graphic alpha",
         alphaKind(engine::Asset::CreateInstance<WindowTweenGraphicAlphaAnimation>()),
         [](engine::SceneObject* o) {
             // Red and green are read along with the alpha: they must stay at 1, which shows that
             // the fade leaves the colour itself alone.
             const engine::Color c = o->GetComponent<engine::Image>()->GetColor();
             return Vector3{c.a, c.r, c.g};
         },
         {0.25f, 1.0f, 1.0f},
         {0.75f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* target = Target();
        // Starting from the end look makes the next check meaningful: Animate must put the target
        // back to its start look at once, with no frame in between. Complete then jumps to the end
        // look, also without a frame.
        c.animation->SetToEndState(target);
        EXPECT_LT((c.read(target) - c.end).Magnitude(), 1e-3f);
        platform::tween::Tween tween = c.animation->Animate(target, {}, 1.0f);
        EXPECT_LT((c.read(target) - c.start).Magnitude(), 1e-3f);
        tween.Complete();
        EXPECT_LT((c.read(target) - c.end).Magnitude(), 1e-3f);
    }
}

TEST_F(WindowTweenAnimationTest, ATargetWithoutThePartAnAnimationMovesIsAClearError) {
    // This object has an ordinary Transform and no CanvasGroup. The missing RectTransform shows up
    // as a failed cast, while a missing component or a null target is reported as an invalid
    // argument.
    engine::SceneObject* plain = engine::SceneObject::Create("Plain");
    EXPECT_THROW(engine::Asset::CreateInstance<WindowTweenAnchoredPos3DAnimation>()->SetToStartState(plain),
                 engine::InvalidCastException);
    EXPECT_THROW(engine::Asset::CreateInstance<WindowTweenCanvasGroupAnimation>()->Animate(plain, {}, 1.0f),
                 std::invalid_argument);
    EXPECT_THROW(engine::Asset::CreateInstance<WindowTweenScaleAnimation>()->SetToEndState(nullptr),
                 std::invalid_argument);
}

// Completing a closing segment's backward tween is reported through its arrival at the start.
TEST_F(WindowTweenAnimationTest, FinishingAClosingTweenSegmentReportsTheClosing) {
    engine::SceneObject* target = Target();
    // The null entry between the two fades must be passed over, not stop the segment from
    // starting.
    auto [single, several] = SegmentsOn(target, {Fade(0.2f, 1.0f), nullptr, Fade(0.0f, 2.0f)});
    int closed = 0;
    for (AWindowAnimationSegment* segment :
         {static_cast<AWindowAnimationSegment*>(single), static_cast<AWindowAnimationSegment*>(several)}) {
        segment->OnCloseAnimationFinishedSignal().AddListener(
            base::signals::Signal<>::Callback::FromLambda([&closed] { ++closed; }));
        // A new segment counts as opened, so closing can start without an opening first.
        EXPECT_TRUE(segment->StartCloseAnimation());
        EXPECT_FALSE(segment->StartCloseAnimation()); // already closing
        // One frame puts the tween under way, so FinishAnimation has to cut a running one short.
        driver.Step();
        segment->FinishAnimation();
    }
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(single->AnimationState(), WindowAnimationState::Closed);
    EXPECT_EQ(several->AnimationState(), WindowAnimationState::Closed);
    EXPECT_FLOAT_EQ(Alpha(target), 0.0f);
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);

    EXPECT_TRUE(several->StartOpenAnimation());
    // Sixty frames are 3 s, enough for the longer fade, whose window ends at 2 s.
    driver.Run(60);
    EXPECT_EQ(several->AnimationState(), WindowAnimationState::Opened);
    EXPECT_FLOAT_EQ(Alpha(target), 1.0f);
}

TEST_F(WindowTweenAnimationTest, ASegmentWhoseTweenCannotBeMadeKeepsItsState) {
    engine::SceneObject* plain = engine::SceneObject::Create("Plain"); // no canvas group
    auto* segment = plain->AddComponent<WindowTweenSegment>();
    segment->AnimationTarget = plain;
    segment->TweenAnimation = Fade(0.0f, 1.0f);
    EXPECT_THROW(segment->StartCloseAnimation(), std::invalid_argument);
    // The exception must leave the state as it was before the call. A segment left in a closing
    // state would have no tween to bring it out again.
    EXPECT_EQ(segment->AnimationState(), WindowAnimationState::Opened);
}

// The running tweens call back into their segment: destroying it stops them first.
TEST_F(WindowTweenAnimationTest, DestroyingASegmentMidAnimationStopsItsTweens) {
    auto [single, several] = SegmentsOn(Target(), {Fade(0.0f, 1.0f)});
    single->StartCloseAnimation();
    several->StartCloseAnimation();
    driver.Step();
    // DestroyImmediate acts at once, so the tween count can be checked without running a frame.
    engine::Object::DestroyImmediate(single);
    engine::Object::DestroyImmediate(several);
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
    // Runs 1.5 s, past the end of the one-second fades: a tween left alive would call into a
    // destroyed segment here.
    driver.Run(30);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
