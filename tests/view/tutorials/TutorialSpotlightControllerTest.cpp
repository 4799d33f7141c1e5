/*
 * Drives a tutorial spotlight frame by frame and reads back the shader properties it writes into a
 * material, together with the position and size of its hole. The fixture builds the spotlight
 * under an overlay canvas and places targets in a separate window canvas, so focusing also has to
 * convert between the two. The tests cover hole geometry, the fade and glide curves, blanking
 * during a backdrop capture, and the remotely configured shadow alpha. Material, hole and window
 * canvas are fixture state, which is why the tests can still read the material after the spotlight
 * is destroyed.
 */
#include "view/tutorials/TutorialSpotlightController.h"

#include "view/windows/backdrop/CachedRenderTextures.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

#include "engine/render/Material.h"
#include "tests/view/tutorials/TutorialUiTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Rect;
using engine::Vector2;

class TutorialSpotlightControllerTest : public TutorialUiTest {
protected:
    // A spotlight under an overlay canvas of the given scale, its hole centred in its parent.
    TutorialSpotlightController* MakeSpotlight(float scaleFactor = 1.0f) {
        engine::Canvas* canvas = NewCanvas("Overlay", 10);
        canvas->SetScaleFactor(scaleFactor);
        engine::SceneObject* object = NewUiObject("Spotlight", canvas->GetSceneObject());
        // Inactive while the component is added, so that the material and the hole are in place
        // before the spotlight first becomes active.
        object->SetActive(false);
        hole = RectOf(NewUiObject("Hole", object));
        // With both anchors on the parent's centre, the anchored position is an offset from that
        // centre and the size delta is the hole's full size. The expected values below rely on
        // this.
        hole->SetAnchorMin({0.5f, 0.5f});
        hole->SetAnchorMax({0.5f, 0.5f});
        auto* spotlight = object->AddComponent<TutorialSpotlightController>();
        spotlight->HoleMaterial = material;
        spotlight->HoleTransform = hole;
        object->SetActive(true);
        return spotlight;
    }
    float Read(const char* property) const { return material->GetFloat(property); }
    void StepSeconds(float seconds) {
        // One driver step counts as 0.02 s. Adding 0.5 rounds to the nearest count before the cast
        // truncates: 0.14 / 0.02 may come out just under 7 in floating point and would otherwise
        // lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) driver.Step();
    }
    // A target in a window canvas of its own, placed in its pixels.
    engine::Image* Target(const Rect& pixels) {
        // Created on first use and then shared, so all targets of a test lie in the same pixel
        // space.
        if (windowCanvas == nullptr) windowCanvas = NewCanvas("Window");
        return NewImage("Target", windowCanvas->GetSceneObject(), pixels);
    }

    std::shared_ptr<engine::Material> material = engine::Material::Create(nullptr);
    engine::RectTransform* hole = nullptr;
    engine::Canvas* windowCanvas = nullptr;
};

