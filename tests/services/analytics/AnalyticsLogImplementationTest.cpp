/*
 * Checks an analytics provider that writes its calls as JSON lines to a file in the data folder.
 * Open creates the provider, listens for its availability and runs its initialisation; Lines then
 * reads the file back for comparison. A fixed clock makes the time in the lines predictable. The
 * tests also cover appending on a later start, text that is not valid UTF-8 and a folder that
 * cannot be written.
 */
#include "services/analytics/AnalyticsLogImplementation.h"

#include "tests/persistence/StorageTest.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

class AnalyticsLogImplementationTest : public StorageTest {
protected:
    AnalyticsLogImplementationTest() {
        // 07:00 local time (UTC+1).
        DateTime::SetClock(std::make_shared<base::runtime::ManualClock>(
            DateTime(2026, 3, 2, 6, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1)));
    }
    // The clock is set on DateTime as a whole, so without this reset later tests in the same
    // process would keep the fixed time.
    ~AnalyticsLogImplementationTest() override { DateTime::ResetClock(); }

    // The listener is added before the routine starts, so the first announcement is caught.
    // Initialisation finishes inside StartRoutine: the tests read the final state straight after
    // Open, without stepping any frames.
    AnalyticsLogImplementation* Open() {
        auto* log = engine::SceneObject::Create("Log")->AddComponent<AnalyticsLogImplementation>();
        log->AvailabilityStateChangeSignal().AddListener(
            AAnalyticsImplementation::AvailabilitySignal::Callback::FromLambda(
                [this](AvailabilityState state) { announced.push_back(state); }));
        log->StartRoutine(log->Initialize());
        return log;
    }
    // Reads the file anew on each call, while the provider may still be alive, so a line has to be
    // in the file by the time the logging call returns. A newline at the end of the file adds no
    // empty entry.
    std::vector<std::string> Lines() const {
        std::istringstream in(ReadBytes(AnalyticsLogImplementation::kFileName));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::vector<AvailabilityState> announced;
};

// The start shared by the expected lines: 06:00 UTC shown as local time, 07:00, with no offset
// written.
constexpr const char* kTime = R"("time":"2026-03-02T07:00:00",)";

TEST_F(AnalyticsLogImplementationTest, EveryCallIsOneLineWithItsKindNameAndTypedParametersInOrder) {
    AnalyticsLogImplementation* log = Open();
    ASSERT_EQ(log->Availability(), AvailabilityState::Initialized);
    EXPECT_EQ(announced, std::vector<AvailabilityState>{AvailabilityState::Initialized});
    EXPECT_EQ(log->Path(), PathOf(AnalyticsLogImplementation::kFileName));
    log->LogEvent("new_user");
    log->LogEvent("level", "n", 3);
    // Below the 32-bit minimum of -2147483648, so this value survives only if it stays 64-bit all
    // the way to the file.
    log->LogEvent("coins", "n", std::int64_t{-5000000000});
    log->LogEvent("ratio", "r", 0.5);
    log->LogEvent("offer", "id", "gems \"x\"");
    // Six entries give four parameters, as absent ones are skipped without a trace. The type
    // written follows the C++ type and not the size: 1 is "int", while the 64-bit 2 is "long".
    log->LogEvent("run", {AnalyticsParameter("a", 1), std::nullopt, AnalyticsParameter("b", std::int64_t{2}),
                          AnalyticsParameter("c", 1.5), std::nullopt, AnalyticsParameter("d", "e")});
    log->SetUserProperty("test_user", "false");
    log->SetCurrentScreen("PlayScreen", "Menu");
    const std::string t = kTime;
    EXPECT_EQ(
        Lines(),
        (std::vector<std::string>{
            "{" + t + R"("kind":"event","name":"new_user","parameters":[]})",
            "{" + t + R"("kind":"event","name":"level","parameters":[{"name":"n","type":"int","value":3}]})",
            "{" + t + R"("kind":"event","name":"coins","parameters":[{"name":"n","type":"long","value":-5000000000}]})",
            "{" + t + R"("kind":"event","name":"ratio","parameters":[{"name":"r","type":"double","value":0.5}]})",
            "{" + t +
                R"("kind":"event","name":"offer","parameters":[{"name":"id","type":"text","value":"gems \"x\""}]})",
            "{" + t +
                R"("kind":"event","name":"run","parameters":[{"name":"a","type":"int","value":1},)"
                R"({"name":"b","type":"long","value":2},{"name":"c","type":"double","value":1.5},)"
                R"({"name":"d","type":"text","value":"e"}]})",
            "{" + t + R"("kind":"user property","name":"test_user","value":"false"})",
            "{" + t + R"("kind":"screen","name":"PlayScreen","class":"Menu"})",
        }));
}

TEST_F(AnalyticsLogImplementationTest, ALaterStartAppendsToTheLinesAlreadyThere) {
    AnalyticsLogImplementation* first = Open();
    first->SetUserProperty("test_user", "false");
    // The first provider is gone before the second opens the same file, as with two separate runs.
    engine::Object::DestroyImmediate(first->GetSceneObject());
    Open()->SetUserProperty("test_user", "false");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The clock stands still, so the two calls give identical lines, time included.
    EXPECT_EQ(lines[0], lines[1]);
}

TEST_F(AnalyticsLogImplementationTest, TextThatIsNotUtf8IsWrittenReplacedNotRefused) {
    AnalyticsLogImplementation* log = Open();
    // The byte 0xFF never occurs in UTF-8, and 0xC3 starts a two-byte character whose second byte
    // is absent here. The name is expected to carry U+FFFD, the bytes EF BF BD, in place of the
    // bad byte.
    log->LogEvent("bad\xff", "id", std::string("a\xc3"));
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"name\":\"bad\xef\xbf\xbd\""), std::string::npos) << lines[0];
}

TEST_F(AnalyticsLogImplementationTest, AFolderItCannotWriteIsOneErrorNamingThePathAndItFails) {
    // The data folder is a file, so nothing can be made inside it.
    WriteBytes("blocked", "");
    engine::Application::SetPersistentDataPath(PathOf("blocked"));
    // Capturing starts before Open, because the error is logged during initialisation.
    const engine::LogCapture capture;
    AnalyticsLogImplementation* log = Open();
    EXPECT_EQ(log->Availability(), AvailabilityState::Failed);
    EXPECT_EQ(announced, std::vector<AvailabilityState>{AvailabilityState::Failed});
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_NE(capture.Entries()[0].message.find(PathOf("blocked") + "/analytics.jsonl"), std::string::npos)
        << capture.Entries()[0].message;
    log->LogEvent("lost");
    // Logging after the failure leaves the blocking file as empty as it was made.
    EXPECT_EQ(ReadBytes("blocked"), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
