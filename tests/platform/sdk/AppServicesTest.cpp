/*
 * Checks the dependency check, the fetching and activating of remote values, and the script that
 * sets their outcomes. The dependency check answers on another thread and has to be waited for,
 * while fetch and activate answer in later frames stepped by the driver. Values move from the
 * server set through a fetch to activation, and Keys and GetValue show only what was activated.
 * The state is static, and a script file in the data folder is read on first use after
 * World::Reset.
 */
#include "platform/sdk/appservices/AppServices.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace app_services_test {

using platform::sdk::appservices::AppServices;
using platform::sdk::appservices::DependencyStatus;
using platform::sdk::appservices::TaskStatus;

class AppServicesTest : public engine::test::EngineTest {
protected:
    // The error_code overload keeps a failed removal from throwing out of the destructor. The
    // folder member stays empty in tests that write no script, and then there is nothing to
    // remove.
    ~AppServicesTest() override {
        engine::Application::SetPersistentDataPath("");
        std::error_code error;
        if (!folder.empty()) std::filesystem::remove_all(folder, error);
    }
    // The order matters: the file is written and closed, then the data path points at it, then the
    // world is reset so that the next use of AppServices reads it. Since the reading happens that
    // late, a test can open its LogCapture after this call and still catch the error.
    void WriteScript(const std::string& text) {
        folder = engine::testing::MakeUniqueTempFolder("quarnis-appservices");
        std::ofstream(folder / AppServices::kScriptFileName) << text;
        engine::Application::SetPersistentDataPath(folder.string());
        engine::World::Reset();
    }
    std::filesystem::path folder;
};

TEST_F(AppServicesTest, TheDependencyCheckAnswersOnAnotherThread) {
    AppServices::SetDependencyAnswer(TaskStatus::RanToCompletion, DependencyStatus::UnavailableUpdating);
    // A default thread id also differs from this thread's, so it is the check of the answer below,
    // which starts out as another value, that shows the callback ran.
    std::thread::id answeredOn;
    DependencyStatus answer = DependencyStatus::Available;
    AppServices::CheckAndFixDependenciesAsync([&](TaskStatus, DependencyStatus status) {
        answeredOn = std::this_thread::get_id();
        answer = status;
    });
    // The callback writes to locals of this test from another thread, so the wait must finish
    // before they are read or go out of scope.
    AppServices::WaitForDependencyCheck();
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(answer, DependencyStatus::UnavailableUpdating);
}

TEST_F(AppServicesTest, FetchAndActivateContinueOnTheMainThreadInALaterFrame) {
    AppServices::SetServerValues({{"b", "2"}, {"a", "1"}, {"empty", ""}});
    std::vector<std::string> log;
    AppServices::FetchAsync(std::nullopt, [&](TaskStatus status) {
        log.push_back(status == TaskStatus::RanToCompletion ? "fetched" : "fetch failed");
        // A finished fetch alone changes nothing visible; the fetched values appear only once the
        // activation is done.
        EXPECT_TRUE(AppServices::Keys().empty());
        AppServices::ActivateAsync([&](TaskStatus activated) {
            log.push_back(activated == TaskStatus::RanToCompletion ? "activated" : "activate failed");
        });
    });
    EXPECT_TRUE(log.empty());
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"fetched"}));
    // The activation was requested inside the first frame's callback, and its answer comes a frame
    // later, not within the same one.
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"fetched", "activated"}));
    // Keys come back sorted, although "b" was set before "a".
    EXPECT_EQ(AppServices::Keys(), (std::vector<std::string>{"a", "b", "empty"}));
    EXPECT_EQ(AppServices::GetValue("b").StringValue, "2");
    EXPECT_EQ(AppServices::GetValue("missing").StringValue, "");
}

