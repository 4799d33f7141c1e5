/*
 * Checks the conversion of a world position seen by one camera into a position on a UI canvas that
 * appears at the same screen point. Expected values come from the cameras themselves: the world
 * point is projected by the game camera, and the result is projected back by the UI camera and
 * compared. The depth is taken from the local z of the canvas transform. Without a usable canvas
 * camera the result is the screen point itself, and a missing camera or canvas is an exception.
 */
#include "core/services/AGame.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/engine/ui/CameraCanvasObjects.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Camera;
using engine::Canvas;
using engine::RenderMode;
using engine::Vector3;
using engine::testing::Near;

using engine::test::NewCamera;
using engine::test::NewCanvas;

class TransformPositionToUISpaceTest : public engine::test::EngineTest {};

TEST_F(TransformPositionToUISpaceTest, AWorldPointLandsWhereTheUiCameraShowsItsScreenPoint) {
    // A perspective game camera, and an orthographic UI camera elsewhere whose canvas sits 10 in front.
    Camera* worldCamera = NewCamera({0, 5, -10}, {20, 0, 0});
    Camera* uiCamera = NewCamera({100, 0, 0});
    // The two cameras differ in projection as well as position, so mixing them up in either
    // direction would give a visibly different point.
    uiCamera->SetOrthographic(true);
    Canvas* canvas = NewCanvas(RenderMode::ScreenSpaceCamera, uiCamera, 10);
    // The depth of 10 expected below rests on the canvas distance having become its local z.
    ASSERT_NEAR(canvas->GetTransform()->LocalPosition().z, 10.0f, 1e-4f);

    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{2, 1, 3}, Vector3{-4, -2, 15}}) {
        const Vector3 screen = worldCamera->WorldToScreenPoint(world);
        const Vector3 ui = AGame::TransformPositionToUISpace(world, worldCamera, canvas);
        // Screen x and y must match the game camera's, while the depth is the canvas's 10 and not
        // the point's distance from the game camera.
        EXPECT_TRUE(Near(uiCamera->WorldToScreenPoint(ui), {screen.x, screen.y, 10}, 1e-2f));
        // On the canvas plane.
        EXPECT_NEAR(canvas->GetTransform()->InverseTransformPoint(ui).z, 0.0f, 1e-3f);
    }
    // The game camera's centre of view is the UI camera's centre of view.
    const Vector3 ahead = worldCamera->GetTransform()->Position() + worldCamera->GetTransform()->Forward() * 8.0f;
    // A point straight ahead projects to the screen centre. The UI camera at (100, 0, 0) looks
    // along z, so its centre at depth 10 is (100, 0, 10); the 8 units ahead do not show in the
    // result.
    EXPECT_TRUE(Near(AGame::TransformPositionToUISpace(ahead, worldCamera, canvas), {100, 0, 10}, 1e-3f));
}

TEST_F(TransformPositionToUISpaceTest, TheDepthIsTheLocalZOfTheCanvasTransform) {
    Camera* worldCamera = NewCamera({});
    Camera* uiCamera = NewCamera({0, 0, -20});
    Canvas* canvas = NewCanvas(RenderMode::WorldSpace, uiCamera);
    canvas->GetTransform()->SetLocalPosition({0, 0, 7});

    const Vector3 ui = AGame::TransformPositionToUISpace({1, 1, 5}, worldCamera, canvas);
    // Taken as a depth from the UI camera, not as a world z.
    EXPECT_NEAR(uiCamera->WorldToScreenPoint(ui).z, 7.0f, 1e-3f);
    // The camera stands at z -20 and the depth is 7, so the world z is -20 + 7 = -13.
    EXPECT_NEAR(ui.z, -13.0f, 1e-3f);
}

TEST_F(TransformPositionToUISpaceTest, ACanvasDrawnWithoutACameraGetsTheScreenPoint) {
    Camera* worldCamera = NewCamera({0, 0, -10});
    // Stands far from the game camera, so the overlay case would fail if this camera were used in
    // spite of the mode.
    Camera* stale = NewCamera({50, 50, 50});
    const Vector3 world{1, 2, 0};
    const Vector3 screen = worldCamera->WorldToScreenPoint(world);

    struct Case {
        const char* name;
        RenderMode mode;
        Camera* camera;
    };
    const Case cases[] = {
        {"overlay", RenderMode::ScreenSpaceOverlay, nullptr},
        {"overlay with a camera set", RenderMode::ScreenSpaceOverlay, stale},
        {"camera mode without a camera", RenderMode::ScreenSpaceCamera, nullptr},
        {"world space without a camera", RenderMode::WorldSpace, nullptr},
    };
    for (const Case& c : cases) {
        Canvas* canvas = NewCanvas(c.mode, c.camera);
        // Only z changes. The point at z 0 is 10 in front of the game camera at z -10, so a result
        // z of 3 can only come from the canvas.
        canvas->GetTransform()->SetLocalPosition(
            {canvas->GetTransform()->LocalPosition().x, canvas->GetTransform()->LocalPosition().y, 3});
        EXPECT_TRUE(Near(AGame::TransformPositionToUISpace(world, worldCamera, canvas), {screen.x, screen.y, 3}, 1e-3f))
            << c.name;
    }
}

TEST_F(TransformPositionToUISpaceTest, AMissingCameraOrCanvasIsAnArgumentError) {
    Camera* camera = NewCamera({});
    Canvas* canvas = NewCanvas(RenderMode::ScreenSpaceOverlay);
    struct Case {
        const Camera* camera;
        const Canvas* canvas;
        std::string message;
    };
    // With both arguments null the message names worldCamera, so the camera is checked before the
    // canvas.
    const Case cases[] = {
        {nullptr, canvas, "Value cannot be null. (Parameter 'worldCamera')"},
        {camera, nullptr, "Value cannot be null. (Parameter 'canvas')"},
        {nullptr, nullptr, "Value cannot be null. (Parameter 'worldCamera')"},
    };
    for (const Case& c : cases) {
        try {
            AGame::TransformPositionToUISpace({}, c.camera, c.canvas);
            // Without this a call that returns normally would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(TransformPositionToUISpaceTest, ACameraDestroyedEarlierInTheFrameCountsAsMissing) {
    Camera* camera = NewCamera({});
    Canvas* canvas = NewCanvas(RenderMode::ScreenSpaceOverlay);
    bool threw = false;
    // The call is made inside an update so that it falls in the same frame as the destruction,
    // while the caller still holds a non-null pointer.
    AddRecorder(engine::SceneObject::Create("caller"), "caller")->onUpdate = [&] {
        engine::Object::DestroyImmediate(camera->GetSceneObject());
        try {
            AGame::TransformPositionToUISpace({}, camera, canvas);
        } catch (const std::invalid_argument&) {
            threw = true;
        }
    };
    driver.Step();
    // Checked outside the callback, so the test also fails if the update never ran.
    EXPECT_TRUE(threw);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
