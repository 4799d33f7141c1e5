// The back key in the shipped game, injected as the desktop window sends Escape: on the play screen it
// opens nothing; on the run it opens the pause window, which stops the game, and pressed again it
// closes that window and the game goes on.
#include "tests/app/autoplay/AutoplayGame.h"

#include "runs/run/GameLevelManager.h"

#include "view/windows/WindowManager.h"

#include "core/services/Services.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace quarnis::autoplay::test {
namespace QUARNIS_FILE_SCOPE {

constexpr int kSecond = 60;

void PressBack(AutoplayGame& game) {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    game.Step();
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    game.Step();
}

bool PauseOpen() {
    const WindowManager* windows = Service<WindowManager>();
    return windows != nullptr && windows->GetOpenedWindow(std::string("Pause")) != nullptr;
}

TEST(AutoplayBackKey, OnTheRunTheBackKeyOpensThePauseWindowAndAgainClosesItOnThePlayScreenItOpensNothing) {
    AutoplayGame game({});
    game.ReachPlayScreenAfterTutorial();
    ASSERT_TRUE(game.Shows("PlayScreen"));
    const std::size_t windowsBefore = game.Windows().size();
    PressBack(game);
    game.RunUntil([] { return false; }, kSecond);
    EXPECT_TRUE(game.Shows("PlayScreen"));
    EXPECT_EQ(game.Windows().size(), windowsBefore) << "the back key opened a window on the play screen";

    const std::size_t roomsBefore = game.Rooms().size();
    AutoplayGame::PressStartRun();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return game.Rooms().size() > roomsBefore && game.Run() != nullptr && game.Run()->IsLevelPlaying() &&
                   game.Shows("DungeonScreen");
        },
        30 * kSecond));
    game.RunUntil([] { return false; }, kSecond);
    ASSERT_FALSE(PauseOpen());

    PressBack(game);
    ASSERT_TRUE(game.RunUntil([] { return PauseOpen(); }, kSecond)) << "the back key did not open the pause window";
    game.RunUntil([] { return false; }, kSecond);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the pause window does not stop the game";

    PressBack(game);
    ASSERT_TRUE(game.RunUntil([] { return !PauseOpen(); }, 2 * kSecond)) << "the back key left the pause window open";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(game.Shows("DungeonScreen"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
