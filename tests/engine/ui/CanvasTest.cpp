/*
 * Checks how canvases find their root, place themselves on the screen or in front of a camera,
 * take their scale from a scaler, combine group settings and load from data. The tests build small
 * trees of scene objects with the fixture's helpers, change one thing and read the result back.
 * Layout is read straight after a setter, after Canvas::ForceUpdateCanvases, or after
 * driver.Step(), which runs a frame and carries out deferred destruction. The expected pixel
 * numbers rest on a screen of 1080 x 1920 unless a test calls Screen::SetSize, so another starting
 * size would break them.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using engine::testing::Near;

class CanvasTest : public EngineTest {
protected:
    // The object gets a RectTransform at creation, which the unchecked casts in Fill and in the
    // camera test depend on. Without a parent it stays at the top of the hierarchy, so a canvas
    // added to it has nothing above it and is its own root.
    static SceneObject* NewUiObject(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::CreateWith<RectTransform>(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object;
    }
    static Canvas* NewCanvas(const std::string& name, SceneObject* parent = nullptr) {
        return NewUiObject(name, parent)->AddComponent<Canvas>();
    }
    static Camera* NewCamera(Vector3 position, Vector3 euler = {}) {
        SceneObject* object = SceneObject::Create("camera");
        object->GetTransform()->SetPositionAndRotation(position, Quaternion::Euler(euler));
        return object->AddComponent<Camera>();
    }
    // A child stretched over the whole canvas.
    static RectTransform* Fill(Canvas* canvas) {
        auto* fill = static_cast<RectTransform*>(NewUiObject("fill", canvas->GetSceneObject())->GetTransform());
        // Anchors in opposite corners plus a zero size delta make the child exactly as large as
        // its parent. Its world corners therefore show where the edges of the canvas lie, scale
        // included, and the tests can compare those with screen pixels.
        fill->SetAnchorMin({0, 0});
        fill->SetAnchorMax({1, 1});
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
        return fill;
    }
};

TEST_F(CanvasTest, TheRootIsTheOutermostEnabledCanvasAbove) {
    Canvas* outer = NewCanvas("outer");
    // An object without a canvas sits between outer and middle, so the search has to go on past it
    // instead of stopping at the first parent that has none.
    SceneObject* plain = NewUiObject("plain", outer->GetSceneObject());
    Canvas* middle = NewCanvas("middle", plain);
    Canvas* inner = NewCanvas("inner", middle->GetSceneObject());

    EXPECT_EQ(inner->RootCanvas(), outer);
    EXPECT_EQ(middle->RootCanvas(), outer);
    EXPECT_TRUE(outer->IsRootCanvas());
    EXPECT_FALSE(inner->IsRootCanvas());

    outer->SetEnabled(false);
    // With outer off, middle is the highest canvas still enabled. The search skips a disabled
    // canvas but does not end there.
    EXPECT_EQ(inner->RootCanvas(), middle);
    middle->SetEnabled(false);
    inner->SetEnabled(false);
    // None enabled: a canvas is its own root.
    EXPECT_EQ(inner->RootCanvas(), inner);
}

// The root is kept between calls; each change below must reach it.
TEST_F(CanvasTest, TheRootFollowsChangesOfTheParentChainAndOfTheCanvasesOnIt) {
    Canvas* outer = NewCanvas("outer");
    Canvas* other = NewCanvas("other");
    SceneObject* plain = NewUiObject("plain", outer->GetSceneObject());
    Canvas* inner = NewCanvas("inner", plain);
    // This first read makes the canvas work out its root before anything changes. Without it the
    // later checks could pass on a fresh search and would not show that a kept root is dropped.
    ASSERT_EQ(inner->RootCanvas(), outer);

    plain->GetTransform()->SetParent(other->GetTransform(), false);
    EXPECT_EQ(inner->RootCanvas(), other);

    // A canvas added above, on an object between the two.
    Canvas* added = plain->AddComponent<Canvas>();
    // The new canvas is nearer to inner than other is, so it does not become the root until other
    // is disabled.
    EXPECT_EQ(inner->RootCanvas(), other);
    other->SetEnabled(false);
    EXPECT_EQ(inner->RootCanvas(), added);

    // At this moment other is still disabled and the added canvas is gone, which leaves no enabled
    // canvas above, so inner falls back to itself.
    Object::DestroyImmediate(added);
    EXPECT_EQ(inner->RootCanvas(), inner);
    other->SetEnabled(true);
    EXPECT_EQ(inner->RootCanvas(), other);

    // Destroyed at the end of the frame: the root until then, not after.
    SceneObject* otherObject = other->GetSceneObject();
    // Only the canvas component is destroyed, not its object. The object pointer is taken
    // beforehand because other must not be used once the frame has ended, while the object still
    // carries plain and inner.
    Object::Destroy(other);
    EXPECT_EQ(inner->RootCanvas(), other);
    driver.Step();
    EXPECT_EQ(inner->RootCanvas(), inner);

    // The whole chain moved under another canvas by moving its top.
    Canvas* top = NewCanvas("top");
    // Neither inner nor its direct parent changes here, only an object two levels up, so a canvas
    // that watched just its own parent would miss the move.
    otherObject->GetTransform()->SetParent(top->GetTransform(), false);
    EXPECT_EQ(inner->RootCanvas(), top);
}

// A canvas that never woke hears nothing of its parents; it is found again all the same.
TEST_F(CanvasTest, ACanvasThatNeverWokeFollowsItsParentChain) {
    SceneObject* asleep = NewUiObject("asleep");
    // The object is switched off before the canvas is added, so the canvas never gets to wake.
    // Adding it first would wake it and test the ordinary case instead.
    asleep->SetActive(false);
    Canvas* inner = NewCanvas("inner", asleep);
    ASSERT_EQ(inner->RootCanvas(), inner);
    Canvas* outer = NewCanvas("outer");
    asleep->GetTransform()->SetParent(outer->GetTransform(), false);
    // The root is found although inner itself is still inactive; outer is active and enabled, and
    // that is enough for it to count.
    EXPECT_EQ(inner->RootCanvas(), outer);
    asleep->GetTransform()->SetParent(nullptr, false);
    EXPECT_EQ(inner->RootCanvas(), inner);
}

// More canvases above than are kept: every one still counts.
TEST_F(CanvasTest, ALongChainOfCanvasesHasItsOutermostAsRoot) {
    Canvas* outer = NewCanvas("c0");
    Canvas* last = outer;
    // Each pass nests a new canvas under the last one, giving ten in a single chain from c0 down
    // to c9.
    for (int i = 1; i < 10; ++i) last = NewCanvas("c" + std::to_string(i), last->GetSceneObject());
    EXPECT_EQ(last->RootCanvas(), outer);
    outer->SetEnabled(false);
    // The first child of c0 is c1, the next enabled canvas from the top, so the root moves down by
    // exactly one level.
    EXPECT_EQ(last->RootCanvas(), outer->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Canvas>());
}

TEST_F(CanvasTest, TheWorldCameraReadsEmptyOnceTheCameraIsDestroyed) {
    Camera* camera = NewCamera({0, 0, -10});
    Canvas* canvas = NewCanvas("canvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    EXPECT_EQ(canvas->WorldCamera(), camera);
    EXPECT_EQ(canvas->RenderCamera(), camera);

    Object::Destroy(camera->GetSceneObject());
    EXPECT_EQ(canvas->WorldCamera(), camera); // deferred to the end of the frame
    driver.Step();
    EXPECT_EQ(canvas->WorldCamera(), nullptr);
    EXPECT_EQ(canvas->RenderCamera(), nullptr);
    // With its camera gone, a screen space camera canvas falls back to the whole screen for its
    // pixel rectangle instead of keeping the last view.
    EXPECT_EQ(canvas->PixelRect(), Rect(0, 0, 1080, 1920));
}

TEST_F(CanvasTest, AnOverlayCanvasHasNoRenderCameraEvenWithOneSet) {
    Camera* camera = NewCamera({});
    // The view covers a quarter of the screen, so the two cases give different rectangles: the
    // overlay canvas ignores it and reports 1080 x 1920, while world space mode uses it and
    // reports 540 x 960.
    camera->SetViewportRect({0, 0, 0.5f, 0.5f});
    Canvas* canvas = NewCanvas("canvas");
    canvas->SetWorldCamera(camera);
    EXPECT_EQ(canvas->WorldCamera(), camera);
    EXPECT_EQ(canvas->RenderCamera(), nullptr);
    EXPECT_EQ(canvas->PixelRect(), Rect(0, 0, 1080, 1920));

    canvas->SetRenderMode(RenderMode::WorldSpace);
    EXPECT_EQ(canvas->RenderCamera(), camera);
    EXPECT_EQ(canvas->PixelRect(), Rect(0, 0, 540, 960));
}

TEST_F(CanvasTest, AnOverlayRootCoversTheScreenInPixels) {
    Canvas* canvas = NewCanvas("canvas");
    canvas->SetScaleFactor(2);
    auto* rect = canvas->GetRectTransform();
    // The pivot lies at the screen centre in pixels. The scale factor goes into the local scale
    // and is divided out of the size: 1080 / 2 by 1920 / 2 gives 540 x 960 canvas units, which
    // cover the full screen again once scaled.
    EXPECT_TRUE(Near(rect->Position(), {540, 960, 0}));
    EXPECT_TRUE(Near(rect->LocalScale(), {2, 2, 2}));
    EXPECT_EQ(rect->SizeDelta(), Vector2(540, 960));

    const auto corners = Fill(canvas)->GetWorldCorners();
    EXPECT_TRUE(Near(corners[0], {0, 0, 0}, 1e-3f));
    EXPECT_TRUE(Near(corners[2], {1080, 1920, 0}, 1e-3f));

    // A nested canvas is placed by its parent, not by the screen.
    Canvas* nested = NewCanvas("nested", canvas->GetSceneObject());
    nested->GetRectTransform()->SetAnchoredPosition({10, 20});
    // Setting a factor on a nested canvas must leave its transform alone; writing it there would
    // multiply it with the scale already inherited from the root.
    nested->SetScaleFactor(3);
    EXPECT_EQ(nested->GetRectTransform()->AnchoredPosition(), Vector2(10, 20));
    EXPECT_TRUE(Near(nested->GetRectTransform()->LocalScale(), {1, 1, 1}));

    // Sizes are divided by the factor, so zero is refused, and the earlier value must survive the
    // exception.
    EXPECT_THROW(canvas->SetScaleFactor(0), std::invalid_argument);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
}

TEST_F(CanvasTest, ACameraRootFillsTheCameraViewAtThePlaneDistance) {
    for (bool orthographic : {true, false}) {
        Camera* camera = NewCamera({1, 2, -3}, {10, 20, 0});
        camera->SetOrthographic(orthographic);
        camera->SetViewportRect({0, 0.5f, 1, 0.5f});
        Canvas* canvas = NewCanvas("canvas");
        canvas->SetPlaneDistance(12);
        canvas->SetWorldCamera(camera);
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        // The view starts at half the height, 0.5 * 1920 = 960, and is 960 pixels tall.
        EXPECT_EQ(canvas->PixelRect(), Rect(0, 960, 1080, 960));

        const auto corners = Fill(canvas)->GetWorldCorners();
        // Projecting the corners back through the same camera must give the view's own corners in
        // pixels, with the plane distance of 12 as depth. This holds for both projections,
        // although the world size of the canvas is worked out differently for each.
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(corners[0]), {0, 960, 12}, 1e-2f)) << orthographic;
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(corners[2]), {1080, 1920, 12}, 1e-2f)) << orthographic;

        // A moved camera is followed when the canvases are updated.
        camera->GetTransform()->SetPosition({5, 5, 5});
        // Moving the camera is a change to another object, so the canvas is placed anew by this
        // update before its corners are read.
        Canvas::ForceUpdateCanvases();
        const auto moved = canvas->GetTransform()->GetChild(0);
        const auto movedCorners = static_cast<RectTransform*>(moved)->GetWorldCorners();
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(movedCorners[0]), {0, 960, 12}, 1e-2f)) << orthographic;
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(movedCorners[2]), {1080, 1920, 12}, 1e-2f)) << orthographic;
    }
}

TEST_F(CanvasTest, AWorldSpaceCanvasStaysWhereItIsPut) {
    Canvas* canvas = NewCanvas("canvas");
    canvas->SetRenderMode(RenderMode::WorldSpace);
    auto* rect = canvas->GetRectTransform();
    rect->SetPosition({3, 4, 5});
    rect->SetLocalScale({0.01f, 0.01f, 0.01f});
    // A forced update would overwrite position and scale on a screen space root; in world space
    // mode both must come through unchanged.
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(Near(rect->Position(), {3, 4, 5}));
    EXPECT_TRUE(Near(rect->LocalScale(), {0.01f, 0.01f, 0.01f}));
}

TEST_F(CanvasTest, CanvasGroupsCombineUpToTheOneThatIgnoresItsParents) {
    SceneObject* top = NewUiObject("top");
    SceneObject* middle = NewUiObject("middle", top);
    SceneObject* leaf = NewUiObject("leaf", middle);
    auto* topGroup = top->AddComponent<CanvasGroup>();
    auto* middleGroup = middle->AddComponent<CanvasGroup>();
    topGroup->SetAlpha(0.5f);
    topGroup->SetInteractable(false);
    middleGroup->SetAlpha(0.5f);
    middleGroup->SetBlocksRaycasts(false);

    CanvasGroup::Effect effect = CanvasGroup::EffectOn(leaf);
    // Alphas multiply, 0.5 * 0.5 = 0.25, while one false flag anywhere in the chain is enough:
    // interactable comes from top and blocksRaycasts from middle.
    EXPECT_FLOAT_EQ(effect.alpha, 0.25f);
    EXPECT_FALSE(effect.interactable);
    EXPECT_FALSE(effect.blocksRaycasts);

    middleGroup->SetIgnoreParentGroups(true);
    effect = CanvasGroup::EffectOn(leaf);
    EXPECT_FLOAT_EQ(effect.alpha, 0.5f);
    EXPECT_TRUE(effect.interactable);

    // A disabled group drops out completely, including its request to ignore parents. What remains
    // is the top group alone: alpha 0.5, not interactable, and raycasts blocked again.
    middleGroup->SetEnabled(false);
    effect = CanvasGroup::EffectOn(leaf);
    EXPECT_FLOAT_EQ(effect.alpha, 0.5f);
    EXPECT_FALSE(effect.interactable);
    EXPECT_TRUE(effect.blocksRaycasts);

    topGroup->SetAlpha(2.0f);
    EXPECT_FLOAT_EQ(topGroup->Alpha(), 1.0f);
}

TEST_F(CanvasTest, ARootCanvasIsLaidOutEveryFrameWithoutBeingForced) {
    Canvas* canvas = NewCanvas("canvas");
    canvas->SetScaleFactor(2);
    Screen::SetSize(1920, 1080);
    driver.Step();
    // No update is forced after the resize; the frame itself must lay out the canvas. 1920 / 2 by
    // 1080 / 2 gives 960 x 540.
    EXPECT_EQ(canvas->GetRectTransform()->SizeDelta(), Vector2(960, 540));
    EXPECT_TRUE(Near(canvas->GetRectTransform()->Position(), {960, 540, 0}));
}

// Scaled with the screen, a layout made for 1080 x 1920 keeps its size in canvas units at half and
// double the size, blends width and height logarithmically by the match, and follows a resize; off
// or in constant mode the scaler's own factor counts or the canvas keeps its own.
TEST_F(CanvasTest, AScalerWithTheScreenSizeKeepsTheReferenceLayoutAtEverySize) {
    struct Case {
        const char* name;
        int width, height;
        float match;
        float factor;
    };
    // In the halfway case the width ratio is 2 and the height ratio 1. Their base 2 logarithms are
    // 1 and 0, the middle is 0.5, and 2 to the power 0.5 is 1.414; a plain average would give 1.5.
    const Case cases[] = {
        {"the reference size", 1080, 1920, 0.5f, 1.0f},
        {"half of it", 540, 960, 0.5f, 0.5f},
        {"twice it", 2160, 3840, 0.0f, 2.0f},
        {"wider, matched by width", 2160, 1920, 0.0f, 2.0f},
        {"wider, matched by height", 2160, 1920, 1.0f, 1.0f},
        {"wider, halfway", 2160, 1920, 0.5f, 1.41421356f},
    };
    Canvas* canvas = NewCanvas("canvas");
    auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scaler->matchWidthOrHeight = c.match;
        Screen::SetSize(c.width, c.height);
        // The scaler's public fields are plain data, so a new match value or screen size takes
        // effect when the next frame runs.
        driver.Step();
        EXPECT_NEAR(canvas->ScaleFactor(), c.factor, 1e-5f);
        EXPECT_TRUE(Near(canvas->GetRectTransform()->SizeDelta(),
                         {static_cast<float>(c.width) / c.factor, static_cast<float>(c.height) / c.factor}, 0.05f));
    }

    scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 3.0f;
    driver.Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 3.0f);
    // The scaler is disabled before the factor is set by hand; while enabled it would write its
    // own 3 over the 1.5 during the step.
    scaler->SetEnabled(false);
    canvas->SetScaleFactor(1.5f);
    driver.Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f) << "a disabled scaler still set the factor";
}

TEST_F(CanvasTest, ACameraMovedDuringTheFrameIsFollowedBeforeTheFrameIsDrawn) {
    Camera* camera = NewCamera({0, 0, -10});
    Canvas* canvas = NewCanvas("canvas");
    canvas->SetWorldCamera(camera);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    Recorder* mover = AddRecorder(camera->GetSceneObject(), "mover");
    // The camera moves in LateUpdate, so the canvas has to be placed after that stage to be right
    // in the same frame. The unrotated camera looks along positive z, and the plane distance left
    // at its default puts the canvas 100 further on.
    mover->onLateUpdate = [camera] { camera->GetTransform()->SetPosition({7, 8, 9}); };
    driver.Step(); // Start
    driver.Step();
    EXPECT_TRUE(Near(canvas->GetTransform()->Position(), {7, 8, 9 + 100}, 1e-3f));
}

TEST_F(CanvasTest, CanvasesAndGroupsLoadFromData) {
    Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/engine/assets");
    SceneObject* root = Instantiate(Resources::Load<Template>("ui/Canvases"));
    auto* canvas = root->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->RenderMode(), RenderMode::ScreenSpaceCamera);
    // The camera reference in the data must point to the component on the newly made child, not to
    // some other camera.
    EXPECT_EQ(canvas->WorldCamera(), root->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<Camera>());
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 50);
    EXPECT_EQ(canvas->SortingOrder(), 4);
    auto* group = root->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(group->IgnoreParentGroups());

    // Counted after the first template is in the world, so the last check shows that a failed
    // Instantiate leaves no half-built objects behind.
    const std::size_t before = World::SceneObjectCount();
    try {
        Instantiate(Resources::Load<Template>("ui/BadCanvas"));
        ADD_FAILURE() << "no error";
    } catch (const AssetFormatError& e) {
        EXPECT_EQ(e.Field(), "Canvas.scaleFactor");
        EXPECT_THAT(e.what(), ::testing::HasSubstr("must be positive"));
    }
    EXPECT_EQ(World::SceneObjectCount(), before);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
