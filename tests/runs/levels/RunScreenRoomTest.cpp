// The run's first room on the run screen built from its template: the room loader, the spawner
// manager, the run camera and the joystick of the screen together, with room templates from
// tests/fixtures/runs.

#include "runs/levels/LevelExit.h"
#include "runs/levels/LevelSelector.h"
#include "runs/levels/RoomInfo.h"
#include "runs/ui/GameViewController.h"
#include "runs/ui/InGameWindowTrigger.h"

#include "tests/combat/support/UnitFixture.h"
#include "tests/runs/levels/LevelLoadingFixture.h"

#include "combat/units/Joystick.h"
#include "combat/units/SimpleCameraController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "platform/pathfinding/GridGraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

ENGINE_REGISTER_TYPE(TestPlayer, "Tests.Runs.TestPlayer", "Tests", APlayer);

namespace QUARNIS_FILE_SCOPE {

// The bare selector of the room-loading world gives way to the run screen's; the run service answers
// the screen's joystick and camera, and the exit the room registers, as the run service does through
// its view. Each signal of a load writes one line of what stood at that moment into `log`.
class RunScreenRoomTest : public LevelLoadingFixture {
protected:
    RunScreenRoomTest() {
        engine::Object::DestroyImmediate(selector->GetSceneObject());
        engine::Object::DestroyImmediate(levelRoot->GetSceneObject());
        holder = engine::SceneObject::Create("Templates");
        holder->SetActive(false);
        engine::SceneObject* hero = engine::SceneObject::Create("Hero");
        hero->GetTransform()->SetParent(holder->GetTransform(), false);
        run.playerTemplate = hero->AddComponent<TestPlayer>();
        engine::SceneObject* wheel = engine::SceneObject::Create("Wheel");
        wheel->GetTransform()->SetParent(holder->GetTransform(), false);
        wheel->AddComponent<InGameWindowTrigger>();
        run.luckyWheelTemplate = wheel;

        const auto screenTemplate = engine::Resources::Load<engine::Template>("Screens/DungeonScreen");
        screen = engine::Instantiate(screenTemplate)->GetComponent<GameViewController>();
        selector = screen->LevelSelector();
        spawners = selector->spawnerManager.Get();
        levelRoot = selector->levelRoot.Get();
        run.joystick = screen->Joystick();
        run.levelCamera = screen->ScreenCamera();

        run.levelLoadStarted.AddListener(Line("LevelLoadStarted"));
        run.unitsSpawned.AddListener(Line("UnitsSpawned"));
        run.levelPrepared.AddListener(base::signals::Signal<const RoomInfo*>::Callback::FromLambda(
            [this](const RoomInfo* room) { log.push_back("LevelPrepared " + Now(room)); }));
        run.levelLoadCompleted.AddListener(Line("LevelLoadCompleted"));
    }

    base::signals::Signal<>::Callback Line(std::string name) {
        return base::signals::Signal<>::Callback::FromLambda([this, name] {
            // The exit the new layout registered, as the run service answers it.
            if (name == "UnitsSpawned" && run.currentLevelExit != nullptr)
                run.levelExit = run.currentLevelExit->GetTransform();
            log.push_back(name + " " + Now(nullptr));
        });
    }

    // What a line shows: the rooms under the root, the level modes given, the character followed,
    // whether the exit is set up and the graph scanned, the triggers placed, the joystick and the
    // overlay.
    std::string Now(const RoomInfo* room) const {
        std::string line =
            "rooms=" + std::to_string(levelRoot->ChildCount()) + " modes=" + std::to_string(run.levelModes.size());
        const SimpleCameraController* camera = screen->CameraController();
        const LevelVariant* variant = selector->CurrentLevelVariant();
        const APlayer* hero = variant != nullptr ? variant->GetComponentInChildren<APlayer>() : nullptr;
        line += hero != nullptr && camera->TargetTransform() == hero->GetTransform() ? " followed" : " unfollowed";
        const LevelMap* map = selector->CurrentLevelType();
        if (map != nullptr) {
            line += map->levelExit->Definition() != nullptr ? " exit" : " no-exit";
            line += map->pathGraph->Scanned() ? " scanned" : " unscanned";
            line += " triggers=" + std::to_string(map->GetComponentsInChildren<InGameWindowTrigger>(true).size());
        }
        line += screen->Joystick()->Visibility() ? " joystick" : " no-joystick";
        line += overlay->IsFading() ? " fading" : "";
        if (room != nullptr)
            line += std::string(" [") + room->LevelVariantSO->VariantName() + " " +
                    (room->LevelFlowDefinition == flow.get() ? "Forest" : "?") + " " +
                    std::to_string(room->StartingEnemies.size()) + " " +
                    (room->RoomType == RoomType::StartingRoom ? "StartingRoom" : "?") + "]";
        return line;
    }

