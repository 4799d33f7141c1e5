/*
 * Checks the overlays that cover the screen during a change: a plain colour that fades in and out,
 * and a screenshot of the old screen. The fixture starts on screen A, and tests attach a
 * transition to the change to B, run it and read the overlay images that the transitions share.
 * Timing is tested both through whole changes and by driving the timed loop by hand. Whatever the
 * course of a change, a failed load included, the overlay must end disabled and its texture be
 * given back.
 */
#include "tests/view/transitions/TransitionTest.h"

#include "view/transitions/FadeOutTransition.h"
#include "view/transitions/ScreenTransitionUtils.h"
#include "view/transitions/ScreenshotFadeOut.h"
#include "view/transitions/ScreenshotSwipeTransition.h"

#include "view/windows/backdrop/CachedRenderTextures.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class FadeTransitionsTest : public TransitionTest {
protected:
    // EXPECT is used because GoogleTest's ASSERT macros return from the function and can't be used
    // in a constructor.
    FadeTransitionsTest() {
        Screen("A");
        Screen("B");
        Start();
        EXPECT_TRUE(Change("A"));
    }
    // The overlay's alpha after every frame of a change to B, from ChangeScreen to its end.
    std::vector<float> AlphasOfChangeToB() {
        std::vector<float> alphas;
        EXPECT_TRUE(screens->ChangeScreen("B"));
        engine::Image* image = ScreenTransitionUtils::GetOrCreateImage();
        // Ends at 200 frames at the latest, and the expectation after the loop reports a change
        // still running by then.
        for (int frame = 0; frame < 200 && screens->IsChanging(); ++frame) {
            alphas.push_back(image->GetColor().a);
            driver.Step();
        }
        EXPECT_FALSE(screens->IsChanging());
        return alphas;
    }
    // Returns the asset that the preset refers to, so a test can still adjust it before it starts
    // the change.
    std::shared_ptr<FadeOutTransition> Fade(float hide, float show) {
        auto fade = engine::Asset::CreateInstance<FadeOutTransition>();
        fade->HideDuration = hide;
        fade->ShowDuration = show;
        Preset("A", "B", fade);
        return fade;
    }
};

TEST_F(FadeTransitionsTest, TheOverlayRisesToFullCoverWhateverTheColoursAlphaThenFallsAndIsDisabled) {
    auto fade = Fade(0.1f, 0.1f);
    // The colour's alpha of 0.5 must not limit the cover. If it did, the peak below would be 0.5
    // and the swap of screens would show through.
    fade->Color = engine::Color{1, 0, 0, 0.5f};
    const std::vector<float> alphas = AlphasOfChangeToB();
    // Finds the first entry with the largest value. Sorting is then checked on both sides of it,
    // and since equal neighbours count as sorted, several frames at full cover are fine.
    const auto peak = std::max_element(alphas.begin(), alphas.end());
    EXPECT_EQ(*peak, 1.0f);
    EXPECT_TRUE(std::is_sorted(alphas.begin(), peak));
    EXPECT_TRUE(std::is_sorted(peak, alphas.end(), std::greater<float>()));
    engine::Image* image = ScreenTransitionUtils::GetOrCreateImage();
    EXPECT_EQ(image->GetColor().a, 0.0f);
    EXPECT_EQ(image->GetColor().r, 1.0f);
    EXPECT_FALSE(image->Enabled());
}

// A progress computed as time over duration would divide by zero here, and a negative duration
// would run backwards. Both must act as a fade that finishes at once.
TEST_F(FadeTransitionsTest, ZeroOrNegativeDurationsLandOnTheEndLooksWithoutInfinitiesOrNaN) {
    for (const float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        Fade(duration, duration);
        const std::vector<float> alphas = AlphasOfChangeToB();
        EXPECT_TRUE(std::all_of(alphas.begin(), alphas.end(), [](float a) { return std::isfinite(a); }));
        // Even with no time to fade, some frame must show full cover, because that is what hides
        // the swap.
        EXPECT_NE(std::find(alphas.begin(), alphas.end(), 1.0f), alphas.end());
        EXPECT_EQ(ScreenTransitionUtils::GetOrCreateImage()->GetColor().a, 0.0f);
        // Dropped so that the next pass has only the preset it adds itself.
        transitions->TransitionPresets.clear();
        ASSERT_TRUE(Change("A"));
    }
}

