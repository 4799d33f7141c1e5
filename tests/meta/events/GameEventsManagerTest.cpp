/*
 * Checks when the events system counts as unlocked, under which types its service is found and
 * where its unlock condition comes from. Loading may take a condition from the fetched remote
 * config, then evaluates the one in place, saves the answer and registers the service. Once a hub
 * is there, play view focus and changed world data cause further checks, and the answer reaches
 * the bar's events button as a lock. The tests flip one shared condition object and read back the
 * service, the save and the button.
 */
#include "meta/events/GameEventsManager.h"
#include "meta/events/EventsDataSO.h"

#include "tests/persistence/conditions/FixedCondition.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/view/hub/HubLoading.h"

#include "runs/worlds/GameModeManager.h"

#include "persistence/conditions/CompoundCondition.h"
#include "persistence/conditions/ConditionServices.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "platform/sdk/appservices/AppServices.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// A loaded save and an events service over a condition the test switches, not loaded yet.
class GameEventsManagerTest : public SaveDataTest {
protected:
    // Member initialisers run before this body, so condition already holds the object that the
    // service gets here and the tests flip later.
    GameEventsManagerTest() {
        LoadAll();
        events = SceneObject::Create("Events")->AddComponent<GameEventsManager>();
        events->_DestroyProtectionType = DestroyProtectionType::None;
        events->systemUnlockCondition = condition;
    }

    // The unlock check runs inside StartRoutine(); the step carries the routine past the frame it
    // waits, after which the service is registered.
    void Load() {
        events->StartRoutine(events->LoadingRoutine());
        driver.Step();
    }
    // Hands the values to AppServices as the server's and runs a fetch to its end. Call it before
    // Load(), which is when the remote condition is taken over. A failed ASSERT_TRUE leaves just
    // this helper, and the calling test goes on.
    void Fetch(std::map<std::string, std::string> server) {
        GlobalData::RegisterData(engine::Asset::CreateInstance<RemoteConfigGlobalData>());
        platform::sdk::appservices::AppServices::SetServerValues(std::move(server));
        platform::sdk::appservices::AppServices::SetFetchOutcome(
            platform::sdk::appservices::TaskStatus::RanToCompletion);
        RemoteConfigFetcher::Fetch();
        driver.Run(2);
        ASSERT_TRUE(RemoteConfigFetcher::IsFetchFinished());
    }

    // Shared with the service, so a new value is what its next check finds; changing it does not
    // cause a check.
    std::shared_ptr<FixedCondition> condition = std::make_shared<FixedCondition>(true);
    GameEventsManager* events = nullptr;
};

TEST_F(GameEventsManagerTest, OnceLoadedItIsTheEventsServiceUntilDestroyed) {
    // The condition is already true, so false here shows that the answer comes from a check made
    // earlier, not from the condition itself.
    EXPECT_FALSE(events->SystemUnlocked()) << "false before the first check";
    EXPECT_EQ(Service<IGameEventsService>(), nullptr);
    Load();
    EXPECT_EQ(Service<GameEventsManager>(), events);
    // The same object is found under its own type and under the interface.
    EXPECT_EQ(Service<IGameEventsService>(), events);
    engine::Object::DestroyImmediate(events->GetSceneObject());
    EXPECT_EQ(Service<IGameEventsService>(), nullptr);
}

TEST_F(GameEventsManagerTest, TheLoadChecksTheUnlockAndSavesTheAnswer) {
    // Load() would also step the frame, which writes the save, and the dirty state could not be
    // seen.
    events->StartRoutine(events->LoadingRoutine());
    EXPECT_TRUE(events->SystemUnlocked());
    EXPECT_TRUE(SaveData::EventsData()->SystemUnlocked());
    EXPECT_TRUE(SaveData::EventsData()->IsDirty()) << "written at the end of the frame";
    driver.Step();
    EXPECT_FALSE(SaveData::EventsData()->IsDirty());
}

TEST_F(GameEventsManagerTest, WithoutAConditionTheSystemStaysLocked) {
    events->systemUnlockCondition = nullptr;
    Load();
    EXPECT_FALSE(events->SystemUnlocked());
}

