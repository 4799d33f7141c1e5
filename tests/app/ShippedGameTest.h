#pragma once
// The clean slate of the tests that boot the shipped game headless: a storage test world whose assets
// are the shipped content, playing, the consent questions answered (a player's taps are not scripted
// here) and the registration offer declined, a step to a shown screen and the way to the play screen
// of a player past the tutorial.

#include "runs/worlds/GameModeManager.h"

#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"

#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "tests/app/BootUntilLoaded.h"
#include "tests/persistence/StorageTest.h"
#include "tests/services/support/ConsentAnswered.h"
#include "tests/view/backend/RegistrationDeclined.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/scenes/SceneManager.h"

#include <string>

namespace quarnis::test {

class ShippedGameTest : public StorageTest {
protected:
    ShippedGameTest() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
        engine::Application::SetIsPlaying(true);
        AnswerConsentQuestions();
        DeclineRegistrationOffers();
    }
    ~ShippedGameTest() override { engine::Application::SetIsPlaying(false); }

    // The screen is the active one and no change is running.
    static bool ScreenShown(const std::string& name) {
        const ScreenManager* screens = Service<ScreenManager>();
        return screens != nullptr && !screens->IsChanging() && screens->ActiveScreen() != nullptr &&
               screens->ActiveScreen()->ScreenName == name;
    }
    // Steps until the screen is shown, at most the given frames; whether it is.
    bool StepUntil(const std::string& screen, int frames) {
        for (int frame = 0; frame < frames && !ScreenShown(screen); ++frame) driver.Step();
        return ScreenShown(screen);
    }
    // Boots the game, marks the tutorial done and boots again, as a returning player; whether the play
    // screen shows.
    bool ReachPlayScreenPastTheTutorial() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        if (!BootUntilLoaded(driver)) return false;
        Service<GameModeManager>()->SetTutorialCompleted();
        driver.Run(60);
        Game::RebootGame();
        driver.Run(2);
        return StepUntil("PlayScreen", 600);
    }
};

} // namespace quarnis::test
