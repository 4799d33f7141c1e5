/*
 * Tests how a screen change and its transition interlock: the order of their steps, the frames
 * waited, and what swipes do with the controllers they find. Most tests run a change to its end
 * and then read a log in which screens, signals and the transition leave entries with their frame
 * numbers. Recording types stand in for real transitions and swipe controllers, so that order and
 * progress can be read back. Presets are replaced and the log is cleared between passes to keep
 * one change from colouring the next.
 */
#include "tests/view/transitions/TransitionTest.h"

#include "view/transitions/ScreenTransitionUtils.h"
#include "view/transitions/ScreenshotSwipeTransition.h"
#include "view/transitions/SwipeTransition.h"

#include "view/windows/backdrop/CachedRenderTextures.h"

#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include "engine/assets/DescribedTypeOf.h"

#include <gtest/gtest.h>

namespace quarnis {
ENGINE_REGISTER_TYPE(test::RecordingTransition, "Tests.RecordingTransition", "Tests", AScreenTransition);
}

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Adds nothing to the base; it gives these tests a suite name of their own.
class TransitionChangeTest : public TransitionTest {};

TEST_F(TransitionChangeTest, FadesAnimateOverTheActivatedScreenAndSwipesBeforeTheOldOneGoes) {
    Screen("A");
    Screen("B");
    Start();
    ASSERT_TRUE(Change("A"));
    // Selects which log entries are compared, nothing more: the filtered entries keep the order in
    // which they were logged, not the order of this list.
    const std::initializer_list<std::string> marks = {"A:Closing",      "T:OldClosing",
                                                      "T:Overlay",      "B:Init",
                                                      "B:Active(true)", "Signal:StartChanging:B<-A",
                                                      "T:NewLoaded",    "T:Animate",
                                                      "T:Animated",     "Signal:OldHidden:A",
                                                      "B:Opened",       "T:Cleanup"};
    struct Case {
        bool disposeFirst;
        Entries order;
    };
    // The two rows differ in one entry: the signal that the old screen is hidden comes before the
    // animation when the old screen is disposed of first, and after it otherwise. A fade can let
    // go early because its overlay hides the swap, but a swipe still shows the old screen while it
    // moves.
    const Case cases[] = {
        {true,
         {"A:Closing", "T:OldClosing", "T:Overlay", "B:Init", "B:Active(true)", "Signal:StartChanging:B<-A",
          "T:NewLoaded", "Signal:OldHidden:A", "T:Animate", "T:Animated", "B:Opened", "T:Cleanup"}},
        {false,
         {"A:Closing", "T:OldClosing", "T:Overlay", "B:Init", "B:Active(true)", "Signal:StartChanging:B<-A",
          "T:NewLoaded", "T:Animate", "T:Animated", "Signal:OldHidden:A", "B:Opened", "T:Cleanup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disposeFirst ? "fade" : "swipe");
        auto transition = engine::Asset::CreateInstance<RecordingTransition>();
        transition->DisposeFirst = c.disposeFirst;
        transitions->TransitionPresets = {{"A", "B", false, 0, transition}};
        // Clears away the entries of the change to A, which uses the same names.
        screenLog.clear();
        ASSERT_TRUE(Change("B"));
        EXPECT_EQ(Filtered(marks), c.order);
        ASSERT_TRUE(Change("A"));
    }
}

// The wait is measured between two log entries: with 0 both fall in the same frame, with 3 the
// signal comes three frames after B became active.
TEST_F(TransitionChangeTest, TheChangingSignalWaitsThePresetsFramesAfterTheNewScreenIsInitialised) {
    Screen("A");
    Screen("B");
    Start();
    auto transition = engine::Asset::CreateInstance<RecordingTransition>();
    for (const int frames : {0, 3}) {
        SCOPED_TRACE(frames);
        // Both directions are listed because the second pass starts on B and has to go back to A
        // first.
        transitions->TransitionPresets = {{"A", "B", false, frames, transition}, {"B", "A", false, frames, transition}};
        ASSERT_TRUE(Change("A"));
        screenLog.clear();
        ASSERT_TRUE(Change("B"));
        EXPECT_EQ(screenLog.FrameOf("Signal:StartChanging:B<-A") - screenLog.FrameOf("B:Active(true)"), frames);
    }
}

TEST_F(TransitionChangeTest, AReloadWaitsForTheUnloadOnlyWhenThePresetSaysSo) {
    Screen("R");
    Start();
    auto transition = engine::Asset::CreateInstance<RecordingTransition>();
    ASSERT_TRUE(Change("R"));
    // Index 0 holds the frames of the reload that waits for the unload, index 1 those of the one
    // that doesn't.
    long long frames[2] = {};
    for (const bool waitForUnload : {true, false}) {
        transitions->TransitionPresets = {{"R", "R", waitForUnload, 0, transition}};
        screenLog.clear();
        ASSERT_TRUE(Change("R"));
        // Unloading first, then loading, takes longer than doing both at once.
        frames[waitForUnload ? 0 : 1] = screenLog.FrameOf("R:Init") - screenLog.FrameOf("T:Overlay");
    }
    // Only the order of the two durations is checked, as the exact numbers depend on how many
    // frames loading and unloading take.
    EXPECT_GT(frames[0], frames[1]);
}

// There is no old screen on the first change, so the swipe lacks a leaving controller and must not
// animate the arriving one alone. The change still has to complete.
TEST_F(TransitionChangeTest, TheFirstChangeTakesTheDefaultSwipeWhichFindsNoOldControllerAndSwapsAtOnce) {
    SwipeScreen("A");
    Start();
    transitions->UseDefaultTransition = true;
    transitions->DefaultTransition =
        TransitionPreset("", "", false, 0, engine::Asset::CreateInstance<SwipeTransition>());
    ASSERT_TRUE(Change("A"));
    EXPECT_EQ(Swiper("A")->steps, 0);
    EXPECT_EQ(screenLog.Count("A:Prepare:Arriving"), 0u);
    EXPECT_EQ(screenLog.Count("A:CleanUp"), 1u); // found, so cleaned; a controller restores only what it prepared
    EXPECT_EQ(screens->CurrentScreenID(), "A");
}

// One asset serves both changes. If a run wrote its progress back to it, the second change would
// begin at the end and its first step would not be 0.2.
TEST_F(TransitionChangeTest, EachSwipeStartsFromTheAssetsProgressAndEndsExactlyAtOne) {
    SwipeScreen("A");
    SwipeScreen("B");
    Start();
    ASSERT_TRUE(Change("A"));
    auto swipe = engine::Asset::CreateInstance<SwipeTransition>();
    // Linear easing makes the recorded values equal to the raw progress: 0.02 s of 0.1 s gives 0.2
    // for the first step.
    swipe->Ease = platform::tween::Ease::Linear;
    swipe->Duration = 0.1f; // five frames of 0.02 s
    Preset("A", "B", swipe);
    Preset("B", "A", swipe);
    for (const char* next : {"B", "A"}) {
        SCOPED_TRACE(next);
        screenLog.clear();
        ASSERT_TRUE(Change(next));
        RecordingSwipeController* arriving = Swiper(next);
        EXPECT_NEAR(arriving->first, 0.2f, 1e-5f);
        // Compared exactly, since the last step must be held at 1 even when the summed frame times
        // run past the duration.
        EXPECT_EQ(arriving->last, 1.0f);
        EXPECT_LE(arriving->steps, 6); // five steps of 0.2, give or take the rounding of the frame time
        const std::string other = std::string(next) == "B" ? "A" : "B";
        const std::string self = next;
        const Entries order{other + ":Prepare:Leaving", self + ":Prepare:Arriving", other + ":CleanUp",
                            self + ":CleanUp"};
        // The same four entries serve as filter and as expectation, so a repeated entry fails the
        // test just as a wrong order does.
        EXPECT_EQ(Filtered({order[0], order[1], order[2], order[3]}), order);
    }
    // The asset still stands at its starting progress after two full runs.
    EXPECT_EQ(swipe->Progress(), 0.0f);
}

// The counterpart of the first-change test: here an old screen exists but has no swipe controller.
// The arriving controller is neither prepared nor stepped, so B simply appears in place.
TEST_F(TransitionChangeTest, ASwipeWithOnlyOneControllerDoesNotMove) {
    Screen("A");
    SwipeScreen("B");
    Start();
    ASSERT_TRUE(Change("A"));
    Preset("A", "B", engine::Asset::CreateInstance<SwipeTransition>());
    ASSERT_TRUE(Change("B"));
    EXPECT_EQ(Swiper("B")->steps, 0);
    EXPECT_EQ(screenLog.Count("B:Prepare:Arriving"), 0u);
    EXPECT_EQ(screens->CurrentScreenID(), "B");
}

// A has no swipe controller here, yet B does slide: the screenshot plays the leaving part, and B's
// own controller the arriving one.
TEST_F(TransitionChangeTest, AScreenshotSwipeSlidesTheOldScreensPictureAwayAndHandsItBackAtTheCleanUp) {
    Screen("A");
    SwipeScreen("B");
    Start();
    ASSERT_TRUE(Change("A"));
    auto swipe = engine::Asset::CreateInstance<ScreenshotSwipeTransition>();
    swipe->Ease = platform::tween::Ease::Linear;
    swipe->Direction = SwipeDirection::Right;
    Preset("A", "B", swipe);

    // Starts the change without stepping, so that the screenshot can be checked before the first
    // frame.
    ASSERT_TRUE(screens->ChangeScreen("B"));
    engine::RawImage* raw = ScreenTransitionUtils::GetOrCreateRawImage();
    auto* rect = static_cast<engine::RectTransform*>(raw->GetTransform());
    EXPECT_TRUE(raw->Enabled());
    EXPECT_NE(raw->GetTexture(), nullptr);
    float lastX = 0.0f;
    while (screens->IsChanging()) {
        // Read before each step because the clean-up resets the anchors. After the loop the
        // position would be 0 again, and the last place the picture reached would be lost.
        lastX = rect->AnchorMin().x;
        driver.Step();
    }
    EXPECT_EQ(lastX, 1.0f); // the picture has left to the right
    EXPECT_EQ(Swiper("B")->last, 1.0f);
    EXPECT_EQ(screenLog.Count("B:Prepare:Arriving"), 1u);
    EXPECT_FALSE(raw->Enabled());
    EXPECT_EQ(raw->GetTexture(), nullptr);
    EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_TRUE(CachedRenderTextures::ActiveRenderTextures().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
