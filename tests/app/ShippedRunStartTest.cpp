// The shipped game booted headless, its tutorial done, and booted again: the play screen's start button
// takes the player into the first room of the first world.
#include "menus/play/StartRunButton.h"

#include "runs/levels/LevelSelector.h"
#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"

#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"

#include "combat/records/Pools.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"
#include "tests/persistence/StorageTest.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace {

class ShippedRunStart : public StorageTest {
protected:
    ShippedRunStart() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
        engine::Application::SetIsPlaying(true);
    }
    ~ShippedRunStart() override { engine::Application::SetIsPlaying(false); }

    static bool ScreenShown(const std::string& name) {
        const ScreenManager* screens = Service<ScreenManager>();
        return screens != nullptr && !screens->IsChanging() && screens->ActiveScreen() != nullptr &&
               screens->ActiveScreen()->ScreenName == name;
    }
    bool StepUntil(const std::string& screen, int frames) {
        for (int frame = 0; frame < frames && !ScreenShown(screen); ++frame) driver.Step();
        return ScreenShown(screen);
    }
};

TEST_F(ShippedRunStart, AfterTheTutorialTheStartButtonLoadsTheFirstRoomOfMagicForest) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    driver.Run(120);
    // The tutorial done and saved, the game is opened again.
    ASSERT_NE(Service<GameModeManager>(), nullptr);
    Service<GameModeManager>()->SetTutorialCompleted();
    driver.Run(120);
    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    ASSERT_TRUE(SaveData::AppData()->TutorialCompleted());

    const std::vector<StartRunButton*> buttons = engine::SceneObject::FindObjectsOfType<StartRunButton>();
    ASSERT_EQ(buttons.size(), 1u);
    auto* run = Service<GameLevelManager>();
    ASSERT_NE(run, nullptr);
    int loaded = 0;
    run->LevelLoadCompleted().AddListener(platform::signals::Signal<>::Callback::FromLambda([&loaded] { ++loaded; }));
    buttons[0]->Button()->OnClick().Invoke();
    for (int frame = 0; frame < 600 && loaded == 0; ++frame) driver.Step();

    ASSERT_EQ(loaded, 1);
    EXPECT_TRUE(ScreenShown("DungeonScreen"));
    ASSERT_NE(Service<GameModeManager>()->GetCurrentWorld(), nullptr);
    EXPECT_EQ(Service<GameModeManager>()->GetCurrentWorld()->WorldSaveID(), "Magic Forest");
    EXPECT_EQ(Service<RunDataManager>()->CurrentRoomNumber(), 0);
    ASSERT_NE(run->GameView(), nullptr);
    const auto& variant = run->GameView()->LevelSelector()->CurrentVariantDefinition();
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->Name(), "MagicForest_Start");
    // The room's units were placed: their hits and projectiles live in the pools service.
    EXPECT_NE(Service<Pools>(), nullptr);
    EXPECT_NE(run->Player(), nullptr);
    // The player character's weapon got its bullet manager from the run, so it fires.
    EXPECT_FALSE(run->BulletManagers().empty());
}

} // namespace
} // namespace quarnis::test
