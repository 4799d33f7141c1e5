// The scripted player asked to play the day's task: once the events are open it goes to the events
// screen, confirms and pays the task's start, plays the run, closes its after-event window and comes
// back to the play screen.
#include "tests/app/autoplay/AutoplayGame.h"

#include "meta/dailytasks/DailyTaskDefinition.h"
#include "meta/dailytasks/DailyTasksManager.h"
#include "meta/events/GameEventsManager.h"

#include "runs/worlds/GameWorld.h"

#include "persistence/startup/Game.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::autoplay::test {
namespace QUARNIS_FILE_SCOPE {

constexpr int kSecond = 60;

TEST(AutoplayDailyTask, WithTheEventsOpenTheDaysTaskIsPaidPlayedAndItsAfterEventWindowClosed) {
    AutoplayGame::Options options;
    options.player.playDailyTasks = true;
    AutoplayGame game(options);
    game.ReachPlayScreenAfterTutorial();
    game.RunUntil([] { return false; }, 3 * kSecond);
    EXPECT_EQ(game.Player().DailyTasks().Starts(), 0) << "the events are still locked";

    engine::Resources::Load<GameWorld>("Worlds/World0")->ProgressData()->SetMaxRoomReached(6);
    Service<GameEventsManager>()->CheckSystemUnlocked();
    ASSERT_TRUE(Service<GameEventsManager>()->SystemUnlocked());
    game.RunUntil([] { return false; }, kSecond);
    Game::RebootGame();
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("EventsScreen"); }, 30 * kSecond))
        << "the player did not go to the events screen";
    ASSERT_TRUE(game.RunUntil([&] { return !game.Results().empty(); }, 600 * kSecond))
        << "the task's run did not end; timeline " << [&] {
               std::string all;
               for (const std::string& entry : game.Timeline()) all += entry + "; ";
               return all;
           }();
    EXPECT_EQ(game.Player().DailyTasks().Starts(), 1);
    EXPECT_EQ(game.Opened("AfterEventWindowController"), 1);
    EXPECT_EQ(game.Opened("AfterLevelWindowController"), 0);
    EXPECT_EQ(Service<DailyTasksManager>()->CurrentTask()->CurrentStartCount(), 1);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("PlayScreen"); }, 30 * kSecond))
        << "the player did not come back to the play screen";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
