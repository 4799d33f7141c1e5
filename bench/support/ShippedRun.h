#pragma once
// Brings the shipped game, booted by the scripted player's harness, to a classic run: the first boot
// plays the tutorial room; the tutorial is marked completed and the game rebooted, so that the play
// screen's start button starts a run on the first world. Each step throws std::runtime_error naming
// what did not happen.

#include "tests/app/autoplay/AutoplayGame.h"

#include "menus/play/StartRunButton.h"

#include "runs/worlds/GameModeManager.h"

#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"

#include "persistence/startup/Game.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline bool ScreenShown(const std::string& name) {
    const quarnis::ScreenManager* screens = quarnis::Service<quarnis::ScreenManager>();
    return screens != nullptr && !screens->IsChanging() && screens->ActiveScreen() != nullptr &&
           screens->ActiveScreen()->ScreenName == name;
}

// From the first boot to the play screen shown after the reboot.
inline void ReachPlayScreenAfterTutorial(quarnis::autoplay::test::AutoplayGame& game) {
    const auto never = [] { return false; };
    if (!game.RunUntil([] { return quarnis::Service<quarnis::GameModeManager>() != nullptr; }, 600))
        throw std::runtime_error("the first boot brought no worlds service");
    game.RunUntil(never, 120);
    quarnis::Service<quarnis::GameModeManager>()->SetTutorialCompleted();
    // The completion is saved by then.
    game.RunUntil(never, 120);
    quarnis::Game::RebootGame();
    game.RunUntil(never, 2);
    if (!game.RunUntil([] { return ScreenShown("PlayScreen"); }, 600))
        throw std::runtime_error("the reboot did not reach the play screen");
}

// Clicks the play screen's start button; the run starts once the loading overlay has faded in.
inline void PressStartRun() {
    const std::vector<quarnis::StartRunButton*> buttons =
        engine::SceneObject::FindObjectsOfType<quarnis::StartRunButton>();
    if (buttons.size() != 1 || buttons[0]->Button() == nullptr)
        throw std::runtime_error("the play screen has no single start button");
    buttons[0]->Button()->OnClick().Invoke();
}

} // namespace bench
