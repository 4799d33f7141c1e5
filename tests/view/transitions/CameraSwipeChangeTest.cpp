/*
 * Runs complete screen changes over real cameras and canvases to check what a camera swipe does to
 * both screens while it moves and what it leaves behind. Each screen's scene is built by a
 * callback that stores handles to its parts under the screen's name, and the tests look there
 * while the driver steps frames. A second test checks how a camera view is tied to its screen's
 * controller and when it switches its camera.
 */
#include "tests/view/behaviours/RecordingViews.h"
#include "tests/view/transitions/TransitionTest.h"

#include "view/transitions/CameraSwipeTransitionController.h"
#include "view/transitions/SwipeTransition.h"

#include "view/views/ViewCameraBehaviour.h"

#include "view/cameras/CameraCutout.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// What one screen's scene holds for a live swipe.
struct SwipeParts {
    // These handles can be tested for emptiness, which matters because a screen's scene may not be
    // built yet, or may be gone, while a test is looking.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GraphicRaycaster> raycaster;
    engine::Ref<Recording<ViewCameraBehaviour>> cameraView;
};

class CameraSwipeChangeTest : public TransitionTest {
protected:
    // A screen with a camera (cut-out, camera view), a root canvas drawn by it with a raycaster, and the
    // swipe controller on the controller's object.
    void LiveScreen(const std::string& name) {
        // The name is captured by value because the callback builds the scene later, when the
        // caller's string may no longer exist.
        Screen(name, [this, name](engine::Scene scene) {
            // A reference into a std::map stays valid when other screens add their entries.
            // Building the scene again overwrites the handles of the earlier one.
            SwipeParts& p = parts[name];
            engine::SceneObject* cameraObject = engine::SceneObject::Create("Camera");
            p.camera = cameraObject->AddComponent<engine::Camera>();
            p.camera->SetOrthographic(true);
            auto* cutout = cameraObject->AddComponent<CameraCutout>();
            p.cameraView = cameraObject->AddComponent<Recording<ViewCameraBehaviour>>(name, log);
            engine::SceneObject* canvasObject = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
            p.canvas = canvasObject->AddComponent<engine::Canvas>();
            p.canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            p.canvas->SetWorldCamera(p.camera.Get());
            p.raycaster = canvasObject->AddComponent<engine::GraphicRaycaster>();
            auto* swipe = ControllerObject(scene)->AddComponent<CameraSwipeTransitionController>();
            // The controller is wired by hand: the cut-out moves the camera's picture, and the
            // canvas is what it switches to world space.
            swipe->_cameraCutout = cutout;
            swipe->RootCanvas = p.canvas.Get();
        });
    }
    // Keyed by screen name. Looking up a screen that hasn't been built adds an entry with empty
    // handles, which the swipe test relies on in its first frames.
    std::map<std::string, SwipeParts> parts;
};

TEST_F(CameraSwipeChangeTest, BothScreensSwipeInWorldSpaceWithoutInputAndAreRestoredAfterwards) {
    LiveScreen("A");
    LiveScreen("B");
    Start();
    ASSERT_TRUE(Change("A"));
    auto swipe = engine::Asset::CreateInstance<SwipeTransition>();
    swipe->Duration = 0.1f;
    Preset("A", "B", swipe);

    // This only starts the change; the frames are stepped below so that the middle of the swipe
    // can be seen.
    ASSERT_TRUE(screens->ChangeScreen("B"));
    bool sawSwipe = false;
    // The cap of 100 frames turns a change that never ends into a failed expectation instead of a
    // hang.
    for (int frame = 0; frame < 100 && screens->IsChanging(); ++frame) {
        driver.Step();
        const SwipeParts& a = parts["A"];
        const SwipeParts& b = parts["B"];
        // Skips frames before B's camera exists, after A's is gone, and those where B has no width
        // or the full width, since the side-by-side rule holds only in between.
        if (!a.camera || !b.camera || b.camera->ViewportRect().width >= 1.0f || b.camera->ViewportRect().width <= 0.0f)
            continue;
        sawSwipe = true;
        // Mid-swipe: the two viewports share the screen side by side, B coming in from the right.
        EXPECT_NEAR(a.camera->ViewportRect().width + b.camera->ViewportRect().width, 1.0f, 1e-5f);
        // When B is 0.25 wide, A is 0.75 wide and B starts at x = 0.75, with neither gap nor
        // overlap.
        EXPECT_NEAR(b.camera->ViewportRect().x, a.camera->ViewportRect().width, 1e-5f);
        for (const SwipeParts* p : {&a, &b}) {
            EXPECT_EQ(p->canvas->RenderMode(), engine::RenderMode::WorldSpace);
            EXPECT_FALSE(p->raycaster->Enabled());
        }
    }
    // Without this, a change that skipped every frame above would pass with nothing checked.
    EXPECT_TRUE(sawSwipe);
    EXPECT_FALSE(screens->IsChanging());
    const SwipeParts& b = parts["B"];
    EXPECT_EQ(b.canvas->RenderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_TRUE(b.raycaster->Enabled());
    EXPECT_EQ(b.camera->ViewportRect().width, 1.0f);
    EXPECT_EQ(b.camera->ViewportRect().x, 0.0f);
}

// Looks at the order inside a single hide: the view's own hide runs while the camera is still on,
// and the camera goes off after it.
TEST_F(CameraSwipeChangeTest, TheCameraViewLinksToItsOwnScreenAndSwitchesTheCameraAfterItsOwnShow) {
    LiveScreen("A");
    LiveScreen("B");
    Start();
    ASSERT_TRUE(Change("A"));
    Recording<ViewCameraBehaviour>* view = parts["A"].cameraView.Get();
    ASSERT_NE(view, nullptr);
    // The camera is switched after the view's own show and hide.
    bool enabledAtHide = false;
    // The callback notes the camera's state at the moment of hiding; afterwards it is off either
    // way and the order could no longer be told.
    view->onHide = [&] { enabledAtHide = parts["A"].camera->Enabled(); };
    EXPECT_TRUE(Controller("A")->IsViewBehaviorLinked(view));
    EXPECT_EQ(view->GetShowState(), ShowState::Shown);
    EXPECT_TRUE(parts["A"].camera->Enabled());

    // Hides through the controller directly, without a change of screen, so the scene and its
    // camera stay there to be inspected.
    Controller("A")->OnHideView(Controller("A"));
    EXPECT_FALSE(parts["A"].camera->Enabled());
    EXPECT_TRUE(enabledAtHide);
    EXPECT_EQ(view->GetShowState(), ShowState::Hidden);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
