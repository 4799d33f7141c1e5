/*
 * Follows a bar with two fills that make a change visible. A loss drops the main fill at once and
 * lets the delta fill shrink after it; a gain puts the delta fill at the new value and lets the
 * main fill grow to it. The moving fill waits for 0.2 s and then eases for 1 s, so a change is
 * over after 60 frames of 0.02 s and the tests allow a few more. All animations of one bar share a
 * single sequence action, re-armed for each change.
 */
#include "tests/view/progress/ProgressBarTest.h"

#include "view/progress/AnchoredProgressBarFill.h"
#include "view/progress/DeltaProgressBarController.h"
#include "view/progress/DeltaProgressBarView.h"
#include "view/sequencer/TweenSequenceAction.h"

#include "view/progress/DeltaProgressBarColorController.h"
#include "view/progress/ProgressBarGradientColorController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

const engine::Color kRed(1, 0, 0, 1);
const engine::Color kGreen(0, 1, 0, 1);

class DeltaProgressBarTest : public ProgressBarTest {
protected:
    // The base decides about the sequencer first, then the bar is loaded, so the template's
    // components come up in the chosen setting.
    explicit DeltaProgressBarTest(bool withSequencer = true) : ProgressBarTest(withSequencer) {
        object = Load("DeltaBar");
        bar = object->GetComponent<DeltaProgressBarController>();
    }
    // Searches the direct children by name and gives null when none matches. Main and Delta use
    // the result unchecked, so the template must have children with exactly those names.
    engine::Image* Image(const char* child) const {
        for (std::size_t i = 0; i < object->GetTransform()->ChildCount(); ++i) {
            engine::SceneObject* c = object->GetTransform()->GetChild(i)->GetSceneObject();
            if (c->Name() == child) return c->GetComponent<engine::Image>();
        }
        return nullptr;
    }
    float Main() const { return Image("Main")->FillAmount(); }
    float Delta() const { return Image("Delta")->FillAmount(); }

    engine::SceneObject* object = nullptr;
    DeltaProgressBarController* bar = nullptr;
};

TEST_F(DeltaProgressBarTest, ALossDropsTheMainFillAtOnceAndShrinksTheRedDeltaAfterTheDelay) {
    ASSERT_FLOAT_EQ(Main(), 0.6f);
    // A loss from the designer's 0.6 to 0.4: the delta fill stays at the old value, so the part
    // between 0.4 and 0.6 shows what was lost.
    bar->SetProgressValue(0.4f);
    EXPECT_FLOAT_EQ(Main(), 0.4f);
    EXPECT_FLOAT_EQ(Delta(), 0.6f);
    EXPECT_EQ(Image("Delta")->GetColor(), kRed);

    Frames(10); // the 0.2 s delay
    EXPECT_FLOAT_EQ(Delta(), 0.6f);
    // 26 frames are 0.52 s into the tween. At half time the delta is near 0.6 - 0.2 * 0.75 = 0.45,
    // which is why it must already be below 0.5.
    Frames(26); // half of the second
    EXPECT_GT(Delta(), 0.4f);
    EXPECT_LT(Delta(), 0.5f); // OutQuad is past three quarters of the way at half time
    EXPECT_FLOAT_EQ(Main(), 0.4f);
    EXPECT_EQ(Image("Delta")->GetColor(), kRed);
    Frames(27);
    EXPECT_FLOAT_EQ(Delta(), 0.4f);
    EXPECT_FLOAT_EQ(bar->DisplayedProgress(), 0.4f);
    // The finished action leaves the sequencer one frame after the end, so the count is read only
    // then.
    Frames(1);
    EXPECT_EQ(Immediate(), 0u);
}

TEST_F(DeltaProgressBarTest, AGainShowsTheNewPartAtOnceAndGrowsTheMainFillInGreen) {
    // The jump sets both fills to 0.4 without an animation and gives the gain a known start.
    bar->JumpToProgress(0.4f);
    bar->SetProgressValue(0.6f);
    EXPECT_FLOAT_EQ(Main(), 0.4f);
    EXPECT_FLOAT_EQ(Delta(), 0.6f);
    EXPECT_EQ(Image("Delta")->GetColor(), kGreen);
    Frames(10);
    EXPECT_FLOAT_EQ(Main(), 0.4f);
    Frames(26);
    // Halfway the main fill is near 0.4 + 0.2 * 0.75 = 0.55, while the delta fill already stands
    // at the goal.
    EXPECT_GT(Main(), 0.5f);
    EXPECT_LT(Main(), 0.6f);
    Frames(27);
    EXPECT_FLOAT_EQ(Main(), 0.6f);
    EXPECT_FLOAT_EQ(Delta(), 0.6f);
}