TEST_F(AppServicesTest, AFailedTaskLeavesTheActiveValues) {
    AppServices::SetServerValues({{"a", "1"}});
    AppServices::SetFetchOutcome(TaskStatus::Faulted);
    TaskStatus fetched = TaskStatus::RanToCompletion;
    AppServices::FetchAsync(std::nullopt, [&](TaskStatus status) { fetched = status; });
    // An empty callback is accepted. With the fetch faulted there are no new values to activate,
    // so the key list stays empty.
    AppServices::ActivateAsync({});
    driver.Run(2);
    EXPECT_EQ(fetched, TaskStatus::Faulted);
    EXPECT_TRUE(AppServices::Keys().empty());
}

TEST_F(AppServicesTest, TheDataFolderScriptIsRead) {
    WriteScript(R"({"dependencies": "UnavailableDisabled", "fetch": "Canceled", "values": {"k": "v"}})");
    DependencyStatus answer = DependencyStatus::Available;
    AppServices::CheckAndFixDependenciesAsync([&](TaskStatus, DependencyStatus status) { answer = status; });
    AppServices::WaitForDependencyCheck();
    EXPECT_EQ(answer, DependencyStatus::UnavailableDisabled);
    TaskStatus fetched = TaskStatus::RanToCompletion;
    AppServices::FetchAsync(std::nullopt, [&](TaskStatus status) { fetched = status; });
    driver.Step();
    EXPECT_EQ(fetched, TaskStatus::Canceled);
}

TEST_F(AppServicesTest, BadScriptDataIsOneErrorNamingTheSourceAndPlaceAndChangesNothing) {
    struct Case {
        std::string text;
        std::string place;
    };
    // The cases fail at different stages: an unknown status name, a nested value of the wrong type
    // (named by its dotted path), text that is not valid JSON (placed by column), and a root that
    // is not an object.
    for (const Case& c : std::vector<Case>{{R"({"fetch": "Sometimes"})", "member 'fetch'"},
                                           {R"({"values": {"k": 3}})", "member 'values.k'"},
                                           {R"({"check": )", "column"},
                                           {R"([1])", "root"}}) {
        // Set before the bad script is loaded, so the fetch below can show that the refused script
        // left this outcome alone.
        AppServices::SetFetchOutcome(TaskStatus::Faulted);
        engine::LogCapture log;
        EXPECT_FALSE(AppServices::LoadScript(c.text, "script.json"));
        ASSERT_EQ(log.Entries().size(), 1u) << c.text;
        EXPECT_TRUE(log.Contains("script.json")) << c.text;
        EXPECT_TRUE(log.Contains(c.place)) << c.text;
        TaskStatus fetched = TaskStatus::RanToCompletion;
        AppServices::FetchAsync(std::nullopt, [&](TaskStatus status) { fetched = status; });
        driver.Step();
        EXPECT_EQ(fetched, TaskStatus::Faulted) << c.text;
    }
}

TEST_F(AppServicesTest, AScriptNestedTooDeeplyIsOneErrorNamingTheFileAndTheDepth) {
    // Held by a known member, whose error message would dump it whole.
    constexpr int kLevels = 100000;
    WriteScript(R"({"fetch": )" + std::string(kLevels, '[') + std::string(kLevels, ']') + "}");
    engine::LogCapture log;
    // This first use is what reads the file, so it has to come after the capture is opened.
    EXPECT_TRUE(AppServices::Keys().empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains((folder / AppServices::kScriptFileName).string()));
    // The outer object counts as a level: 1 + 100000 arrays = 100001. By the same count, the 63
    // arrays inside an object below reach exactly 64 and still load.
    EXPECT_TRUE(log.Contains("nests 100001 levels deep, more than the 64 allowed"));
    // The depth allowed still reads.
    EXPECT_TRUE(AppServices::LoadScript(
        R"({"values": {"k": "v"}, "x": )" + std::string(63, '[') + std::string(63, ']') + "}", "script.json"));
}

TEST_F(AppServicesTest, AnUnreadableFileIsLoggedWithItsPath) {
    WriteScript("{oops");
    engine::LogCapture log;
    EXPECT_TRUE(AppServices::Keys().empty());
    EXPECT_TRUE(log.Contains((folder / AppServices::kScriptFileName).string()));
}

} // namespace app_services_test
