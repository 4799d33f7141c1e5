/*
 * Tests the fades and the instant show and hide forms of LoadingOverlay on a single image, and
 * that the hub template supplies such an overlay. Fade-in runs on game time and stops with the
 * time scale, while fade-out runs on real time and finishes even in a paused game. Progress is
 * seen through the alpha of the image, the active state of its object and IsFading. Tests that
 * change the global time scale set it back to 1 before they end.
 */
#include "runs/ui/LoadingOverlay.h"

#include "view/hub/WindowExtensions.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// An overlay whose image sits on a child object, as the hub holds it; frames of 0.02 s.
class LoadingOverlayTest : public engine::test::EngineTest {
protected:
    LoadingOverlayTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        engine::SceneObject* holder = engine::SceneObject::Create("Overlay");
        engine::SceneObject* imageObject = engine::SceneObject::Create("Background");
        imageObject->GetTransform()->SetParent(holder->GetTransform(), false);
        image = imageObject->AddComponent<engine::Image>();
        image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        // Inactive while the component is added, so the overlay wakes with its background already
        // assigned.
        holder->SetActive(false);
        overlay = holder->AddComponent<LoadingOverlay>();
        overlay->background = image;
        holder->SetActive(true);
    }

    // Looks at the image's own object and not at the holder, which the fixture leaves active.
    bool Shown() const { return image->GetSceneObject()->ActiveSelf(); }
    float Alpha() const { return image->GetColor().a; }

    engine::Image* image = nullptr;
    LoadingOverlay* overlay = nullptr;
};

TEST_F(LoadingOverlayTest, TheHubReadsTheRoomLoadingOverlayFromItsDataAndShowsIt) {
    // Points resource loading at the test data, and must happen before the template is loaded.
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/runs");
    const auto hubTemplate = engine::Resources::Load<engine::Template>("LevelLoadingHub");
    ASSERT_NE(hubTemplate, nullptr);
    engine::SceneObject* hubObject = engine::Instantiate(hubTemplate);
    const auto* hub = hubObject->GetComponent<WindowExtensions>();
    ASSERT_NE(hub, nullptr);
    ALevelLoadingOverlay* loaded = hub->LevelLoadingOverlay();
    ASSERT_NE(dynamic_cast<LoadingOverlay*>(loaded), nullptr);
    EXPECT_FALSE(loaded->GetSceneObject()->ActiveSelf());
    loaded->ShowInstantly();
    EXPECT_TRUE(loaded->GetSceneObject()->ActiveSelf());
}

TEST_F(LoadingOverlayTest, ANewOverlayStartsHidden) {
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(overlay->IsFading());
}

TEST_F(LoadingOverlayTest, FadeInReachesFullAlphaInItsGameTime) {
    overlay->FadeIn();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(overlay->IsFading());
    driver.Run(5); // 0.1 s
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    // Twelve frames are 0.24 s in all. The fade was still under way at 0.1 s, so its length lies
    // between the two.
    driver.Run(7);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(overlay->IsFading());
    EXPECT_TRUE(Shown());
}

TEST_F(LoadingOverlayTest, FadeInHoldsWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    overlay->FadeIn();
    // 20 frames are 0.4 s of real time, longer than a whole fade-in needs at normal speed.
    driver.Run(20);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(overlay->IsFading());
    engine::Time::SetTimeScale(1.0f);
}

// FadeOut right after FadeIn: opaque for 0.1 s, then 0.4 s of real time to transparent, then hidden;
// fading the whole time. Started from an opaque overlay at time scale 0 it ends the same way.
TEST_F(LoadingOverlayTest, FadeOutHoldsThenFadesOnRealTimeAndHides) {
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        // Gives both rounds the same opaque start, since the first one ends hidden at alpha 0.
        overlay->ShowInstantly();
        // A fade-in at time scale 0 would never end and would hold the alpha where it is.
        if (timeScale > 0.0f) overlay->FadeIn();
        overlay->FadeOut();
        engine::Time::SetTimeScale(timeScale);
        driver.Run(4); // 0.08 s: still held
        EXPECT_TRUE(overlay->IsFading());
        EXPECT_FLOAT_EQ(Alpha(), 1.0f);
        // 16 frames in all: 0.1 s of hold and then 0.22 s of the 0.4 s fade, so the alpha is
        // strictly between its ends.
        driver.Run(12); // 0.32 s
        EXPECT_TRUE(overlay->IsFading());
        EXPECT_GT(Alpha(), 0.0f);
        EXPECT_LT(Alpha(), 1.0f);
        EXPECT_TRUE(Shown());
        // 28 frames in all, past the 0.5 s that hold and fade take together.
        driver.Run(12); // 0.56 s
        EXPECT_FALSE(overlay->IsFading());
        EXPECT_FLOAT_EQ(Alpha(), 0.0f);
        EXPECT_FALSE(Shown());
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(LoadingOverlayTest, TheInstantFormsKeepTheColourAndChangeOnlyTheAlpha) {
    // An alpha of 0.5 matches none of the expected results, so each form has to write its own
    // value, and the red shows whether the colour survives.
    image->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
    struct Case {
        void (LoadingOverlay::*call)();
        bool shown;
        float alpha;
    };
    // The order matters for the active state: the overlay starts hidden, the first form shows it
    // and the last one hides it again.
    for (const Case& c :
         {Case{&LoadingOverlay::ShowInvisible, true, 0.0f}, Case{&LoadingOverlay::ShowInstantly, true, 1.0f},
          Case{&LoadingOverlay::HideInstantly, false, 0.0f}}) {
        (overlay->*c.call)();
        EXPECT_EQ(Shown(), c.shown);
        const engine::Color color = image->GetColor();
        EXPECT_EQ(color.r, 1.0f);
        EXPECT_EQ(color.g, 0.0f);
        EXPECT_EQ(color.b, 0.0f);
        EXPECT_EQ(color.a, c.alpha);
    }
}

TEST_F(LoadingOverlayTest, AnInstantFormDoesNotStopARunningFade) {
    overlay->FadeIn();
    driver.Run(2);
    // Drops the alpha to 0 in the middle of the fade, but the fade keeps running and writes over
    // it, ending at 1. Calling an instant form is therefore no way to cancel a fade.
    overlay->ShowInvisible();
    EXPECT_TRUE(overlay->IsFading());
    driver.Run(12);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