// A hole of 200 by 100 has half sides 100 and 50, so its half diagonal is sqrt(100² + 50²) =
// 111.803, the radius of the circle round it. With a cap of 20 the radius is 20 and the
// elongations are what remains of the half sides: 100 - 20 = 80 and 50 - 20 = 30. At canvas scale
// 2 the half sides become 200 and 100, while the cap stays at 20 pixels, giving 180 and 80.
TEST_F(TutorialSpotlightControllerTest, TheHoleIsWrittenInCanvasPixelsAsACircleOrARoundedRectangle) {
    struct Case {
        float scale;
        float maxCornerRadius;
        float radius, elongationX, elongationY, centreX, centreY;
    };
    const Case cases[] = {
        {1.0f, -1.0f, 111.803f, 0.0f, 0.0f, 10.0f, 20.0f},  // round: the half diagonal
        {1.0f, 20.0f, 20.0f, 80.0f, 30.0f, 10.0f, 20.0f},   // capped corners, straight edges between
        {1.0f, 0.5f, 111.803f, 0.0f, 0.0f, 10.0f, 20.0f},   // a cap below 1 still means round
        {1.0f, 500.0f, 111.803f, 0.0f, 0.0f, 10.0f, 20.0f}, // a cap above the half diagonal changes nothing
        {2.0f, -1.0f, 223.607f, 0.0f, 0.0f, 20.0f, 40.0f},  // every length scaled by the canvas
        {2.0f, 20.0f, 20.0f, 180.0f, 80.0f, 20.0f, 40.0f},
    };
    for (const Case& c : cases) {
        // The reset ends the previous case's world, so the scene and the material are made anew,
        // and MakeSpotlight replaces the hole pointer before it is used again.
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        material = engine::Material::Create(nullptr);
        TutorialSpotlightController* spotlight = MakeSpotlight(c.scale);
        spotlight->SetMaxCornerRadius(c.maxCornerRadius);
        hole->SetSizeDelta({200.0f, 100.0f});
        hole->SetAnchoredPosition({10.0f, 20.0f});
        // The hole was changed after activation; the frame lets the spotlight write the new
        // geometry before the material is read.
        driver.Step();
        const std::string label = std::to_string(c.scale) + " / " + std::to_string(c.maxCornerRadius);
        EXPECT_NEAR(Read("_Radius"), c.radius, 1e-3f) << label;
        EXPECT_NEAR(Read("_ElongationX"), c.elongationX, 1e-3f) << label;
        EXPECT_NEAR(Read("_ElongationY"), c.elongationY, 1e-3f) << label;
        EXPECT_NEAR(Read("_CenterX"), c.centreX, 1e-4f) << label;
        EXPECT_NEAR(Read("_CenterY"), c.centreY, 1e-4f) << label;
        EXPECT_EQ(Read("_Thickness"), 2.0f) << label;
    }
}

TEST_F(TutorialSpotlightControllerTest, TheShadowIsTransparentOnlyWhileTheBackdropIsCaptured) {
    TutorialSpotlightController* spotlight = MakeSpotlight();
    spotlight->FocusAt({Target({100, 100, 50, 50})});
    // Longer than the 1.5 s fade-in, so the focus rests at exactly 1 and a later change can come
    // from the capture signals alone.
    StepSeconds(1.6f);
    ASSERT_EQ(Read("_Focus"), 1.0f);

    CachedRenderTextures::SignalWillRenderBlurredBackground().Dispatch();
    EXPECT_EQ(Read("_Focus"), 0.0f) << "written at once, before the capture draws";
    driver.Step();
    EXPECT_EQ(Read("_Focus"), 0.0f) << "still capturing";
    CachedRenderTextures::SignalBlurredBackgroundRenderingFinished().Dispatch();
    EXPECT_EQ(Read("_Focus"), 0.0f) << "restored by the next frame, not by the signal";
    driver.Step();
    EXPECT_EQ(Read("_Focus"), 1.0f);

    // The material outlives the spotlight because the fixture shares ownership of it. A handler
    // still connected would write 0 here, as it did above.
    engine::Object::Destroy(spotlight->GetSceneObject());
    driver.Step();
    CachedRenderTextures::SignalWillRenderBlurredBackground().Dispatch();
    EXPECT_EQ(Read("_Focus"), 1.0f) << "a destroyed spotlight no longer listens";
}