TEST_F(DeltaProgressBarTest, AChangeBelowTheMinimumIsShownAtOnce) {
    bar->JumpToProgress(0.5f);
    // A change of 0.005 is too small to animate, so both fills take the new value and no action is
    // ever made.
    bar->SetProgressValue(0.505f);
    EXPECT_FLOAT_EQ(Main(), 0.505f);
    EXPECT_FLOAT_EQ(Delta(), 0.505f);
    EXPECT_FLOAT_EQ(bar->DisplayedProgress(), 0.505f);
    EXPECT_EQ(bar->SequenceAction(), nullptr);
    EXPECT_EQ(Immediate(), 0u);
}

TEST_F(DeltaProgressBarTest, ChangesWithinOneAnimationLeaveExactlyOneAction) {
    bar->SetProgressValue(0.4f);
    const auto action = bar->SequenceAction();
    // 15 frames are 0.3 s, so the delay is over and the next change meets a moving tween; the one
    // after it meets a delay. Both must reuse the action.
    Frames(15); // playing
    bar->SetProgressValue(0.3f);
    Frames(2); // waiting for its delay again
    bar->SetProgressValue(0.5f);
    EXPECT_EQ(bar->SequenceAction(), action);
    EXPECT_EQ(Immediate(), 1u);
    Frames(2);
    EXPECT_EQ(Immediate(), 1u);
    // 70 frames are 1.4 s, enough for a whole delay and tween counted from the last change.
    Frames(70);
    EXPECT_FLOAT_EQ(bar->DisplayedProgress(), 0.5f);
    EXPECT_FLOAT_EQ(Main(), 0.5f);
    EXPECT_EQ(Immediate(), 0u);
    // The tweens of the earlier changes were killed, not left paused.
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
}

TEST_F(DeltaProgressBarTest, StaticProgressKeepsTheChangeVisibleUntilAnimationIsSwitchedBackOn) {
    bar->JumpToProgress(0.7f);
    bar->SetStaticProgress(0.3f);
    EXPECT_FLOAT_EQ(bar->StaticProgress(), 0.3f);
    EXPECT_FLOAT_EQ(Main(), 0.3f);
    EXPECT_FLOAT_EQ(Delta(), 0.7f);
    // Animation counts as switched on although nothing runs: the static form holds back this one
    // change and leaves the setting alone.
    EXPECT_TRUE(bar->Animate());
    // 80 frames are 1.6 s, longer than delay and tween together, so an animation that had been
    // started would show by now.
    Frames(80);
    EXPECT_FLOAT_EQ(Delta(), 0.7f);
    EXPECT_EQ(Immediate(), 0u);

    // Switching off and on again is what starts the held change; the setting was already true, so
    // it has to go through false first.
    bar->SetAnimate(false);
    bar->SetAnimate(true);
    EXPECT_EQ(Immediate(), 1u);
    // 36 frames are 0.72 s, that is 0.52 s after the delay, so the delta must be somewhere between
    // 0.7 and 0.3.
    Frames(36);
    EXPECT_LT(Delta(), 0.7f);
    EXPECT_GT(Delta(), 0.3f);
    Frames(30);
    EXPECT_FLOAT_EQ(Delta(), 0.3f);
    EXPECT_FLOAT_EQ(Main(), 0.3f);
}

TEST_F(DeltaProgressBarTest, EndingAnAnimationBeforeItsDelayDiscardsItsTween) {
    bar->SetProgressValue(0.4f);
    // 3 frames are 0.06 s, so the tween exists but is still waiting when the animation is ended.
    Frames(3);
    bar->EndAnimation();
    Frames(80);
    EXPECT_FLOAT_EQ(Delta(), 0.6f); // the change stays shown
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
    EXPECT_EQ(Immediate(), 0u);

    // And the bar animates again afterwards, with the same action.
    const auto action = bar->SequenceAction();
    bar->SetProgressFromTo(0.6f, 0.2f);
    EXPECT_EQ(bar->SequenceAction(), action);
    EXPECT_EQ(Immediate(), 1u);
    Frames(70);
    EXPECT_FLOAT_EQ(Delta(), 0.2f);
}

TEST_F(DeltaProgressBarTest, FromToAndDeltaFormsShowTheChangeTheyName) {
    using Bar = DeltaProgressBarController;
    // The function pointer lets one loop call four different setters; the lambdas in the table
    // capture nothing, so they convert to it.
    struct Case {
        const char* name;
        void (*set)(Bar&, float, float);
        float a, b, main, delta;
    };
    // The last two forms take a difference as their second value: 0.8 - 0.5 = 0.3 is a loss, so
    // the main fill shows 0.3 and the delta 0.8, while 0.2 + 0.25 = 0.45 is a gain shown the other
    // way round.
    const Case cases[] = {
        {"FromTo", [](Bar& b, float x, float y) { b.SetProgressFromTo(x, y); }, 0.9f, 0.5f, 0.5f, 0.9f},
        {"Change", [](Bar& b, float x, float y) { b.SetProgressChange(x, y); }, 0.1f, 0.3f, 0.1f, 0.3f},
        {"FromToDelta", [](Bar& b, float x, float y) { b.SetProgressFromToDelta(x, y); }, 0.8f, -0.5f, 0.3f, 0.8f},
        {"Delta", [](Bar& b, float x, float y) { b.SetProgressDelta(x, y); }, 0.2f, 0.25f, 0.2f, 0.45f},
    };
    // No frames pass between the cases, so each setter has to replace a change whose delay has not
    // ended.
    for (const auto& c : cases) {
        c.set(*bar, c.a, c.b);
        EXPECT_NEAR(Main(), c.main, 1e-6f) << c.name;
        EXPECT_NEAR(Delta(), c.delta, 1e-6f) << c.name;
    }
}

