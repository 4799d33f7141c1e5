#include "runs/ui/GameViewController.h"

#include "runs/rundata/RunDataManager.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <optional>

namespace quarnis::test {
namespace {

class GameViewControllerTest : public SaveDataTest {
protected:
    GameViewControllerTest() {
        LoadAll();
        level.emplace();
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        RegisterService<RunDataManager>(runData);
        camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        button = engine::SceneObject::Create("Close")->AddComponent<engine::Button>();
        engine::ConstructionBatch batch;
        view = engine::SceneObject::Create("DungeonScreen")->AddComponent<GameViewController>();
        view->screenCamera = camera;
        view->closeButton = button;
    }

    std::optional<FakeGameLevelManager> level;
    RunDataManager* runData = nullptr;
    engine::Camera* camera = nullptr;
    engine::Button* button = nullptr;
    GameViewController* view = nullptr;
};

TEST_F(GameViewControllerTest, RegistersAsTheRunsViewUntilDestroyed) {
    EXPECT_EQ(level->gameView, view);
    EXPECT_EQ(level->levelLoadStarted.ListenerCount(), 1u);
    engine::Object::DestroyImmediate(view->GetSceneObject());
    EXPECT_EQ(level->gameView, nullptr);
    EXPECT_EQ(level->levelLoadStarted.ListenerCount(), 0u);
}

TEST_F(GameViewControllerTest, EachRoomLoadShowsTheCloseButtonOnlyWithTheTutorialCompleted) {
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
    EXPECT_NEAR(camera->OrthographicSize(), 19.0f * f, 1e-4f);
    driver.Run(43); // 0.86 s of 1.7: out-cubic has gone 1 - (1 - 0.86 / 1.7)^3 of the way
    const float rest = 1.0f - 0.86f / 1.7f;
    EXPECT_NEAR(camera->OrthographicSize(), 19.0f * f - (1.0f - rest * rest * rest) * 7.0f * f, 1e-3f);
    driver.Run(43);
    EXPECT_NEAR(camera->OrthographicSize(), 12.0f * f, 1e-4f);

    runData->SetNextRoomNumber(3);
    camera->SetOrthographicSize(1.0f);
    view->OnScreenReady();
    EXPECT_NEAR(camera->OrthographicSize(), 12.0f * f, 1e-4f);
    driver.Run(10);
    EXPECT_NEAR(camera->OrthographicSize(), 12.0f * f, 1e-4f);
}

} // namespace
} // namespace quarnis::test
