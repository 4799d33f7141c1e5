/*
 * Checks the analytics provider that forwards calls to the app services SDK once the SDK's
 * dependency check has answered. The check is answered on another thread, and the provider changes
 * state only when a later driver step runs on the main thread. The tests set the answer first,
 * start the initialisation, wait for the check and then step. What reached the SDK is read back
 * from its list of calls.
 */
#include "services/analytics/AppServicesAnalyticsImplementation.h"

#include "core/services/DefaultGame.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/sdk/appservices/AppServices.h"
#include "platform/sdk/appservices/AppServicesAnalytics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::appservices::AppServices;
using platform::sdk::appservices::AppServicesAnalytics;
using platform::sdk::appservices::DependencyStatus;
using platform::sdk::appservices::TaskStatus;

class AppServicesAnalyticsImplementationTest : public engine::test::EngineTest {
protected:
    // Listening starts before any test runs the initialisation, so `announced` holds the
    // provider's whole history of states.
    AppServicesAnalyticsImplementationTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        driver.Step();
        provider = engine::SceneObject::Create("Analytics")->AddComponent<AppServicesAnalyticsImplementation>();
        provider->AvailabilityStateChangeSignal().AddListener(
            AAnalyticsImplementation::AvailabilitySignal::Callback::FromLambda([this](AvailabilityState state) {
                announced.push_back(state);
                // Compared inside the callback, since only there is the announcing thread the
                // current one.
                announcedOnMainThread = std::this_thread::get_id() == mainThread;
            }));
    }
    // Starts the initialisation and lets the answer reach the main thread.
    void Initialize() {
        provider->StartRoutine(provider->Initialize());
        AppServices::WaitForDependencyCheck();
        driver.Step();
    }
    // Uses the five single-event forms, the array form, the user property and the screen, so a
    // test can show that the whole interface either forwards or drops.
    void LogEveryForm() {
        provider->LogEvent("start");
        provider->LogEvent("level", "n", -3);
        provider->LogEvent("coins", "n", std::int64_t{5000000000});
        provider->LogEvent("ratio", "r", 0.5);
        provider->LogEvent("offer", "id", "gems");
        provider->LogEvent("many", {AnalyticsParameter("a", 1)});
        provider->SetUserProperty("test_user", "false");
        provider->SetCurrentScreen("Play", "Menu");
    }

    AppServicesAnalyticsImplementation* provider = nullptr;
    std::vector<AvailabilityState> announced;
    // Taken while the fixture is constructed, on the same thread that runs the test body and the
    // driver.
    const std::thread::id mainThread = std::this_thread::get_id();
    bool announcedOnMainThread = false;
};

TEST_F(AppServicesAnalyticsImplementationTest, AnAvailableSdkMakesItReadyOnTheMainThreadAndEarlierCallsAreDropped) {
    // The answer has to be in place before Initialize asks for it.
    AppServices::SetDependencyAnswer(TaskStatus::RanToCompletion, DependencyStatus::Available);
    provider->StartRoutine(provider->Initialize());
    // The routine ended without waiting for the answer.
    EXPECT_EQ(provider->Availability(), AvailabilityState::Uninitialized);
    LogEveryForm();
    AppServices::WaitForDependencyCheck();
    // The answer exists by now but waits for a frame; a change here would have happened off the
    // main thread.
    EXPECT_EQ(provider->Availability(), AvailabilityState::Uninitialized) << "changed on the answering thread";
    driver.Step();
    EXPECT_EQ(provider->Availability(), AvailabilityState::Initialized);
    EXPECT_TRUE(provider->IsInitialized());
    EXPECT_EQ(announced, std::vector<AvailabilityState>{AvailabilityState::Initialized});
    EXPECT_TRUE(announcedOnMainThread);
    // Nothing of what came before was queued for later.
    driver.Run(3);
    EXPECT_TRUE(AppServicesAnalytics::Calls().empty());

    LogEveryForm();
    // The same kind of value arrives differently by form: the single form sends -3 as a 32-bit
    // int, while the array form widens 1 to a long. A screen change arrives as an ordinary event
    // named screen_shown with two text parameters.
    EXPECT_EQ(AppServicesAnalytics::CallTexts(), (std::vector<std::string>{
                                                     "event start()",
                                                     "event level(n:int=-3)",
                                                     "event coins(n:long=5000000000)",
                                                     "event ratio(r:double=0.5)",
                                                     "event offer(id:text=\"gems\")",
                                                     "event many(a:long=1)",
                                                     "property test_user=\"false\"",
                                                     "event screen_shown(screen_name:text=\"Play\", "
                                                     "screen_class:text=\"Menu\")",
                                                 }));
}

