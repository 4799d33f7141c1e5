// A run stopped in its third room of Magic Forest: the next start offers it from the play view's
// queue, the scripted player resumes it there, and it finishes.
#include "tests/app/autoplay/AutoplayGame.h"

#include "runs/rundata/RunDataManager.h"

#include "persistence/startup/Game.h"

#include "core/services/Services.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace quarnis::autoplay::test {
namespace QUARNIS_FILE_SCOPE {

constexpr int kSecond = 60;

TEST(AutoplayResume, StoppedInTheThirdRoomTheNextStartResumesThereAndTheRunFinishes) {
    AutoplayGame game({});
    game.ReachPlayScreenAfterTutorial();
    const std::size_t roomsBefore = game.Rooms().size();
    AutoplayGame::PressStartRun();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const RunDataManager* runData = Service<RunDataManager>();
            return game.Rooms().size() >= roomsBefore + 3 && runData != nullptr && runData->DoesExistSavePoint();
        },
        240 * kSecond))
        << "no save point in the third room";
    // The room is resumed by its place in the flow; its variant is drawn again, so it need not match.
    const RoomType stoppedIn = game.Rooms().back().type;
    const int stoppedAt = Service<RunDataManager>()->CurrentRoomNumber();

    Game::RebootGame();
    const std::size_t roomsAtRestart = game.Rooms().size();
    ASSERT_TRUE(game.RunUntil([&] { return game.Rooms().size() > roomsAtRestart; }, 60 * kSecond))
        << "the run was not resumed; screen " << game.Screen().value_or("none") << ", last window "
        << (game.Windows().empty() ? "none" : game.Windows().back()) << ", save point "
        << Service<RunDataManager>()->DoesExistSavePoint() << ", timeline " << [&] {
               std::string all;
               for (const std::string& entry : game.Timeline()) all += entry + "; ";
               return all;
           }();
    EXPECT_EQ(game.Opened("ResumeProgressWindowController"), 1);
    EXPECT_NE(game.Rooms()[roomsAtRestart].variant, "Worlds/MagicForest/Variants/MagicForest_Start");
    EXPECT_EQ(game.Rooms()[roomsAtRestart].type, stoppedIn) << "resumed in the room it stopped in";
    EXPECT_EQ(Service<RunDataManager>()->CurrentRoomNumber(), stoppedAt);
    EXPECT_FALSE(Service<RunDataManager>()->DoesExistSavePoint()) << "the offer was taken: the save point is gone";

    ASSERT_TRUE(game.RunUntil([&] { return !game.Results().empty(); }, 400 * kSecond)) << "the run did not end";
    EXPECT_EQ(game.Results().back(), RunResultType::Completed);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
