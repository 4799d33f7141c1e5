/*
 * Sets progress on a basic and an animated bar and compares three things: the progress set, the
 * progress displayed and the fill of the image. The basic bar makes them agree at once, while the
 * animated one moves the displayed value there over about a second through an action in the
 * sequencer. Load, Frames and Immediate come from the shared fixture; frames are 0.02 s long, so
 * 25 of them are half the animation.
 */
#include "tests/view/progress/ProgressBarTest.h"

#include "view/progress/AnimatedProgressBarController.h"
#include "view/progress/BasicProgressBarController.h"
#include "view/progress/ProgressBarGradientColorController.h"
#include "view/sequencer/TweenSequenceAction.h"

#include "engine/ui/Image.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class AnimatedProgressBarTest : public ProgressBarTest {
protected:
    // Takes the first child of the bar as its fill, so the tests depend on the order of children
    // in the template.
    static engine::Image* Fill(engine::SceneObject* bar) {
        return bar->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>();
    }
    // The duration passed is 1, so t is the share of time gone by. Halfway the ease is at 0.75,
    // which puts a move from 0.2 to 0.8 at 0.2 + 0.6 * 0.75 = 0.65.
    static float OutQuad(float from, float to, float t) {
        return from + (to - from) * platform::tween::Evaluate(platform::tween::Ease::OutQuad, t, 1.0f);
    }
};

TEST_F(AnimatedProgressBarTest, ABasicBarShowsItsProgressAtOnceWithinItsRangeWhenConstrained) {
    engine::SceneObject* object = Load("BasicBar");
    auto* bar = object->GetComponent<BasicProgressBarController>();
    EXPECT_FLOAT_EQ(Fill(object)->FillAmount(), 0.3f); // from the designer's progress when created
    struct Case {
        bool constrain;
        float set, reads, fill;
    };
    // Without the constraint the bar reports 1.5 as set, yet the image still ends at a full fill
    // of 1. With it, the progress itself is cut to the range.
    const Case cases[] = {
        {true, 1.5f, 1.0f, 1.0f}, {true, -0.5f, 0.0f, 0.0f}, {true, 0.4f, 0.4f, 0.4f}, {false, 1.5f, 1.5f, 1.0f}};
    for (const auto& c : cases) {
        bar->Constrain = c.constrain;
        bar->SetProgressValue(c.set);
        EXPECT_FLOAT_EQ(bar->Progress(), c.reads) << c.set << (c.constrain ? " constrained" : "");
        // A basic bar has no animation between the two values, so the displayed progress must
        // equal the set one straight away.
        EXPECT_FLOAT_EQ(bar->DisplayedProgress(), c.reads) << c.set;
        EXPECT_FLOAT_EQ(Fill(object)->FillAmount(), c.fill) << c.set;
    }
}

