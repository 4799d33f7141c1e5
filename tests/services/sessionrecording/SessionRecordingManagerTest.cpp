// Session-recording sampling over the SDK stand-in: the remote switch and chance, the draw kept in the
// app save, the recording at each start and after a real-money purchase.
#include "services/sessionrecording/SessionRecordingManager.h"

#include "services/sessionrecording/ISessionRecordingManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "platform/sdk/sessionrecording/SessionRecording.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::sessionrecording::SessionRecording;
using Calls = std::vector<std::string>;

constexpr const char* kKey = "session_recording";
// The settings receive this key, and a later test asks the SDK whether it was set up with the same
// one.
constexpr const char* kApiKey = "00112233445566778899aabbccddeeff00112233";

class SessionRecordingTest : public SaveDataTest {
protected:
    // The saves are loaded and the remote table is registered before any manager exists, because
    // its loading reads the remote value and stores the draw in the app save.
    SessionRecordingTest() {
        LoadAll();
        table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
        GlobalData::RegisterData(table);
        settings = engine::Asset::CreateInstance<SessionRecordingSettings>();
        settings->SetAPIKey(kApiKey);
    }

    // The remote value the fetch will give (none: the key is missing).
    void Remote(std::optional<std::string> value) {
        // Clearing first makes each call replace the earlier value, so a test can change the
        // configuration between two starts.
        table->DefaultValues.clear();
        if (value) table->DefaultValues.push_back({kKey, *value});
    }
    // A new start of the app: a new manager loads, after the fetch when `fetched`.
    SessionRecordingManager* Start(bool fetched = true, const std::string& remoteId = kKey) {
        // The fetch is finished before the manager is created, so its loading finds the values
        // there. With false the test decides when, or whether, the fetch ends.
        if (fetched) RemoteConfigFetcher::FinishWithoutFetch();
        // The manager of the previous start goes at once, so two never load side by side. The app
        // save stays, which is how a draw carries over to the next start.
        if (manager != nullptr) engine::Object::DestroyImmediate(manager->GetSceneObject());
        manager = engine::SceneObject::Create("SessionRecording")->AddComponent<SessionRecordingManager>();
        manager->_DestroyProtectionType = DestroyProtectionType::None;
        // Settings and remote id have to be in place before the loading routine is started below.
        manager->settings = settings;
        manager->updater.RemoteId = remoteId;
        manager->StartRoutine(manager->LoadingRoutine());
        driver.Step();
        return manager;
    }
    // There are three states: no value means the player has not been drawn yet, false means drawn
    // out or refused, and true means chosen for recording.
    static std::optional<bool> Stored() { return SaveData::AppData()->SessionRecordingEnabled(); }

    std::shared_ptr<RemoteConfigGlobalData> table;
    std::shared_ptr<SessionRecordingSettings> settings;
    SessionRecordingManager* manager = nullptr;
};

