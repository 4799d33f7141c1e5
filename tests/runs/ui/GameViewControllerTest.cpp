/*
 * Exercises GameViewController against a fake level manager, a real RunDataManager and a bare
 * orthographic camera. The fixture builds one view, and each test then drives it by hand through a
 * level event, OnScreenReady, SetFocus or OnScreenClosing. The effects are read from the objects
 * the view was given: camera size, close button, joystick, followed camera and room root. The room
 * number in the run data picks between the opening zoom and a fixed size, so tests set it before
 * the screen becomes ready.
 */
#include "runs/ui/GameViewController.h"

#include "runs/levels/LevelSelector.h"
#include "runs/rundata/RunDataManager.h"

#include "combat/units/Joystick.h"
#include "combat/units/SimpleCameraController.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <optional>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class GameViewControllerTest : public SaveDataTest {
protected:
    GameViewControllerTest() {
        LoadAll();
        // The fake level manager has to exist before the view is created below, because the view
        // registers itself and its load listener there.
        level.emplace();
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        RegisterService<RunDataManager>(runData);
        camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        button = engine::SceneObject::Create("Close")->AddComponent<engine::Button>();
        // Stays open until the constructor returns, so the camera and close button are assigned
        // before the batch closes.
        engine::ConstructionBatch batch;
        view = engine::SceneObject::Create("DungeonScreen")->AddComponent<GameViewController>();
        view->screenCamera = camera;
        view->closeButton = button;
    }

    // A joystick with its handle, hidden when it wakes.
    static Joystick* MakeJoystick() {
        // The handle reference is assigned while the batch is still open, so the joystick has it
        // when it wakes and can hide it.
        engine::ConstructionBatch batch;
        engine::SceneObject* stickObject = engine::SceneObject::Create("Joystick");
        engine::SceneObject* handle = engine::SceneObject::Create("Handle");
        handle->GetTransform()->SetParent(stickObject->GetTransform(), false);
        auto* stick = stickObject->AddComponent<Joystick>();
        stick->JoystickHandleGO = handle;
        return stick;
    }

    // Optional so that it is built in the constructor body, after LoadAll, and not before it with
    // the other members.
    std::optional<FakeGameLevelManager> level;
    RunDataManager* runData = nullptr;
    engine::Camera* camera = nullptr;
    engine::Button* button = nullptr;
    GameViewController* view = nullptr;
};

TEST_F(GameViewControllerTest, RegistersAsTheRunsViewUntilDestroyed) {
    EXPECT_EQ(level->gameView, view);
    EXPECT_EQ(level->levelLoadStarted.ListenerCount(), 1u);
    // The view pointer dangles from here on, so the checks below read the fake alone.
    engine::Object::DestroyImmediate(view->GetSceneObject());
    EXPECT_EQ(level->gameView, nullptr);
    EXPECT_EQ(level->levelLoadStarted.ListenerCount(), 0u);
}

TEST_F(GameViewControllerTest, EachRoomLoadShowsTheCloseButtonOnlyWithTheTutorialCompleted) {
    // Going back to false shows that each load reads the flag afresh and can hide a button shown
    // earlier.
    for (const bool completed : {false, true, false}) {
        SaveData::AppData()->SetTutorialCompleted(completed);
        level->levelLoadStarted.Dispatch();
        EXPECT_EQ(button->GetSceneObject()->ActiveSelf(), completed);
    }
}

TEST_F(GameViewControllerTest, TheRatioFollowsTheScreensShape) {
    struct Case {
        int width, height;
        float ratio;
    };
    // The ratio compares height over width with that of 1080 by 1920. For 1080 by 2340 it is 2340
    // / 1920 = 1.21875, so a size of 12 becomes 14.625. 1440 by 2560 has the reference shape, so
    // its larger pixel count changes nothing.
    for (const Case c : {Case{1080, 1920, 1.0f}, Case{1080, 2340, 1.21875f}, Case{1440, 2560, 1.0f}}) {
        engine::Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(GameViewController::ComputeRatio(12.0f), 12.0f * c.ratio, 1e-4f) << c.height;
    }
}