// The fades' and swipes' shared loop, opened up.
class LoopProbe : public FadeOutTransition {
public:
    using AScreenTransition::TimedLoop;
};

// Steps of exactly a quarter land on 1: that step is not the last, the loop ends only once the progress
// has passed 1, and the ease never sees a value past the end.
TEST_F(FadeTransitionsTest, TheTimedLoopEndsOnlyPastOneAndEasesAtMostTheEnd) {
    driver.Step(); // a frame's time to step with
    const float dt = engine::Time::DeltaTime();
    ASSERT_GT(dt, 0.0f);
    struct Case {
        const char* name;
        float duration;
        std::vector<float> applied;
    };
    // With a duration of four frames the progress runs 0.25, 0.5, 0.75, 1, 1.25. The step at 1
    // doesn't end the loop, and the one at 1.25 is eased as 1, hence 1 twice. With no duration the
    // first step is already past the end and applies 1 once. Multiplying by 4 is exact in binary
    // floating point, so the lists can be compared without a tolerance.
    const Case cases[] = {
        {"four steps that land on 1", 4.0f * dt, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}},
        {"no duration", 0.0f, {1.0f}},
    };
    auto probe = engine::Asset::CreateInstance<LoopProbe>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float progress = 0.0f;
        std::vector<float> applied;
        // The loop reports its progress through the reference and its eased values through the
        // callback, so both variables are declared before it and outlive it.
        engine::Routine loop = probe->TimedLoop(progress, c.duration, platform::tween::Ease::Linear,
                                                [&](float e) { applied.push_back(e); });
        // The routine is advanced by hand and no frame passes, so the delta time stays at the
        // value read above. The cap of 20 stops a loop that would not end.
        for (int step = 0; step < 20 && loop.MoveNext(); ++step) {
        }
        EXPECT_EQ(applied, c.applied);
        EXPECT_GT(progress, 1.0f);
    }
}

// The unscaled fade must finish while time stands still; the scaled one must wait and then finish
// once time runs again.
TEST_F(FadeTransitionsTest, OnlyAnUnscaledFadeRunsWhileTheTimeScaleIsZero) {
    for (const bool unscaled : {true, false}) {
        SCOPED_TRACE(unscaled);
        Fade(0.1f, 0.1f)->UseUnscaledDeltaTime = unscaled;
        engine::Time::SetTimeScale(0.0f);
        driver.Step(); // a frame that begins with the scale at 0
        ASSERT_TRUE(screens->ChangeScreen("B"));
        // Far more frames than the two fades of 0.1 s need, so one that still runs afterwards is
        // standing still and not merely slow.
        Step(30);
        EXPECT_EQ(screens->IsChanging(), !unscaled);
        if (!unscaled) {
            EXPECT_EQ(ScreenTransitionUtils::GetOrCreateImage()->GetColor().a, 0.0f);
        }
        // Lets the waiting fade finish, and gives the next pass and the change back to A a running
        // clock.
        engine::Time::SetTimeScale(1.0f);
        StepUntil([&] { return !screens->IsChanging(); });
        EXPECT_EQ(screens->CurrentScreenID(), "B");
        transitions->TransitionPresets.clear();
        ASSERT_TRUE(Change("A"));
    }
}

