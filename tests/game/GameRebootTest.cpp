/*
 * Reboots the game in two settings, a small hand-built set of scenes and the shipped content, and
 * checks what is gone and what has come back. In the first, a scene builder and a listener both
 * write to a shared list of steps, which shows the state at reload and whether an old listener
 * still hears anything. Scene loading takes frames, so the driver has to be stepped after a reboot
 * before the new game is examined. Engine references are kept across the reboot to detect
 * destroyed objects, while services are looked up afresh each time.
 */
#include "persistence/startup/Game.h"
#include "persistence/startup/LoadOrderDefinition.h"
#include "persistence/startup/LoaderSettings.h"

#include "equipment/inventory/InventoryManager.h"

#include "runs/ui/LoadingOverlay.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"

#include "view/hub/ALevelLoadingOverlay.h"
#include "view/hub/WindowExtensions.h"
#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"

#include "persistence/globaldata/GlobalData.h"

#include "tests/persistence/StorageTest.h"
#include "tests/services/support/ConsentAnswered.h"
#include "tests/view/backend/RegistrationDeclined.h"

#include "core/services/EventAggregator.h"
#include "core/services/GlobalEventAggregator.h"
#include "core/services/IService.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// Held by a shared pointer and not by a scene, so unloading scenes cannot remove it; the reboot
// has to drop its registration.
class PlainService : public IService {};

// The running game lives in the managers scene with a component service and the screen service; the
// first scene "RootMobile" brings a new game object.
class GameRebootTest : public engine::test::EngineTest {
protected:
    GameRebootTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/persistence/startup/hooks");
        // With one frame per load, the few frames the test runs are enough to finish the reload.
        engine::SceneManager::SetLoadFrames(1);
        auto settings = engine::Asset::CreateInstance<LoaderSettings>();
        // This name must match the builder registered below, and the managers scene name must
        // match the scene created there.
        settings->_MasterScene = "RootMobile";
        GlobalData::RegisterData<LoaderSettings>(settings);
        auto order = engine::Asset::CreateInstance<LoadOrderDefinition>();
        order->ManagersSceneName = "Managers";
        LoaderSettings::SetLoadOrderDefinition(order);
        // Runs while the first scene is loading and notes what still exists at that moment.
        // Checking after the reboot could not tell whether the old game went before or after the
        // new one arrived.
        engine::SceneManager::RegisterBuilder("RootMobile", [this](engine::Scene) {
            steps.push_back(std::string("master loaded; managers ") +
                            (engine::Scenes::GetSceneByName("Managers").IsValid() ? "still there" : "gone") +
                            "; old game " + (oldGame ? "alive" : "destroyed"));
            SceneObject::Create("Game")->AddComponent<Game>();
        });

        engine::Scene managers = engine::Scenes::CreateScene("Managers");
        engine::Scenes::SetActiveScene(managers);
        oldGame = SceneObject::Create("Game")->AddComponent<Game>();
        inventory = SceneObject::Create("Inventory")->AddComponent<InventoryManager>();
        // Without destroy protection the inventory is expected to vanish along with its scene.
        inventory->_DestroyProtectionType = DestroyProtectionType::None;
        // The loading routine is started by hand here, and the frames below give it and the game
        // time to start.
        inventory->StartRoutine(inventory->LoadingRoutine());
        driver.Run(2);
        // The game is placed in the managers scene explicitly after those frames, so the test
        // begins from a known place whatever startup did.
        engine::Scenes::MoveObjectToScene(oldGame->GetSceneObject(), managers);
        Game::GameLoaded().AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { steps.push_back("old listener"); }));
    }

    // These become false once their object is destroyed, which a raw pointer could not show.
    engine::Ref<Game> oldGame;
    engine::Ref<InventoryManager> inventory;
    std::vector<std::string> steps;
};

TEST_F(GameRebootTest, TearsEverythingDownAndLoadsTheFirstSceneAgain) {
    // Both services are confirmed before the reboot; otherwise finding null afterwards would prove
    // nothing.
    ASSERT_NE(Service<InventoryManager>(), nullptr);
    // A service that is no scene object goes too.
    auto plain = std::make_shared<PlainService>();
    AGame::RegisterService<PlainService>(plain);
    ASSERT_EQ(Service<PlainService>(), plain.get());
    Game::RebootGame();
    // Checked before any frame runs: the old game must be destroyed within the call, while the new
    // scene needs the frames that follow.
    EXPECT_FALSE(oldGame);
    driver.Run(4);

    // Comparing the whole list also proves that the builder ran exactly once and that the old
    // listener stayed silent.
    EXPECT_EQ(steps, std::vector<std::string>{"master loaded; managers gone; old game destroyed"});
    EXPECT_FALSE(inventory);
    // The builder creates nothing but a game, so no new inventory can hide an old registration.
    EXPECT_EQ(Service<InventoryManager>(), nullptr);
    EXPECT_EQ(Service<PlainService>(), nullptr);
    ASSERT_NE(AGame::Instance(), nullptr);
    EXPECT_NE(dynamic_cast<Game*>(AGame::Instance()), nullptr);
    EXPECT_FALSE(engine::Scenes::GetSceneByName("TMP").IsValid());
    EXPECT_TRUE(engine::Scenes::GetSceneByName("RootMobile").IsValid());
    // The listeners of the first boot are gone; the new game's aggregator is the registered one.
    Game::GameLoaded().Dispatch();
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(Game::EventAggregator(), dynamic_cast<EventAggregator*>(AGame::GlobalEventAggregator()));
}

