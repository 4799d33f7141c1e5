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
    // A seed under which the resumed run reaches its end alive, so that the end asked for is Completed.
    AutoplayGame::Options options;
    options.seed = 2;
    AutoplayGame game(options);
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
    // The save point keeps the room's number and type; its variant is drawn again when it is rebuilt.
    const int stoppedRoom = Service<RunDataManager>()->CurrentRoomNumber();
    const RoomType stoppedType = game.Rooms().back().type;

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
    EXPECT_EQ(Service<RunDataManager>()->CurrentRoomNumber(), stoppedRoom) << "resumed in the room it stopped in";
    EXPECT_EQ(game.Rooms()[roomsAtRestart].type, stoppedType);
    EXPECT_FALSE(Service<RunDataManager>()->DoesExistSavePoint()) << "the offer was taken: the save point is gone";

    ASSERT_TRUE(game.RunUntil([&] { return !game.Results().empty(); }, 400 * kSecond)) << "the run did not end";
    EXPECT_EQ(game.Results().back(), RunResultType::Completed);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
