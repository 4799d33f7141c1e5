/*
 * Checks how the end of a run takes the player back to PlayScreen, both while another screen
 * change is under way and when none is. The fixture builds the two screens, starts the manager's
 * loading routine and steps once; each test then surrenders through FinishRun and steps until the
 * screen it waits for has come.
 */
#include "runs/run/GameLevelManager.h"

#include "tests/view/screens/ScreenTest.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class GameLevelManagerScreenTest : public ScreenTest {
protected:
    GameLevelManagerScreenTest() {
        Screen("PlayScreen");
        Screen("DungeonScreen");
        Start();
        levels = engine::SceneObject::Create("Levels")->AddComponent<GameLevelManager>();
        levels->_DestroyProtectionType = DestroyProtectionType::None;
        levels->StartRoutine(levels->LoadingRoutine());
        driver.Step();
    }

    GameLevelManager* levels = nullptr;
};

// A run that ends while the change to the run screen still runs must not leave the player there.
TEST_F(GameLevelManagerScreenTest, TheMenuChangeAskedDuringAnotherChangeIsMadeWhenThatOneEnds) {
    ASSERT_TRUE(screens->ChangeScreen("DungeonScreen"));
    ASSERT_TRUE(screens->IsChanging());
    levels->FinishRun(RunResultType::Surrender);
    StepUntil([&] { return screens->CurrentScreenID() == std::optional<std::string>("PlayScreen"); });
    // One build each means the running change to DungeonScreen was carried through, not dropped,
    // and the waiting menu change was made just once.
    EXPECT_EQ(builds["DungeonScreen"], 1);
    EXPECT_EQ(builds["PlayScreen"], 1);
}

TEST_F(GameLevelManagerScreenTest, ASurrenderWithNoChangeRunningChangesToTheMenuAtOnce) {
    ASSERT_TRUE(Change("DungeonScreen"));
    levels->FinishRun(RunResultType::Surrender);
    EXPECT_TRUE(screens->IsChanging());
    StepUntil([&] { return !screens->IsChanging(); });
    EXPECT_EQ(screens->CurrentScreenID(), std::optional<std::string>("PlayScreen"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