TEST_F(GameViewControllerTest, TheFirstRoomOpensWideAndZoomsInWhileLaterRoomsStartClose) {
    engine::Screen::SetSize(1080, 2340);
    const float f = 1.21875f;
    runData->SetNextRoomNumber(1); // playing room 0
    view->OnScreenReady();
    // The opening size is 19 * 1.21875 = 23.156, and the zoom has 7 * 1.21875 = 8.531 to cover.
    EXPECT_NEAR(camera->OrthographicSize(), 19.0f * f, 1e-4f);
    driver.Run(43); // 0.86 s of 1.7: out-cubic has gone 1 - (1 - 0.86 / 1.7)^3 of the way
    // The share of the time still left, about 0.494. Its cube is 0.121, so 0.879 of the way is
    // done and the size is near 15.654.
    const float rest = 1.0f - 0.86f / 1.7f;
    EXPECT_NEAR(camera->OrthographicSize(), 19.0f * f - (1.0f - rest * rest * rest) * 7.0f * f, 1e-3f);
    // 86 frames make 1.72 s, just past the 1.7 s zoom, so the size has settled at 14.625.
    driver.Run(43);
    EXPECT_NEAR(camera->OrthographicSize(), 12.0f * f, 1e-4f);

    runData->SetNextRoomNumber(3);
    // A size that neither path would leave behind, so the next check proves that OnScreenReady
    // wrote it at once.
    camera->SetOrthographicSize(1.0f);
    view->OnScreenReady();
    EXPECT_NEAR(camera->OrthographicSize(), 12.0f * f, 1e-4f);
    // Ten more frames would reveal a zoom that had been started by mistake.
    driver.Run(10);
    EXPECT_NEAR(camera->OrthographicSize(), 12.0f * f, 1e-4f);
}

// The run camera over a room whose exit is at y 20, the character at y 3, and the joystick with its
// handle: both wait for the screen to be ready.
TEST_F(GameViewControllerTest, AtScreenReadyTheCameraFollowsAndTheJoystickShows) {
    engine::SceneObject* cameraObject = engine::SceneObject::Create("RunCamera");
    auto* follower = cameraObject->AddComponent<SimpleCameraController>();
    follower->_camera = camera;
    engine::Transform* hero = engine::SceneObject::Create("Hero")->GetTransform();
    hero->SetPosition({0.0f, 3.0f, 0.0f});
    engine::Transform* exit = engine::SceneObject::Create("Exit")->GetTransform();
    exit->SetPosition({0.0f, 20.0f, 0.0f});
    follower->targetTransform = hero;
    follower->doorTransform = exit;
    Joystick* stick = MakeJoystick();
    engine::SceneObject* handle = stick->JoystickHandleGO.Get();
    view->cameraController = follower;
    view->joystick = stick;
    EXPECT_EQ(view->CameraController(), follower);
    EXPECT_EQ(view->Joystick(), stick);
    // A later room, so the opening zoom plays no part here.
    runData->SetNextRoomNumber(3);

    // The hero already stands at y 3, so a camera that followed too early would have left 0 within
    // these frames.
    driver.Run(3);
    EXPECT_FALSE(stick->Visibility());
    EXPECT_FALSE(handle->ActiveSelf());
    EXPECT_EQ(cameraObject->GetTransform()->Position().y, 0.0f);

    // Gaining focus is what makes the screen ready here. The flags change at once, but the camera
    // moves with the next frame, hence the Step before its position is read.
    view->SetFocus(true);
    EXPECT_TRUE(follower->UpdateCameraPosition);
    EXPECT_TRUE(stick->Visibility());
    EXPECT_TRUE(handle->ActiveSelf());
    driver.Step();
    EXPECT_NEAR(cameraObject->GetTransform()->Position().y, 3.0f, 1e-5f);
    // Still below the exit at y 20. The camera reaches 8 in a single frame, so the follow has no
    // lag to wait for.
    hero->SetPosition({0.0f, 8.0f, 0.0f});
    driver.Step();
    EXPECT_NEAR(cameraObject->GetTransform()->Position().y, 8.0f, 1e-5f);
}

TEST_F(GameViewControllerTest, ClosingHidesTheJoystickAndClearsTheRoom) {
    Joystick* stick = MakeJoystick();
    engine::SceneObject* handle = stick->JoystickHandleGO.Get();
    engine::Transform* levelRoot = engine::SceneObject::Create("LevelRoot")->GetTransform();
    auto* selector = engine::SceneObject::Create("Selector")->AddComponent<LevelSelector>();
    selector->levelRoot = levelRoot;
    // A Ref can still be asked whether the room is alive after it has been destroyed, which a
    // plain pointer cannot.
    engine::Ref<engine::SceneObject> room(engine::SceneObject::Create("Room"));
    room->GetTransform()->SetParent(levelRoot, false);
    view->joystick = stick;
    view->levelSelector = selector;
    view->SetFocus(true);
    ASSERT_TRUE(stick->Visibility());

    view->OnScreenClosing();
    EXPECT_FALSE(stick->Visibility());
    EXPECT_FALSE(handle->ActiveSelf());
    // One frame passes before the check, so a destruction that is put off to the end of the frame
    // counts too.
    driver.Step();
    EXPECT_FALSE(room.IsAlive());
    EXPECT_EQ(levelRoot->ChildCount(), 0u);

    // The next opening is ready again and shows the joystick.
    view->SetFocus(false);
    view->SetFocus(true);
    EXPECT_TRUE(stick->Visibility());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