// Covers both orders of events: the configuration is finished either before the spotlight exists
// or after it is already active. With no remote entry the alpha stays at 0.5 in both orders. The
// value must reach both the colour the spotlight reports and the material's _Color.
TEST_F(TutorialSpotlightControllerTest, TheRemoteShadowAlphaSetsTheShadowColourWhenItHasAValue) {
    struct Case {
        std::optional<std::string> remote;
        bool answeredLater;
        float alpha;
    };
    const Case cases[] = {
        {"0.8", false, 0.8f}, {"0.25", true, 0.25f}, {std::nullopt, false, 0.5f}, {std::nullopt, true, 0.5f}};
    for (const Case& c : cases) {
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        material = engine::Material::Create(nullptr);
        auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
        // Without a value the table is still registered but has no such key, which tests a missing
        // entry and not a missing table.
        if (c.remote) table->DefaultValues.push_back(RemoteKeyValuePair{"tutorial_shadow_alpha", *c.remote});
        // The test's only entry: no registry asset is needed.
        GlobalData::UseEmptyRegistry();
        GlobalData::RegisterData(table);
        if (!c.answeredLater) RemoteConfigFetcher::FinishWithoutFetch();
        TutorialSpotlightController* spotlight = MakeSpotlight();
        if (c.answeredLater) RemoteConfigFetcher::FinishWithoutFetch();
        EXPECT_FLOAT_EQ(spotlight->ShadowColor().a, c.alpha) << c.remote.value_or("none") << c.answeredLater;
        EXPECT_FLOAT_EQ(material->GetColor("_Color").a, c.alpha) << c.remote.value_or("none") << c.answeredLater;
        EXPECT_EQ(material->GetColor("_Color").r, 0.0f);
    }
}

TEST_F(TutorialSpotlightControllerTest, AnAnswerArrivingAfterTheSpotlightIsGoneIsDropped) {
    auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    table->DefaultValues.push_back(RemoteKeyValuePair{"tutorial_shadow_alpha", "0.9"});
    GlobalData::UseEmptyRegistry();
    GlobalData::RegisterData(table);
    // The step completes the destruction before the answer arrives. The material must then keep
    // the alpha of 0.5 it already had and not take the 0.9 from the table.
    engine::Object::Destroy(MakeSpotlight()->GetSceneObject());
    driver.Step();
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_FLOAT_EQ(material->GetColor("_Color").a, 0.5f);
}

// A hidden spotlight has no earlier place to glide from, so the hole jumps to the target and only
// the focus is animated. The target spans 100 to 160 and 200 to 240, which puts its centre at
// (130, 220); subtracting the screen centre turns this into an anchored position.
TEST_F(TutorialSpotlightControllerTest, FocusWhileHiddenPlacesTheHoleAtOnceAndFadesInWithCubicEaseOut) {
    TutorialSpotlightController* spotlight = MakeSpotlight();
    spotlight->GetSceneObject()->SetActive(false);
    // Window pixels, both canvases centred on a screen whose centre is the origin of the overlay.
    engine::Image* target = Target({100, 200, 60, 40});
    const Vector2 screenCentre = RectOf(windowCanvas->GetSceneObject())->GetRect().Size() * 0.5f;
    spotlight->FocusAt({target});
    EXPECT_TRUE(spotlight->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hole->AnchoredPosition(), Vector2(130, 220) - screenCentre);
    EXPECT_EQ(hole->SizeDelta(), Vector2(60, 40));
    EXPECT_EQ(spotlight->Focus(), 0.0f);
    // The fade lasts 1.5 s, so 0.6 s is 0.4 of it and the eased value is 1 - 0.216 = 0.784. The
    // next 0.9 s completes it.
    StepSeconds(0.6f); // 0.4 of the way: 1 - 0.6^3
    EXPECT_NEAR(spotlight->Focus(), 0.784f, 1e-3f);
    StepSeconds(0.9f);
    EXPECT_EQ(spotlight->Focus(), 1.0f);
}