    // Runs frames until the load has ended (at most two seconds).
    void Finish() {
        for (int i = 0; i < 100 && selector->IsLoading(); ++i) driver.Step();
    }

    GameViewController* screen = nullptr;
    engine::SceneObject* holder = nullptr;
    std::vector<std::string> log;
};

TEST_F(RunScreenRoomTest, TheRunsFirstRoomIsBuiltAndShownInItsOrder) {
    selector->sharedLevelVariants = {Variant("Cave_A_Hero", "Cave_A", RoomType::StartingRoom)};
    runData->SetNextRoomNumber(0);
    Enemy* early = engine::SceneObject::Create("Early")->AddComponent<Enemy>();
    run.currentEnemies = {early};
    ASSERT_EQ(run.gameView, screen);
    ASSERT_NE(screen->CloseButton(), nullptr);
    EXPECT_NE(screen->CameraShaker(), nullptr);

    screen->SetFocus(true); // the screen is ready before the run asks for its first room
    EXPECT_TRUE(screen->CameraController()->UpdateCameraPosition);
    selector->LoadNextLevel();
    for (int i = 0; i < 10 && log.size() < 3; ++i) driver.Step();
    // The fade-out has begun: the joystick is hidden while it runs.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_FALSE(screen->Joystick()->Visibility());
    EXPECT_TRUE(overlay->IsFading());
    Finish();

    EXPECT_EQ(log, (std::vector<std::string>{
                       "LevelLoadStarted rooms=0 modes=0 unfollowed joystick",
                       "UnitsSpawned rooms=1 modes=1 unfollowed no-exit unscanned triggers=0 joystick",
                       "LevelPrepared rooms=1 modes=1 followed exit scanned triggers=1 joystick "
                       "[Cave_A_Hero Forest 1 StartingRoom]",
                       "LevelLoadCompleted rooms=1 modes=1 followed exit scanned triggers=1 joystick",
                   }));
    EXPECT_EQ(runData->CurrentRoomNumber(), 0);
    EXPECT_FALSE(screen->CloseButton()->GetSceneObject()->ActiveSelf()); // the tutorial is not completed
    EXPECT_TRUE(run.finishedRuns.empty());
    EXPECT_FALSE(overlayImage->GetSceneObject()->ActiveSelf());

    // The character was spawned at the player root of the variant; once the opening zoom has ended the
    // camera stands on it, inside the bounds the exit at y 12 sets for a view of 12.
    const APlayer* hero = selector->CurrentLevelVariant()->GetComponentInChildren<APlayer>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetTransform()->Position().y, -6.0f);
    driver.Run(100);
    EXPECT_NEAR(screen->ScreenCamera()->OrthographicSize(), GameViewController::ComputeRatio(12.0f), 1e-4f);
    EXPECT_NEAR(screen->CameraController()->GetTransform()->Position().y, -6.0f, 1e-4f);

    // Closing the screen hides the joystick and clears the room.
    screen->OnScreenClosing();
    driver.Step();
    EXPECT_FALSE(screen->Joystick()->Visibility());
    EXPECT_EQ(levelRoot->ChildCount(), 0u);
    EXPECT_EQ(selector->CurrentLevelVariant(), nullptr);
}

TEST_F(RunScreenRoomTest, AFirstRoomThatCannotBeBuiltEndsTheRunWithAnErrorAndLeavesNothing) {
    selector->sharedLevelVariants = {Variant("Cave_A_Hero", "NoGraph", RoomType::StartingRoom)};
    runData->SetNextRoomNumber(0);
    screen->SetFocus(true);
    engine::LogCapture capture;
    selector->LoadNextLevel();
    Finish();
    driver.Run(30);

    std::vector<std::string> errors;
    for (const engine::LogEntry& entry : capture.Entries())
        if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'LevelPrefabs/NoGraph'"), std::string::npos) << errors[0];
    EXPECT_EQ(run.finishedRuns, std::vector<RunResultType>{RunResultType::Error});
    EXPECT_EQ(log, std::vector<std::string>{"LevelLoadStarted rooms=0 modes=0 unfollowed joystick"});
    EXPECT_FALSE(overlay->IsFading());
    EXPECT_FALSE(overlayImage->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(levelRoot->ChildCount(), 0u);
    EXPECT_EQ(screen->CameraController()->TargetTransform(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
