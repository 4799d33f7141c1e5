/*
 * Checks the swipe controllers on their own, with progress values passed in by hand and no screen
 * change around them. The camera controller moves a live picture by cutting the camera's viewport
 * and the part of the picture it shows; the image controller moves the anchors of a screenshot.
 * Both take a direction and a mode, animate to a given progress, and undo on clean-up what their
 * preparation changed. Progress 0.25 is used for the tables because the two screens then get
 * visibly different shares.
 */
#include "view/transitions/CameraSwipeTransitionController.h"
#include "view/transitions/ImageSwipeTransitionController.h"
#include "view/transitions/ScreenTransitionUtils.h"

#include "view/cameras/CameraCutout.h"
#include "view/windows/backdrop/CachedRenderTextures.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/render/Camera.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Rect;

// Puts x, y, width and height into an array, so that a whole rectangle is compared and printed at
// once.
std::array<float, 4> Parts(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// Builds the smallest set-up the controller works on: a camera with its cut-out and a canvas with
// a raycaster. The canvas starts in camera mode, which is what the clean-up has to bring back.
class CameraSwipeTest : public engine::test::EngineTest {
protected:
    CameraSwipeTest() {
        auto* cameraObject = engine::SceneObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        cutout = cameraObject->AddComponent<CameraCutout>();
        auto* canvasObject = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        raycaster = canvasObject->AddComponent<engine::GraphicRaycaster>();
        controller = engine::SceneObject::Create("Controller")->AddComponent<CameraSwipeTransitionController>();
        controller->_cameraCutout = cutout;
        controller->RootCanvas = canvas;
    }

    engine::Camera* camera = nullptr;
    CameraCutout* cutout = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
    CameraSwipeTransitionController* controller = nullptr;
};

// Runs every pair of direction and mode. The viewport says where on the screen the camera draws,
// the cut which part of its full picture it draws there.
TEST_F(CameraSwipeTest, AQuarterOfTheWayEachDirectionCutsBothRectangles) {
    struct Case {
        SwipeDirection direction;
        SwipeMode mode;
        std::array<float, 4> viewport, cut;
    };
    // Swiping left by a quarter, the leaving camera keeps the left 0.75 of the screen but shows
    // its picture from 0.25 on, so the picture seems to slide left instead of shrinking. The
    // arriving one fills the remaining 0.25 from x = 0.75 with the left edge of its own picture.
    // The shares are exact in binary, so no tolerance is needed.
    const Case cases[] = {
        {SwipeDirection::Left, SwipeMode::Leaving, {0, 0, 0.75f, 1}, {0.25f, 0, 0.75f, 1}},
        {SwipeDirection::Left, SwipeMode::Arriving, {0.75f, 0, 0.25f, 1}, {0, 0, 0.25f, 1}},
        {SwipeDirection::Right, SwipeMode::Leaving, {0.25f, 0, 0.75f, 1}, {0, 0, 0.75f, 1}},
        {SwipeDirection::Right, SwipeMode::Arriving, {0, 0, 0.25f, 1}, {0.75f, 0, 0.25f, 1}},
        {SwipeDirection::Down, SwipeMode::Leaving, {0, 0, 1, 0.75f}, {0, 0.25f, 1, 0.75f}},
        {SwipeDirection::Down, SwipeMode::Arriving, {0, 0.75f, 1, 0.25f}, {0, 0, 1, 0.25f}},
        {SwipeDirection::Up, SwipeMode::Leaving, {0, 0.25f, 1, 0.75f}, {0, 0, 1, 0.75f}},
        {SwipeDirection::Up, SwipeMode::Arriving, {0, 0, 1, 0.25f}, {0, 0.75f, 1, 0.25f}},
    };
    for (const Case& c : cases) {
        // Back to full rectangles, so that a value left by the row before can't satisfy this one.
        cutout->CameraCutoutRect = Rect{0, 0, 1, 1};
        cutout->ViewportCutoutRect = Rect{0, 0, 1, 1};
        controller->SetDirection(c.direction);
        controller->SetMode(c.mode);
        controller->Animate(0.25f);
        EXPECT_EQ(Parts(cutout->ViewportCutoutRect), c.viewport);
        EXPECT_EQ(Parts(cutout->CameraCutoutRect), c.cut);
        // The cut-out must have passed the rectangle on to the camera, not merely stored it.
        EXPECT_EQ(Parts(camera->ViewportRect()), c.viewport); // applied
    }
}

// Follows the required order of calls: prepare, animate, clean up.
TEST_F(CameraSwipeTest, TheCanvasIsInWorldSpaceWithoutInputDuringTheSwipeAndRestoredAfter) {
    camera->SetOrthographicSize(4.0f);
    controller->SetMode(SwipeMode::Leaving);
    controller->PrepareAnimation();
    EXPECT_EQ(canvas->RenderMode(), engine::RenderMode::WorldSpace);
    EXPECT_FALSE(raycaster->Enabled());
    controller->Animate(1.0f); // the leaving camera ends with a cut of no width
    // A cut of zero width is the extreme case for anything computed from it. The orthographic size
    // must come through unchanged at 4 while the viewport does shrink to nothing.
    EXPECT_EQ(camera->OrthographicSize(), 4.0f);
    EXPECT_EQ(camera->ViewportRect().width, 0.0f);

    controller->CleanUpAfterAnimation();
    EXPECT_EQ(canvas->RenderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_EQ(Parts(camera->ViewportRect()), (std::array<float, 4>{0, 0, 1, 1}));
}

// The clean-up restores only what a preparation has changed. The starting state differs in all
// three values from what a restore would leave, so any write by the clean-up would show.
TEST_F(CameraSwipeTest, AControllerNeverPreparedIsLeftAsItIs) {
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    raycaster->SetEnabled(false);
    camera->SetViewportRect(Rect{0, 0, 0.5f, 1});
    controller->CleanUpAfterAnimation();
    EXPECT_EQ(canvas->RenderMode(), engine::RenderMode::WorldSpace);
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_EQ(camera->ViewportRect().width, 0.5f);
}

// The four directions are handled one by one and another value has no rectangle. Setting it is
// accepted; the exception comes when it is first used to animate.
TEST_F(CameraSwipeTest, ADirectionOutsideTheFourIsOutOfRange) {
    controller->SetDirection(static_cast<SwipeDirection>(4));
    EXPECT_THROW(controller->Animate(0.5f), std::out_of_range);
}

class ImageSwipeTest : public engine::test::EngineTest {
protected:
    // The game is put in the scene before the test body, which works with the overlay image and
    // the render textures shared across it.
    ImageSwipeTest() { engine::SceneObject::Create("Game")->AddComponent<DefaultGame>(); }
};

// Keeps one controller prepared through all rows, as each Animate sets the anchors outright from
// progress, direction and mode and doesn't build on the row before.
TEST_F(ImageSwipeTest, TheScreenshotsAnchorsMoveByDirectionAndMode) {
    struct Case {
        SwipeDirection direction;
        SwipeMode mode;
        // Only the lower anchor is listed; the upper one is always (1, 1) further, because the
        // picture moves without changing size.
        engine::Vector2 min;
    };
    // Swiping left at 0.25, a leaving picture has its left edge at -0.25, while an arriving one
    // still has 1 - 0.25 = 0.75 to go. Right mirrors the signs, and down and up do the same on y.
    const Case cases[] = {
        {SwipeDirection::Left, SwipeMode::Leaving, {-0.25f, 0}},
        {SwipeDirection::Left, SwipeMode::Arriving, {0.75f, 0}},
        {SwipeDirection::Right, SwipeMode::Leaving, {0.25f, 0}},
        {SwipeDirection::Right, SwipeMode::Arriving, {-0.75f, 0}},
        {SwipeDirection::Down, SwipeMode::Leaving, {0, -0.25f}},
        {SwipeDirection::Down, SwipeMode::Arriving, {0, 0.75f}},
        {SwipeDirection::Up, SwipeMode::Leaving, {0, 0.25f}},
        {SwipeDirection::Up, SwipeMode::Arriving, {0, -0.75f}},
    };
    // A plain local object, whereas the camera controller above is a component of a scene object.
    ImageSwipeTransitionController controller;
    controller.PrepareAnimation();
    engine::RawImage* image = ScreenTransitionUtils::GetOrCreateRawImage();
    EXPECT_TRUE(image->Enabled());
    EXPECT_NE(image->GetTexture(), nullptr);
    auto* rect = static_cast<engine::RectTransform*>(image->GetTransform());
    for (const Case& c : cases) {
        controller.SetDirection(c.direction);
        controller.SetMode(c.mode);
        controller.Animate(0.25f);
        EXPECT_EQ(rect->AnchorMin(), c.min);
        EXPECT_EQ(rect->AnchorMax(), (c.min + engine::Vector2{1, 1}));
    }
    // A value below the range, where the camera test uses one above it.
    controller.SetDirection(static_cast<SwipeDirection>(-1));
    EXPECT_THROW(controller.Animate(0.5f), std::out_of_range);

    // Runs after the exception on purpose: a failed Animate must not keep the clean-up from
    // resetting the anchors and giving the screenshot's texture back.
    controller.CleanUpAfterAnimation();
    EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{1, 1}));
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_EQ(controller.ScreenshotTexture(), nullptr);
    EXPECT_TRUE(CachedRenderTextures::ActiveRenderTextures().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
