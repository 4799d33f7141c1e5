/*
 * Checks how the game object starts up, hands out its event aggregator, runs callbacks and queued
 * work, and decides whether this is the first open of a version. Callbacks and queued actions go
 * through static functions of Game, and the tests watch them by the order in which they append to
 * the fixture's call list. A test creates the game and steps the driver once before it expects an
 * initialised game. The first-open test needs the save data loaded as well, because it edits the
 * stored app data.
 */
#include "persistence/startup/Game.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/savedata/SaveDataLoader.h"

#include "tests/persistence/StorageTest.h"

#include "core/data/GameVersion.h"
#include "core/services/EventAggregator.h"
#include "core/services/GlobalEventAggregator.h"
#include "core/services/IGlobalEventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Vanto::Core::Versions::GameVersion;
using Vanto::Core::Versions::Version;

class GameTest : public StorageTest {
protected:
    Game* CreateGame() {
        auto* made = engine::SceneObject::Create("Game")->AddComponent<Game>();
        auto version = engine::Asset::CreateInstance<GameVersion>();
        version->SetVersion(Version(1, 4, 0, 0));
        made->SetGameVersion(version);
        return made;
    }
    // Starts the loading routine by hand and gives it eleven frames to finish. The closing ASSERT
    // is why this returns void, and on failure it leaves only this helper.
    void LoadSaves() {
        auto* loader = engine::SceneObject::Create("SaveDataLoader")->AddComponent<SaveDataLoader>();
        loader->StartRoutine(loader->LoadingRoutine());
        driver.Run(11);
        ASSERT_TRUE(SaveData::IsLoaded());
    }
    std::vector<std::string> calls;
};

TEST_F(GameTest, EveryNameOfTheAggregatorReachesOneObject) {
    CreateGame();
    driver.Step();
    IGlobalEventAggregator* global = AGame::GlobalEventAggregator();
    ASSERT_NE(global, nullptr);
    auto* concrete = dynamic_cast<GlobalEventAggregator*>(global);
    ASSERT_NE(concrete, nullptr);
    EXPECT_EQ(Service<IGlobalEventAggregator>(), global);
    EXPECT_EQ(Service<GlobalEventAggregator>(), concrete);
    // The cast selects the EventAggregator base of the same object, so the comparison holds even
    // where that base lies at another address.
    EXPECT_EQ(Game::EventAggregator(), static_cast<EventAggregator*>(concrete));
}

TEST_F(GameTest, CallbacksWaitingForInitialisationRunInOrderThenAtOnce) {
    // No game exists yet, so these callbacks have to be kept outside any instance until one is
    // created and initialised.
    Game::DoOnInitialized([this] { calls.push_back("first"); });
    Game::DoOnInitialized([this] { calls.push_back("second"); });
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Game::IsInitialized());
    CreateGame();
    driver.Step();
    EXPECT_TRUE(Game::IsInitialized());
    // Once the game is initialised a callback runs inside the call itself, which is why "late" is
    // in the list without another step.
    Game::DoOnInitialized([this] { calls.push_back("late"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(GameTest, ACallbackThatThrowsLeavesTheGameUninitialisedAndTheRestWaiting) {
    Game::DoOnInitialized([this] { calls.push_back("ran"); });
    Game::DoOnInitialized([] { throw std::runtime_error("broken"); });
    Game::DoOnInitialized([this] { calls.push_back("after"); });
    CreateGame();
    driver.Step();
    // The second callback's throw ends the pass: the first has already run, the third has not, and
    // the game does not count as initialised.
    EXPECT_FALSE(Game::IsInitialized());
    EXPECT_EQ(calls, std::vector<std::string>{"ran"});
}

TEST_F(GameTest, AnActionQueuedFromAnotherThreadRunsInTheNextUpdate) {
    CreateGame();
    driver.Step();
    std::thread worker([this] { Game::Enqueue(Game::Action([this] { calls.push_back("from worker"); })); });
    // Joining first makes the empty check meaningful: the action is certainly queued by now, and
    // still only an update may run it. The call list is thus touched by the main thread alone.
    worker.join();
    EXPECT_TRUE(calls.empty());
    driver.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"from worker"});
    // A further update shows that an action leaves the queue when it runs, so it does not run
    // twice.
    driver.Step();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(GameTest, AnActionQueuedByARunningActionRunsInTheSamePass) {
    CreateGame();
    driver.Step();
    Game::Enqueue(Game::Action([this] {
        calls.push_back("outer");
        Game::Enqueue(Game::Action([this] { calls.push_back("inner"); }));
    }));
    Game::Enqueue(Game::Action([this] { calls.push_back("second"); }));
    driver.Step();
    // "inner" is queued behind "second", which was already waiting, and the same update goes on
    // until the queue is empty.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "second", "inner"}));
}

TEST_F(GameTest, AQueuedRoutineStartsAtOnceInTheUpdateAndGoesOnNextFrame) {
    CreateGame();
    driver.Step();
    // The lambda is itself the coroutine and reads the captured `this` again after its wait, so
    // the closure has to stay alive until the routine has ended.
    Game::Enqueue(Game::RoutineFactory([this]() -> engine::Routine {
        calls.push_back("step 1");
        engine::NextFrame next;
        co_await next;
        calls.push_back("step 2");
    }));
    driver.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"step 1"});
    driver.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"step 1", "step 2"}));
}

TEST_F(GameTest, FirstOpenInThisVersion) {
    // Nothing raises the open count, so a save whose count is 0 stays a first open after the version
    // is recorded.
    struct Case {
        int appOpenCount;
        bool expected;
    };
    Game* game = CreateGame();
    LoadSaves();
    AppDataSO* appData = SaveData::AppData();
    for (const Case& c : {Case{0, true}, Case{1, true}}) {
        appData->SetAppOpenCount(c.appOpenCount);
        EXPECT_EQ(game->IsFirstOpenInCurrentVersion(), c.expected) << "not recorded, open count " << c.appOpenCount;
    }
    appData->TryRegisterPlayedVersion(game->GameVersion()->GetVersion());
    // Over the four cases the answer is true if the version is unrecorded or the open count is 0.
    // Only a recorded version with count 1 gives false.
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        appData->SetAppOpenCount(c.appOpenCount);
        EXPECT_EQ(game->IsFirstOpenInCurrentVersion(), c.expected) << "recorded, open count " << c.appOpenCount;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