class DeltaProgressBarWithoutSequencerTest : public DeltaProgressBarTest {
protected:
    DeltaProgressBarWithoutSequencerTest() : DeltaProgressBarTest(false) {}
};

TEST_F(DeltaProgressBarWithoutSequencerTest, WithoutAGlobalSequencerTheChangeStaysShown) {
    bar->SetProgressValue(0.4f);
    // The action is made all the same; with no sequencer to run it, the delta and the displayed
    // progress stay at 0.6 for good.
    ASSERT_NE(bar->SequenceAction(), nullptr);
    Frames(80);
    EXPECT_FLOAT_EQ(Main(), 0.4f);
    EXPECT_FLOAT_EQ(Delta(), 0.6f);
    EXPECT_FLOAT_EQ(bar->DisplayedProgress(), 0.6f);
}

TEST_F(ProgressBarTest, TheSlicedViewMovesAnchoredFillsAndColoursItsImages) {
    engine::SceneObject* object = Load("DeltaBarSliced");
    auto* bar = object->GetComponent<DeltaProgressBarController>();
    // This template is addressed by position: child 0 is the delta fill and child 1 the main fill,
    // which is drawn from the right.
    auto child = [object](std::size_t i) { return object->GetTransform()->GetChild(i)->GetSceneObject(); };
    auto* deltaRect = static_cast<engine::RectTransform*>(child(0)->GetTransform());
    auto* mainRect = static_cast<engine::RectTransform*>(child(1)->GetTransform());

    bar->JumpToProgress(0.4f);
    bar->SetProgressValue(0.75f); // a gain: the delta shows the new value, in the designer's blue
    EXPECT_FLOAT_EQ(child(0)->GetComponent<AnchoredProgressBarFill>()->FillAmount(), 0.75f);
    // Filling from the right puts the minimum anchor at 1 minus the amount: 0.75 gives 0.25, and
    // the main fill's 0.4 gives 0.6.
    EXPECT_FLOAT_EQ(deltaRect->AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(mainRect->AnchorMin().x, 0.6f);
    EXPECT_EQ(mainRect->AnchorMax(), engine::Vector2(1, 1));
    // The values that paddings of 10 left, 4 right, 2 top and 6 bottom produce: half differences
    // for the position, negative sums for the size.
    EXPECT_EQ(mainRect->AnchoredPosition(), engine::Vector2(3, 2));
    EXPECT_EQ(mainRect->SizeDelta(), engine::Vector2(-14, -8));
    EXPECT_EQ(child(0)->GetComponent<engine::Image>()->GetColor(), engine::Color(0, 0, 1, 1));
    // Colours the main fill, child 1, and is independent of the delta colour checked just before.
    bar->SetFIllColor(kGreen);
    EXPECT_EQ(child(1)->GetComponent<engine::Image>()->GetColor(), kGreen);
    Frames(70);
    EXPECT_FLOAT_EQ(mainRect->AnchorMin().x, 0.25f);

    bar->JumpToProgress(1.2f); // kept within the range
    EXPECT_EQ(mainRect->AnchorMin(), engine::Vector2(0, 0));
}

TEST_F(ProgressBarTest, DeltaViewsWithMissingImagesDoNothing) {
    auto* view = engine::SceneObject::Create("Bare")->AddComponent<DeltaProgressBarView>();
    // With no images assigned, setting up and colouring must pass quietly, and the getters give 0
    // instead of reading through a null image.
    view->Setup(0.2f, 0.8f);
    view->SetDeltaFillColor(kRed);
    EXPECT_EQ(view->GetMainFill(), 0.0f);
    EXPECT_EQ(view->GetDeltaFill(), 0.0f);
    EXPECT_EQ(view->CurrentMode(), BarMode::Decreasing);
}

TEST_F(ProgressBarTest, ColourControllersWithoutABarOnTheirObjectSayWhatIsMissingAndDoNothing) {
    // Must be in place before the components are added, since their messages are counted directly
    // afterwards.
    engine::LogCapture capture;
    auto* object = engine::SceneObject::Create("Lonely");
    object->AddComponent<DeltaProgressBarColorController>();
    object->AddComponent<ProgressBarGradientColorController>();
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_TRUE(capture.Contains("[DeltaProgressBarColorController] Lonely has no DeltaProgressBarController"));
    EXPECT_TRUE(capture.Contains("[ProgressBarGradientColorController] Lonely has no AProgressBarController"));
    // Lets the controllers live through some frames without a bar; reaching the end without a
    // crash is the check.
    Frames(2);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