TEST_F(AnimatedProgressBarTest, TheGradientFollowsTheSquareOfTheShownShareAndAZeroRangeGivesTheEmptyColour) {
    engine::SceneObject* object = Load("BasicBar");
    auto* bar = object->GetComponent<BasicProgressBarController>();
    bar->SetProgressValue(0.5f);
    // A share of 0.5 squares to 0.25, a quarter of the way from red to green, which gives (0.75,
    // 0.25, 0).
    EXPECT_EQ(Fill(object)->GetColor(), engine::Color(0.75f, 0.25f, 0.0f, 1.0f));
    bar->SetProgressValue(1.0f);
    EXPECT_EQ(Fill(object)->GetColor(), engine::Color(0, 1, 0, 1));

    // A range whose maximum is 0 makes 0 / 0; the colour stays a number.
    bar->Range = {0.0f, 0.0f};
    bar->SetProgressValue(0.5f);
    const engine::Color color = Fill(object)->GetColor();
    EXPECT_FALSE(std::isnan(color.r) || std::isnan(color.g) || std::isnan(color.b) || std::isnan(color.a));
    EXPECT_EQ(color, engine::Color(1, 0, 0, 1));
    auto* gradient = object->GetComponent<ProgressBarGradientColorController>();
    // The colour lookup must cope with odd input by itself: not a number gives the empty colour,
    // and a share beyond 1 gives the full one.
    EXPECT_EQ(gradient->GetColor(NAN), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(gradient->GetColor(3.0f), engine::Color(0, 1, 0, 1));
}

TEST_F(AnimatedProgressBarTest, AnAnimatedBarEasesToTheNewProgressAndRaisesEveryStep) {
    engine::SceneObject* object = Load("AnimatedBar");
    auto* bar = object->GetComponent<AnimatedProgressBarController>();
    int changes = 0;
    bar->OnChangeEvent.Add(base::runtime::Delegate<void(AProgressBarController&)>::FromLambda(
        [&changes](AProgressBarController&) { ++changes; }));
    ASSERT_FLOAT_EQ(bar->DisplayedProgress(), 0.2f);

    bar->SetProgressValue(0.8f);
    EXPECT_EQ(changes, 1); // at once
    // The listener has been called once, but the picture has not moved: the first step comes with
    // the next frame.
    EXPECT_FLOAT_EQ(Fill(object)->FillAmount(), 0.2f);
    ASSERT_NE(bar->SequenceAction(), nullptr);
    EXPECT_EQ(bar->SequenceAction()->StringID(), "AnimProgress");
    EXPECT_EQ(Immediate(), 1u);

    for (int frame = 1; frame <= 25; ++frame) { // about half a second: one change per step
        const int before = changes;
        Frames(1);
        // Counted frame by frame, so a skipped change and a doubled one cannot cancel each other
        // out in a total.
        EXPECT_EQ(changes - before, 1) << "frame " << frame;
    }
    // About 0.65 is expected; the tolerance allows for the tween being a frame off the exact half.
    EXPECT_NEAR(bar->DisplayedProgress(), OutQuad(0.2f, 0.8f, 0.5f), 0.03f);
    EXPECT_FLOAT_EQ(Fill(object)->FillAmount(), bar->DisplayedProgress());
    // 25 + 27 = 52 frames are 1.04 s, just past the end of the tween, so the value must be exactly
    // the target.
    Frames(27);
    EXPECT_FLOAT_EQ(bar->DisplayedProgress(), 0.8f);
    EXPECT_FLOAT_EQ(Fill(object)->FillAmount(), 0.8f);
    Frames(1);
    EXPECT_EQ(Immediate(), 0u); // the completed action left the sequencer
}

TEST_F(AnimatedProgressBarTest, SettingANewProgressHalfwayReTargetsTheSameActionFromWhereTheFillIs) {
    engine::SceneObject* object = Load("AnimatedBar");
    auto* bar = object->GetComponent<AnimatedProgressBarController>();
    bar->SetProgressValue(0.8f);
    const auto action = bar->SequenceAction();
    Frames(25);
    const float halfway = bar->DisplayedProgress();
    // Makes sure the fill is above the next target of 0.5, so that the second move really goes
    // downwards.
    ASSERT_GT(halfway, 0.55f);

    bar->SetProgressValue(0.5f);
    EXPECT_EQ(bar->SequenceAction(), action);
    // Still one entry: the running action was given a new target and not queued a second time.
    EXPECT_EQ(Immediate(), 1u);
    Frames(3);
    EXPECT_LT(bar->DisplayedProgress(), halfway); // on its way down from where it was
    EXPECT_GT(bar->DisplayedProgress(), 0.5f);
    // 3 + 55 frames are 1.16 s, so the full duration is counted again from the change of target.
    Frames(55);
    EXPECT_FLOAT_EQ(bar->DisplayedProgress(), 0.5f);

    // A completed, disposed action is re-armed and added again.
    Frames(1);
    ASSERT_EQ(Immediate(), 0u);
    bar->SetProgressValue(0.9f);
    EXPECT_EQ(bar->SequenceAction(), action);
    EXPECT_EQ(Immediate(), 1u);
    Frames(52);
    EXPECT_FLOAT_EQ(bar->DisplayedProgress(), 0.9f);
}

TEST_F(AnimatedProgressBarTest, SetToTheValueItShowsTheBarRaisesOnceAndMakesNoTween) {
    engine::SceneObject* object = Load("AnimatedBar");
    auto* bar = object->GetComponent<AnimatedProgressBarController>();
    int changes = 0;
    bar->OnChangeEvent.Add(base::runtime::Delegate<void(AProgressBarController&)>::FromLambda(
        [&changes](AProgressBarController&) { ++changes; }));
    // Compared with the count before the call instead of with 0, so only a tween made by this call
    // would fail the test.
    const std::size_t tweens = platform::tween::Tweens::ActiveCount();
    bar->SetProgressValue(0.2f);
    // Listeners hear of the call even though the value is the one already displayed.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bar->SequenceAction(), nullptr);
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), tweens);
}

TEST_F(AnimatedProgressBarTest, JumpingShowsTheProgressAtOnceWithoutAnimation) {
    engine::SceneObject* object = Load("AnimatedBar");
    auto* bar = object->GetComponent<AnimatedProgressBarController>();
    bar->JumpToProgress(0.7f);
    EXPECT_FLOAT_EQ(bar->DisplayedProgress(), 0.7f);
    EXPECT_FLOAT_EQ(Fill(object)->FillAmount(), 0.7f);
    // Still null because a jump makes no action at all, as opposed to making one and ending it.
    EXPECT_EQ(bar->SequenceAction(), nullptr);
}

TEST_F(AnimatedProgressBarTest, ABarDestroyedWhileAnimatingLeavesNothingRunning) {
    engine::SceneObject* object = Load("AnimatedBar");
    object->GetComponent<AnimatedProgressBarController>()->SetProgressValue(0.8f);
    Frames(5);
    engine::Object::DestroyImmediate(object);
    // These frames would let a surviving tween or action run against the destroyed bar, and give
    // the sequencer time to drop its entry.
    Frames(3);
    EXPECT_EQ(Immediate(), 0u);
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