TEST_F(AppServicesAnalyticsImplementationTest, AnyOtherAnswerFailsItForGoodAndEveryCallIsDropped) {
    struct Row {
        TaskStatus check;
        DependencyStatus status;
        bool throws;
    };
    // Two rows pair an Available status with a check that faulted or was canceled, so the status
    // counts only when the check itself ran to completion. The last row has a good answer but
    // makes the check throw.
    for (const Row row : {Row{TaskStatus::RanToCompletion, DependencyStatus::UnavailableOther, false},
                          Row{TaskStatus::Faulted, DependencyStatus::Available, false},
                          Row{TaskStatus::Canceled, DependencyStatus::Available, false},
                          Row{TaskStatus::RanToCompletion, DependencyStatus::Available, true}}) {
        // Packs the row into one number for the failure message: ten times the status plus the
        // check, and 100 more for the row that throws.
        SCOPED_TRACE(static_cast<int>(row.status) * 10 + static_cast<int>(row.check) + (row.throws ? 100 : 0));
        announced.clear();
        // A provider that failed stays failed, so each row needs a new one, and its listener has
        // to be added again because the old signal went with the old provider.
        engine::Object::DestroyImmediate(provider->GetSceneObject());
        provider = engine::SceneObject::Create("Analytics")->AddComponent<AppServicesAnalyticsImplementation>();
        provider->AvailabilityStateChangeSignal().AddListener(
            AAnalyticsImplementation::AvailabilitySignal::Callback::FromLambda(
                [this](AvailabilityState state) { announced.push_back(state); }));
        AppServices::SetDependencyAnswer(row.check, row.status);
        AppServices::SetCheckThrows(row.throws);
        const engine::LogCapture capture;
        Initialize();
        EXPECT_EQ(provider->Availability(), AvailabilityState::Failed);
        EXPECT_EQ(announced, std::vector<AvailabilityState>{AvailabilityState::Failed});
        // Only the throwing row logs an error with this text; the other answers fail it without
        // that message.
        EXPECT_EQ(capture.Contains("could not start"), row.throws);
        LogEveryForm();
        EXPECT_TRUE(AppServicesAnalytics::Calls().empty());
    }
}

TEST_F(AppServicesAnalyticsImplementationTest, AnArrayDropsAbsentEntriesAndWidensA32BitValueInOrder) {
    // No answer is set here: the assertion below relies on the SDK's default one making the
    // provider ready.
    Initialize();
    ASSERT_TRUE(provider->IsInitialized());
    // Shifting 1 by 40 gives 1099511627776, too large for 32 bits, so it shows that the wide value
    // is not cut while -7 is widened beside it.
    provider->LogEvent("run",
                       {std::nullopt, AnalyticsParameter("small", -7), AnalyticsParameter("big", std::int64_t{1} << 40),
                        std::nullopt, AnalyticsParameter("ratio", 0.25), AnalyticsParameter("name", "forest")});
    // An array holding nothing but an absent entry still sends the event, just without parameters.
    provider->LogEvent("empty", AnalyticsParameters{std::nullopt});
    const std::vector<AppServicesAnalytics::Call> calls = AppServicesAnalytics::Calls();
    ASSERT_EQ(calls.size(), 2u);
    const std::vector<AppServicesAnalytics::Parameter> expected{
        {"small", std::int64_t{-7}}, {"big", std::int64_t{1} << 40}, {"ratio", 0.25}, {"name", std::string("forest")}};
    EXPECT_EQ(calls[0].parameters, expected);
    // The 32-bit value reached the SDK as a 64-bit integer, not as the one-integer form's 32-bit one.
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(calls[0].parameters[0].value));
    EXPECT_EQ(calls[1].ToString(), "event empty()");
}

TEST_F(AppServicesAnalyticsImplementationTest, AnAnswerThatComesAfterTheProviderIsGoneChangesNothing) {
    provider->StartRoutine(provider->Initialize());
    AppServices::WaitForDependencyCheck();
    // Destroyed between the answer and the step that would deliver it, so the delivery finds its
    // provider gone and must do nothing: no announcement and no log entry in the two frames that
    // follow.
    engine::Object::DestroyImmediate(provider->GetSceneObject());
    const engine::LogCapture capture;
    driver.Run(2);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_TRUE(announced.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
