/*
 * Checks the component that hands the run's camera to the canvas on its own object. It listens for
 * the start of play and then copies the camera the run service holds at that moment; without such
 * a service it clears the canvas camera. The tests change the camera, send the signal and read the
 * canvas.
 */
#include "runs/ui/CameraSetter.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class CameraSetterTest : public engine::test::EngineTest {
protected:
    CameraSetterTest() { engine::SceneObject::Create("Game")->AddComponent<DefaultGame>(); }

    // The setter starts listening as soon as it is added, so the tests that send the signal create
    // their run first.
    engine::Canvas* CanvasWithSetter() {
        engine::SceneObject* object = engine::SceneObject::Create("Canvas");
        auto* canvas = object->AddComponent<engine::Canvas>();
        object->AddComponent<CameraSetter>();
        return canvas;
    }
    static engine::Camera* NewCamera(const char* name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::Camera>();
    }
};

TEST_F(CameraSetterTest, EveryStartOfPlayGivesTheCanvasTheRunCamera) {
    FakeGameLevelManager run;
    engine::Canvas* canvas = CanvasWithSetter();
    run.levelCamera = NewCamera("First");
    // Giving the run a camera is not enough; the canvas stays without one until play starts.
    EXPECT_EQ(canvas->WorldCamera(), nullptr);
    run.startGamePlay.Dispatch();
    EXPECT_EQ(canvas->WorldCamera(), run.levelCamera);
    // A second start must replace the first camera, so the setter has to keep listening after it
    // has acted once.
    run.levelCamera = NewCamera("Second");
    run.startGamePlay.Dispatch();
    EXPECT_EQ(canvas->WorldCamera(), run.levelCamera);
}

TEST_F(CameraSetterTest, ADestroyedSetterNoLongerListens) {
    FakeGameLevelManager run;
    engine::Canvas* canvas = CanvasWithSetter();
    EXPECT_EQ(run.startGamePlay.ListenerCount(), 1u);
    // Removes the setter alone and leaves the canvas alive, so the handler must go with the
    // component and not with the object.
    engine::Object::DestroyImmediate(canvas->GetSceneObject()->GetComponent<CameraSetter>());
    EXPECT_EQ(run.startGamePlay.ListenerCount(), 0u);
}

TEST_F(CameraSetterTest, WithoutARunServiceTheCanvasLosesItsCamera) {
    engine::Canvas* canvas = CanvasWithSetter();
    canvas->SetWorldCamera(NewCamera("Menu"));
    // Called directly, as there is no run to send the signal. The menu camera is replaced by null,
    // not kept.
    canvas->GetSceneObject()->GetComponent<CameraSetter>()->UpdateCamera();
    EXPECT_EQ(canvas->WorldCamera(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
