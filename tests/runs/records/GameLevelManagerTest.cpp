/*
 * Queues callbacks on a GameLevelManager and checks through a shared log when, how often and in
 * what order the end of a level runs them. The fixture adds the manager to the scene only after a
 * DefaultGame exists.
 */
#include "runs/records/GameLevelManager.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game_level_manager_test {

using quarnis::GameLevelManager;

class GameLevelManagerTest : public engine::test::EngineTest {
protected:
    GameLevelManagerTest() {
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        levels = engine::SceneObject::Create("Levels")->AddComponent<GameLevelManager>();
    }
    GameLevelManager* levels = nullptr;
};

// Queued once per identity, run in order at the level end; one queued while the actions run waits
// for the next level end.
TEST_F(GameLevelManagerTest, EndOfLevelActionsRunOnceInOrderAndRequeuedOnesWaitForTheNextEnd) {
    std::vector<std::string> log;
    struct Writer {
        std::vector<std::string>* log;
        GameLevelManager* levels;
        void Write() {
            log->push_back("write");
            // Queues itself again while the queue is being run, the case that would never end if
            // the same pass also picked up newly added actions.
            levels->DoOnEndOfLevel(GameLevelManager::Action::Bind(this, &Writer::Write));
        }
        void Other() { log->push_back("other"); }
    } writer{&log, levels};
    levels->DoOnEndOfLevel(GameLevelManager::Action::Bind(&writer, &Writer::Write));
    levels->DoOnEndOfLevel(GameLevelManager::Action::Bind(&writer, &Writer::Other));
    levels->DoOnEndOfLevel(GameLevelManager::Action::Bind(&writer, &Writer::Write));
    // Three calls leave two entries: the second Write is bound to the same object and method as
    // the first, so it counts as a duplicate.
    EXPECT_EQ(levels->EndOfLevelActionCount(), 2u);
    levels->RunEndOfLevelActions();
    EXPECT_EQ(log, (std::vector<std::string>{"write", "other"}));
    // The one left is the Write that queued itself again; Other did not.
    EXPECT_EQ(levels->EndOfLevelActionCount(), 1u);
    levels->RunEndOfLevelActions();
    EXPECT_EQ(log, (std::vector<std::string>{"write", "other", "write"}));
}

} // namespace game_level_manager_test