// Uses each overlay twice with another layer added in between, to show that they are reused, and
// moved to the end of their layer again when used.
TEST_F(FadeTransitionsTest, TheOverlaysAreMadeOnceStretchedOverTheBottomLayerAndDrawnLast) {
    Fade(0.02f, 0.02f);
    Preset("B", "A", engine::Asset::CreateInstance<ScreenshotFadeOut>());
    ASSERT_TRUE(Change("B"));
    ASSERT_TRUE(Change("A"));
    // This new child lands behind the overlays already there, so they would no longer be drawn
    // last unless their next use moves them.
    Layer("Later", windows->BottomUI->GetSceneObject());
    ASSERT_TRUE(Change("B"));
    ASSERT_TRUE(Change("A"));

    engine::RectTransform* layer = windows->BottomUI.Get();
    int images = 0, rawImages = 0;
    for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
        const std::string& name = layer->GetChild(i)->GetSceneObject()->Name();
        // The comparison adds 1 for a match and 0 otherwise.
        images += name == "ScreenTransitionImage";
        rawImages += name == "ScreenTransitionRawImage";
    }
    EXPECT_EQ(images, 1);
    EXPECT_EQ(rawImages, 1);
    // The raw image was used last, so it is the last child; the colour image comes right before it.
    auto* raw = ScreenTransitionUtils::TryFindingRawImage();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->GetTransform()->GetSiblingIndex(), static_cast<int>(layer->ChildCount()) - 1);
    EXPECT_FALSE(raw->Enabled());
    auto* rect = static_cast<engine::RectTransform*>(raw->GetTransform());
    // Anchors at the parent's corners with zero offsets make the image cover its parent exactly,
    // whatever the parent's size.
    EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(rect->OffsetMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->OffsetMax(), (engine::Vector2{0, 0}));
    EXPECT_FALSE(ScreenTransitionUtils::TryFindingImage()->Enabled());
}

// No screen is registered as Missing, so the load fails after the transition has already covered
// the screen. The cover must still go, or A would stay hidden behind it.
TEST_F(FadeTransitionsTest, AChangeThatFailsToLoadTakesDownWhateverCoversTheScreen) {
    const std::shared_ptr<AScreenTransition> cases[] = {
        engine::Asset::CreateInstance<FadeOutTransition>(),
        engine::Asset::CreateInstance<ScreenshotFadeOut>(),
        engine::Asset::CreateInstance<ScreenshotSwipeTransition>(),
    };
    engine::LogCapture capture; // the failed load is reported
    for (const auto& transition : cases) {
        // Assigning the whole list leaves just this pass's transition for the change.
        transitions->TransitionPresets = {{"A", "Missing", false, 0, transition}};
        ASSERT_TRUE(screens->ChangeScreen("Missing"));
        StepUntil([&] { return !screens->IsChanging(); });
        EXPECT_EQ(screens->CurrentScreenID(), "A");
        // The getters that create are used because a given transition need not have made both
        // overlays; one made here must be disabled as well.
        EXPECT_FALSE(ScreenTransitionUtils::GetOrCreateImage()->Enabled());
        engine::RawImage* raw = ScreenTransitionUtils::GetOrCreateRawImage();
        EXPECT_FALSE(raw->Enabled());
        EXPECT_EQ(raw->GetTexture(), nullptr);
        EXPECT_TRUE(CachedRenderTextures::ActiveRenderTextures().empty());
    }
}

// The first half looks right after ChangeScreen with no frame stepped, so the screenshot must
// already be in place before the old screen can vanish. The second half looks once the change has
// ended.
TEST_F(FadeTransitionsTest, AScreenshotCoversTheSwapAndIsHandedBackAfterItsFade) {
    auto shot = engine::Asset::CreateInstance<ScreenshotFadeOut>();
    shot->Color = engine::Color{0, 1, 0, 0.25f};
    Preset("A", "B", shot);
    ASSERT_TRUE(screens->ChangeScreen("B"));
    engine::RawImage* raw = ScreenTransitionUtils::GetOrCreateRawImage();
    EXPECT_TRUE(raw->Enabled());
    // The preset's alpha of 0.25 doesn't apply to the screenshot at the start, which has to be
    // opaque to hide the swap.
    EXPECT_EQ(raw->GetColor().a, 1.0f);
    // The transition that is running is asked for its texture, not the asset made above, since the
    // change works on a copy.
    auto copy = std::dynamic_pointer_cast<ScreenshotFadeOut>(transitions->CurrentTransition());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(raw->GetTexture().get(), copy->ScreenshotTexture().get());
    EXPECT_EQ(CachedRenderTextures::ActiveRenderTextures().size(), 1u);
    StepUntil([&] { return !screens->IsChanging(); });
    EXPECT_FALSE(raw->Enabled());
    EXPECT_EQ(raw->GetTexture(), nullptr);
    EXPECT_TRUE(CachedRenderTextures::ActiveRenderTextures().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
