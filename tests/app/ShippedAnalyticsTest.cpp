// The shipped analytics service: a fan-out of the app-services SDK's provider and the data folder's
// log. It registers through the log whatever the SDK's dependency check says; the SDK hears only what
// comes once its check said "available", and nothing when it said anything else. A reboot starts the
// service again over the same log; a player whose record is empty after two app openings is not new.
#include "services/analytics/AnalyticsLogImplementation.h"
#include "services/records/IAnalytics.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"
#include "persistence/storage/DirtyFlag.h"
#include "services/records/TimeTrackerSO.h"
#include "tests/app/BootUntilLoaded.h"
#include "tests/persistence/StorageTest.h"
#include "tests/services/support/ConsentAnswered.h"
#include "tests/view/backend/RegistrationDeclined.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/scenes/SceneManager.h"
#include "platform/sdk/appservices/AppServices.h"
#include "platform/sdk/appservices/AppServicesAnalytics.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::appservices::AppServices;
using platform::sdk::appservices::AppServicesAnalytics;

struct DependencyCase {
    const char* name;
    const char* script;
    bool sdkHears;
};

class ShippedAnalytics : public StorageTest, public ::testing::WithParamInterface<DependencyCase> {
protected:
    ShippedAnalytics() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
        engine::Application::SetIsPlaying(true);
    }
    ~ShippedAnalytics() override { engine::Application::SetIsPlaying(false); }

    // The log's lines that hold the text.
    std::size_t Logged(const std::string& text) const {
        std::istringstream in(ReadBytes(AnalyticsLogImplementation::kFileName));
        std::size_t count = 0;
        for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
};

constexpr const char* kTestUser = R"("kind":"user property","name":"test_user","value":"false")";
constexpr const char* kNewUser = R"("kind":"event","name":"new_user")";

TEST_P(ShippedAnalytics, TheServiceRegistersThroughTheLogAndTheSdkHearsOnlyOnceAvailable) {
    WriteBytes(AppServices::kScriptFileName, GetParam().script);
    quarnis::test::AnswerConsentQuestions();
    quarnis::test::DeclineRegistrationOffers();
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    ASSERT_TRUE(BootUntilLoaded(driver));
    IAnalytics* analytics = Service<IAnalytics>();
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(Logged(kTestUser), 1u);
    EXPECT_EQ(Logged(kNewUser), 1u);
    analytics->LogEvent("probe", "n", 1);
    driver.Run(5);
    EXPECT_EQ(Logged(R"("name":"probe","parameters":[{"name":"n","type":"int","value":1}])"), 1u);
    // What came before the SDK's answer was dropped, not kept for later: the real-user property is set
    // the moment the service registers through the log, at least a frame before the answer, which the
    // check's own thread gives. Whether the engagement tracker's later "new_user" and the loader's
    // "loading" come before or after that answer is the thread's timing, so the SDK hears the end of
    // that order, from any point; what comes later is always heard.
    const std::vector<std::string> heard = AppServicesAnalytics::CallTexts();
    const std::vector<std::string> logged{"event new_user()", "event loading(loadingTime:long=0)",
                                          "event probe(n:int=1)"};
    if (!GetParam().sdkHears) {
        EXPECT_TRUE(heard.empty());
    } else {
        ASSERT_FALSE(heard.empty());
        ASSERT_LE(heard.size(), logged.size());
        EXPECT_EQ(heard,
                  std::vector<std::string>(logged.end() - static_cast<std::ptrdiff_t>(heard.size()), logged.end()));
    }

    // A reboot destroys the managers and makes them again: the player is marked again, not new again.
    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(BootUntilLoaded(driver));
    ASSERT_NE(Service<IAnalytics>(), nullptr);
    EXPECT_NE(Service<IAnalytics>(), analytics);
    EXPECT_EQ(Logged(kTestUser), 2u);
    EXPECT_EQ(Logged(kNewUser), 1u);
}

TEST_P(ShippedAnalytics, APlayerWithAnEmptyRecordWhoOpenedTheAppTwiceIsNeverNew) {
    WriteBytes(AppServices::kScriptFileName, GetParam().script);
    quarnis::test::AnswerConsentQuestions();
    quarnis::test::DeclineRegistrationOffers();
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    ASSERT_TRUE(BootUntilLoaded(driver));
    ASSERT_EQ(Logged(kNewUser), 1u);
    // The record emptied and the app opened twice, as an older version may have left them.
    SaveData::AppData()->SetAppOpenCount(2);
    SaveData::AppData()->SetDirty(DirtyFlag::Immediate);
    EngagementTimeSO& record = SaveData::TimeTracker()->GetEngagementTimeSO();
    record.SetRecordedTimeSeconds(0);
    record.SetTrackingStartTimestamp(0);
    SaveData::TimeTracker()->SetDirty(DirtyFlag::Immediate);
    driver.Run(5);
    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(BootUntilLoaded(driver));
    ASSERT_NE(Service<IAnalytics>(), nullptr);
    EXPECT_EQ(Logged(kTestUser), 2u);
    EXPECT_EQ(Logged(kNewUser), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Dependencies, ShippedAnalytics,
    ::testing::Values(DependencyCase{"Available", R"({"dependencies": "Available"})", true},
                      DependencyCase{"UnavailableOther", R"({"dependencies": "UnavailableOther"})", false}),
    [](const ::testing::TestParamInfo<DependencyCase>& info) { return std::string(info.param.name); });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