// The target centres are x = 110 and x = 330, a move of 220, while the width grows from 20 to 60.
// After 0.14 of 0.3 s, t is about 0.467 and 4 t³ about 0.407, so the hole has moved roughly 89
// pixels and is about 36 wide. The focus is already 1 and has to stay there.
TEST_F(TutorialSpotlightControllerTest, FocusWhileShownGlidesTheHoleWithCubicInOut) {
    TutorialSpotlightController* spotlight = MakeSpotlight();
    spotlight->FocusAt({Target({100, 100, 20, 20})});
    StepSeconds(1.5f);
    const Vector2 from = hole->AnchoredPosition();
    spotlight->FocusAt({Target({300, 100, 60, 20})});
    EXPECT_EQ(hole->AnchoredPosition(), from) << "not moved at once";
    StepSeconds(0.14f); // 0.14 / 0.3 in: 4 t^3
    const float t = 0.14f / 0.3f;
    EXPECT_NEAR(hole->AnchoredPosition().x, from.x + 220.0f * 4 * t * t * t, 1e-2f);
    EXPECT_NEAR(hole->SizeDelta().x, 20.0f + 40.0f * 4 * t * t * t, 1e-2f);
    StepSeconds(0.16f);
    EXPECT_NEAR(hole->AnchoredPosition().x, from.x + 220.0f, 1e-3f);
    EXPECT_EQ(hole->SizeDelta(), Vector2(60, 20));
    EXPECT_EQ(spotlight->Focus(), 1.0f);
}

// Starts fading out from a partly reached focus of about 0.784, so a jump to 1 before the descent
// would show. After one frame about 0.784 * 0.936 = 0.734 is left. The object stays active until
// the fade has ended, since an earlier deactivation would cut the animation off.
TEST_F(TutorialSpotlightControllerTest, UnfocusDuringAFadeInReversesFromTheCurrentValueAndDeactivates) {
    TutorialSpotlightController* spotlight = MakeSpotlight();
    spotlight->FocusAt({Target({100, 100, 20, 20})});
    StepSeconds(0.6f);
    const float reached = spotlight->Focus();
    spotlight->Unfocus();
    driver.Step(); // 0.02 of 0.05 s in: the ease-in has gone 0.4^3 of the way down
    EXPECT_NEAR(spotlight->Focus(), reached * (1.0f - 0.064f), 1e-3f);
    EXPECT_TRUE(spotlight->GetSceneObject()->ActiveSelf());
    // Brings the total to 0.06 s, past the 0.05 s fade, so the end value is exact and the object
    // has been switched off.
    StepSeconds(0.04f);
    EXPECT_EQ(spotlight->Focus(), 0.0f);
    EXPECT_FALSE(spotlight->GetSceneObject()->ActiveSelf());
}

// No target, a null target, a zero width and a zero height all leave nothing to surround. The hole
// is given a size of 5 by 5 first, so that a write of zero or of the target's size would be
// noticed.
TEST_F(TutorialSpotlightControllerTest, FocusWithoutABoxChangesNothing) {
    TutorialSpotlightController* spotlight = MakeSpotlight();
    hole->SetSizeDelta({5, 5});
    const std::vector<std::vector<engine::Component*>> cases = {
        {}, {nullptr}, {Target({0, 0, 0, 30})}, {Target({0, 0, 30, 0})}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        spotlight->FocusAt(cases[i]);
        StepSeconds(0.1f);
        EXPECT_EQ(hole->SizeDelta(), Vector2(5, 5)) << i;
        EXPECT_EQ(spotlight->Focus(), 0.0f) << i;
    }
}

TEST_F(TutorialSpotlightControllerTest, TheHoleSurroundsEveryTargetAndATargetOffTheLayoutIsABadCast) {
    TutorialSpotlightController* spotlight = MakeSpotlight();
    const Vector2 screenCentre = RectOf(NewCanvas("Probe")->GetSceneObject())->GetRect().Size() * 0.5f;
    // The two boxes span 100 to 160 across and 100 to 340 up, so the hole is 60 by 240 with its
    // centre at (130, 220).
    spotlight->FocusAt({Target({100, 100, 20, 20}), Target({150, 300, 10, 40})});
    EXPECT_EQ(hole->SizeDelta(), Vector2(60, 240));
    EXPECT_EQ(hole->AnchoredPosition(), Vector2(130, 220) - screenCentre);

    // This object is made with plain Create and not as a UI object, so it has no rectangle to
    // measure. Such a target throws, unlike a null one, which is ignored.
    auto* plain = engine::SceneObject::Create("Plain")->AddComponent<engine::test::Recorder>("plain", log);
    EXPECT_THROW(spotlight->FocusAt({plain}), std::bad_cast);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