TEST_F(GameEventsManagerTest, ThePlayViewsFocusAndChangedWorldDataCheckAgainOnceTheHubIsThere) {
    auto* worlds = SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
    RegisterService<GameModeManager>(worlds);
    // The load has to end locked, so that a later unlock can only come from a new check.
    condition->value = false;
    Load();
    ASSERT_FALSE(events->SystemUnlocked());
    condition->value = true;
    worlds->WorldDataChanged().Dispatch();
    EXPECT_FALSE(events->SystemUnlocked()) << "nothing listens before the hub registers";

    const HubWithBar made = CreateHubWithBar();
    // Records the locks it is given; the last entry is the present one, with false for unlocked.
    RecordingNavigationButton* button = made.bar->AddButton(ScreenID::EventsScreen);
    LoadHub(*made.hub, driver);
    driver.Step();
    EXPECT_TRUE(events->SystemUnlocked()) << "checked once more when the hub registered";
    EXPECT_FALSE(button->locks.empty());
    EXPECT_FALSE(button->locks.back());

    condition->value = false;
    made.hub->PlayViewFocused.Dispatch();
    EXPECT_FALSE(events->SystemUnlocked()) << "a condition that turns false locks again";
    EXPECT_TRUE(button->locks.back());
    condition->value = true;
    worlds->WorldDataChanged().Dispatch();
    EXPECT_TRUE(events->SystemUnlocked());
    EXPECT_FALSE(button->locks.back());

    engine::Object::DestroyImmediate(events->GetSceneObject());
    // Turned false so that a leftover listener would show itself by saving false over the stored
    // true. The save is read because events now points to a destroyed object.
    condition->value = false;
    made.hub->PlayViewFocused.Dispatch();
    worlds->WorldDataChanged().Dispatch();
    EXPECT_TRUE(SaveData::EventsData()->SystemUnlocked()) << "a destroyed service no longer listens";
    UnregisterService<GameModeManager>(worlds);
}

TEST_F(GameEventsManagerTest, TheRemoteConditionReplacesTheDesignersOnlyWhenItReadsAsACondition) {
    // replaced tells which condition the service ends up with, warned whether the load logs that
    // it refused the remote one. A known type that is no condition is refused just like an unknown
    // type, while a config without the key is passed over silently.
    const struct {
        const char* config;
        bool replaced;
        bool warned;
    } cases[] = {
        {R"({"UnlockSystemCondition":{"$type":"CompoundCondition","operator":1,"conditions":[]}})", true, false},
        {R"({"UnlockSystemCondition":{"$type":"RemoteConfigGlobalData"}})", false, true},
        {R"({"UnlockSystemCondition":{"$type":"NoSuchCondition"}})", false, true},
        {R"({"UnlockSystemCondition":"not a condition"})", false, true},
        {R"({"UnlockSystemCondition":""})", false, false},
        {R"({"Other":1})", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        Fetch({{"events_config", c.config}});
        // Begins after the fetch, so it captures the messages of this case's load.
        engine::LogCapture log;
        Load();
        if (c.replaced) {
            EXPECT_NE(std::dynamic_pointer_cast<CompoundCondition>(events->systemUnlockCondition), nullptr);
            // With an empty list nothing can match, so the remote condition is false while the
            // designer's is true; the answer thus shows which one was used.
            EXPECT_FALSE(events->SystemUnlocked()) << "any of no conditions";
        } else {
            EXPECT_EQ(events->systemUnlockCondition, condition);
            EXPECT_TRUE(events->SystemUnlocked());
        }
        EXPECT_EQ(log.Contains("the designer condition stays"), c.warned);
        // A load may overwrite systemUnlockCondition, so the next case gets a new service with the
        // designer's condition put back. Without this, the CompoundCondition from the first case
        // would still be in place in the second.
        engine::Object::DestroyImmediate(events->GetSceneObject());
        events = SceneObject::Create("Events")->AddComponent<GameEventsManager>();
        events->_DestroyProtectionType = DestroyProtectionType::None;
        events->systemUnlockCondition = condition;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