// The shipped content booted headless, rebooted, and booted again.
class ShippedBootTest : public StorageTest {
protected:
    ShippedBootTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
        // The playing flag is global to the process, so the destructor clears it again for later
        // tests.
        engine::Application::SetIsPlaying(true);
    }
    ~ShippedBootTest() override { engine::Application::SetIsPlaying(false); }

    // The manager is looked up on each call because a reboot replaces it. No manager, a change in
    // progress or no active screen all count as not shown, and this order keeps the name from
    // being read through null.
    static bool ScreenShown(const std::string& name) {
        const ScreenManager* screens = Service<ScreenManager>();
        return screens != nullptr && !screens->IsChanging() && screens->ActiveScreen() != nullptr &&
               screens->ActiveScreen()->ScreenName == name;
    }
    int StepUntilShown(const std::string& name) {
        int frames = 0;
        // The screen is tested before stepping, so one already shown costs 0 frames, and 600
        // frames bound a boot that never arrives. The check after the loop is an expectation
        // because a fatal assertion cannot be used in a function that returns a value.
        while (!ScreenShown(name) && frames < 600) {
            driver.Step();
            ++frames;
        }
        EXPECT_TRUE(ScreenShown(name)) << "no " << name << " after " << frames << " frames";
        return frames;
    }
    // Walks all scenes because a lookup by name could not reveal a second one with the same name.
    static int Count(const std::string& sceneName) {
        int count = 0;
        for (std::size_t i = 0; i < engine::Scenes::SceneCount(); ++i)
            count += engine::Scenes::GetSceneAt(i).Name() == sceneName ? 1 : 0;
        return count;
    }
};

TEST_F(ShippedBootTest, ANewPlayerStartsInTheTutorialAndARebootAfterItReachesThePlayScreen) {
    // Both are arranged before the first scene loads, so they are in place when the boot gets that
    // far.
    quarnis::test::AnswerConsentQuestions();
    quarnis::test::DeclineRegistrationOffers();
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    StepUntilShown("DungeonScreen");
    ASSERT_NE(Service<GameModeManager>(), nullptr);
    ASSERT_NE(Service<GameModeManager>()->GetCurrentWorld(), nullptr);
    EXPECT_EQ(Service<GameModeManager>()->GetCurrentWorld()->WorldSaveID(), "Tutorial");
    // The authored references inside the managers' templates reached their objects.
    ASSERT_NE(Service<WindowManager>(), nullptr);
    EXPECT_NE(Service<WindowManager>()->TopUI, nullptr);
    ASSERT_NE(Service<WindowExtensions>(), nullptr);
    ASSERT_NE(Service<WindowExtensions>()->LevelLoadingOverlay(), nullptr);
    // A new player's tutorial start shows the level-loading overlay's image.
    const auto* overlay = dynamic_cast<const LoadingOverlay*>(Service<WindowExtensions>()->LevelLoadingOverlay());
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->background.Get(), nullptr);
    EXPECT_TRUE(overlay->background->GetSceneObject()->ActiveSelf());
    engine::Ref<AGame> first(AGame::Instance());
    // Added once the first boot has finished, so any count comes from a later dispatch. The
    // expected 0 shows that the reboot dropped the listener.
    int loaded = 0;
    Game::GameLoaded().AddListener(base::signals::Signal<>::Callback::FromLambda([&loaded] { ++loaded; }));

    // The tutorial finished and saved, the game starts again.
    Service<GameModeManager>()->SetTutorialCompleted();
    // Gives the completed tutorial two frames to settle before the reboot tears the game down.
    driver.Run(2);
    Game::RebootGame();
    driver.Run(2);
    StepUntilShown("PlayScreen");
    EXPECT_FALSE(first);
    ASSERT_NE(AGame::Instance(), nullptr);
    EXPECT_EQ(loaded, 0) << "a listener of the first boot heard the second";
    // A count of 2 would mean that a scene of the first boot survived beside the new one.
    EXPECT_EQ(Count("Managers"), 1);
    EXPECT_EQ(Count("TMP"), 0);
    EXPECT_EQ(Count("PlayScreen"), 1);
    ASSERT_NE(Service<InventoryManager>(), nullptr);
    EXPECT_EQ(Service<InventoryManager>()->GetItems(true, nullptr).size(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