// Each member falls back by itself: a value with only the chance 0.25 still leaves the switch off,
// and one with only the switch keeps the chance of 0.0002.
TEST_F(SessionRecordingTest, AMissingValueOrMemberKeepsTheDefaults) {
    const struct {
        const char* what;
        std::optional<std::string> remote;
        const char* remoteId;
        bool enabled;
        float chance;
    } cases[] = {
        {"no remote id", std::nullopt, "", false, 0.0002f},
        {"no value", std::nullopt, kKey, false, 0.0002f},
        {"not an object", std::string("\"yes\""), kKey, false, 0.0002f},
        {"only the switch", std::string(R"({"enabled": true})"), kKey, true, 0.0002f},
        {"only the chance", std::string(R"({"chance_to_record_user": 0.25})"), kKey, false, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Remote(c.remote);
        // The capture has to exist before the start, or messages logged during loading would be
        // missed.
        const engine::LogCapture log;
        Start(true, c.remoteId);
        // A configuration without the key is an expected case: the defaults, quietly.
        if (!c.remote) {
            for (const engine::LogEntry& entry : log.Entries())
                EXPECT_NE(entry.level, engine::LogLevel::Warning) << entry.message;
        }
        // An assertion that stops the test, since the lines after it read through the optional.
        ASSERT_TRUE(manager->Config().has_value());
        EXPECT_EQ(manager->Config()->enabled, c.enabled);
        EXPECT_TRUE(manager->Config()->allow_new_users);
        EXPECT_FLOAT_EQ(manager->Config()->chance_to_record_user, c.chance);
    }
    // After five starts the service lookup must give the newest manager, not one that was
    // destroyed.
    EXPECT_EQ(Service<ISessionRecordingManager>(), static_cast<ISessionRecordingManager*>(manager));
}

// The chance of 1 would choose every player, so the stored false can only come from the switch.
// Comparing the generator's state before and after shows that no number was used up.
TEST_F(SessionRecordingTest, WithoutTheSwitchANewPlayerIsStoredFalseWithoutADraw) {
    Remote(R"({"enabled": false, "chance_to_record_user": 1})");
    const engine::Random::State before = engine::Random::GetState();
    Start();
    EXPECT_EQ(Stored(), std::optional<bool>(false));
    EXPECT_EQ(engine::Random::GetState(), before) << "a random number was drawn";
    EXPECT_TRUE(SessionRecording::Calls().empty());
    // The switch on later does not draw again.
    Remote(R"({"enabled": true, "chance_to_record_user": 1})");
    Start();
    EXPECT_EQ(Stored(), std::optional<bool>(false));
    EXPECT_FALSE(SessionRecording::IsRecording());
}

TEST_F(SessionRecordingTest, AChanceOfNothingNeverDrawsAndADrawnPlayerIsRecordedWhileTheSwitchIsOn) {
    Remote(R"({"enabled": true, "chance_to_record_user": 0})");
    Start();
    EXPECT_EQ(Stored(), std::optional<bool>(false));
    EXPECT_TRUE(SessionRecording::Calls().empty());

    // The choice is written by hand while the chance stays 0, so the recording that follows can
    // come only from the stored value and not from a new draw.
    SaveData::AppData()->SetSessionRecordingEnabled(true);
    Start();
    EXPECT_EQ(SessionRecording::Calls(), (Calls{"setup", "start"}));
    EXPECT_TRUE(SessionRecording::IsSetUpWith(kApiKey));
    Remote(R"({"enabled": false})");
    Start();
    // The call list grows over the starts and is not cleared, so a size still at 2 means this
    // start added nothing.
    EXPECT_EQ(SessionRecording::Calls().size(), 2u) << "recorded with the switch off";
    Remote(R"({"enabled": true, "chance_to_record_user": 0})");
    Start();
    // The second pair comes from the last start alone. Switching off in between paused recording
    // but left the stored true untouched.
    EXPECT_EQ(SessionRecording::Calls(), (Calls{"setup", "start", "setup", "start"}));
    EXPECT_EQ(Stored(), std::optional<bool>(true));
}

TEST_F(SessionRecordingTest, AboutHalfOfTheNewPlayersAreDrawnAtAChanceOfAHalf) {
    Remote(R"({"enabled": true, "chance_to_record_user": 0.5})");
    RemoteConfigFetcher::FinishWithoutFetch();
    // The fixed seed makes the run repeatable. With 200 players at 0.5 about 100 are expected with
    // a standard deviation near 7, so the bounds 70 and 130 lie more than four deviations away.
    engine::Random::InitState(7);
    int drawn = 0;
    for (int player = 0; player < 200; ++player) {
        // Removing the stored value turns the same save into a new player's; otherwise the first
        // result would be kept for all 200 rounds.
        SaveData::AppData()->SetSessionRecordingEnabled(std::nullopt);
        Start(false);
        drawn += Stored().value_or(false) ? 1 : 0;
    }
    EXPECT_GT(drawn, 70);
    EXPECT_LT(drawn, 130);
    // A chosen player adds two calls, setup and start, and the others none: 100 chosen would give
    // 200 calls.
    EXPECT_EQ(SessionRecording::Calls().size(), 2u * static_cast<std::size_t>(drawn));
}

TEST_F(SessionRecordingTest, APurchaseRecordsAPlayerStoredFalseEvenWithTheSwitchOff) {
    Remote(std::nullopt);
    Start();
    ASSERT_EQ(Stored(), std::optional<bool>(false));
    manager->StartRecordingAfterPayment();
    // The purchase event is sent before setup and start, and the exact list fixes that order.
    EXPECT_EQ(SessionRecording::Calls(), (Calls{"event RM_purchase", "setup", "start"}));
    EXPECT_TRUE(SessionRecording::IsRecording());
    // The payment also overwrites the stored false, so the player counts as chosen at later
    // starts.
    EXPECT_EQ(Stored(), std::optional<bool>(true));
}

TEST_F(SessionRecordingTest, ADrawBeforeTheFetchWaitsForItAndAManagerGoneByThenDoesNothing) {
    Remote(R"({"enabled": true, "chance_to_record_user": 1})");
    Start(false);
    EXPECT_FALSE(manager->Config().has_value());
    EXPECT_EQ(Stored(), std::nullopt);
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    // The pointer is cleared because Start would otherwise destroy the same object again.
    manager = nullptr;
    Start(false);
    // Both loadings began before this point, but only the second manager still exists. No driver
    // step follows, so finishing the fetch must itself complete the waiting load.
    RemoteConfigFetcher::FinishWithoutFetch();
    ASSERT_TRUE(manager->Config().has_value());
    EXPECT_EQ(Stored(), std::optional<bool>(true));
    // With a chance of 1 a surviving first manager would also have recorded, giving a second setup
    // and start.
    EXPECT_EQ(SessionRecording::Calls(), (Calls{"setup", "start"})) << "the first manager drew too";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
