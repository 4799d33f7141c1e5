// The notification package stand-in: its script from the data folder, the same id replacing, cancels
// logged with what they cancel, and the received event at initialisation.
#include "platform/sdk/notifications/NotificationCenter.h"

#include "tests/engine/EngineTest.h"
#include "tests/engine/core/TempDataFolder.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace platform::sdk::notifications::test {
namespace QUARNIS_FILE_SCOPE {

// Builds a notification whose tests differ by title and minute alone: Titled("Second", 2) fires on
// 1 January 2026 at 09:02:00.
AndroidNotification Titled(const std::string& title, int minute) {
    AndroidNotification notification;
    notification.title = title;
    notification.fireTime = base::runtime::DateTime(2026, 1, 1, 9, minute, 0);
    return notification;
}

class NotificationCenterTest : public engine::test::EngineTest {};

TEST_F(NotificationCenterTest, TheSameIdReplacesAndEachCallIsLoggedWithIdChannelTitleAndTime) {
    ASSERT_TRUE(NotificationCenter::Initialize());
    NotificationCenter::SendNotificationWithExplicitID(Titled("First", 1), "default", 4);
    NotificationCenter::SendNotificationWithExplicitID(Titled("Second", 2), "events", 4);
    NotificationCenter::SendNotificationWithExplicitID(Titled("Other", 3), "default", 5);
    // Three schedules leave two entries, because id 4 was used twice. The replacement keeps the
    // place of the first, so "Second" stands at index 0, ahead of id 5, although it changed the
    // channel as well.
    ASSERT_EQ(NotificationCenter::Scheduled().size(), 2u);
    EXPECT_EQ(NotificationCenter::Scheduled()[0].notification.title, "Second");
    NotificationCenter::CancelNotification(4);
    NotificationCenter::CancelNotification(4);
    const std::string at2 = base::runtime::DateTime(2026, 1, 1, 9, 2, 0).ToRoundTripString();
    const std::vector<std::string> calls = NotificationCenter::Calls();
    // Three schedules and two cancels make five entries; the sixth is index 0, from Initialize. A
    // replacement is logged as a plain schedule, with no cancel before it, and a cancel that finds
    // nothing is still logged.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[2], "schedule 4 on events 'Second' at " + at2);
    EXPECT_EQ(calls[4], "cancel 4 on events 'Second' at " + at2);
    EXPECT_EQ(calls[5], "cancel 4 (none scheduled)");
    NotificationCenter::CancelAllNotifications();
    EXPECT_TRUE(NotificationCenter::Scheduled().empty());
}

TEST_F(NotificationCenterTest, TheDataFoldersScriptSaysHowInitialisationEndsAndWhatWasReceived) {
    const engine::testing::TempDataFolder folder("notifications");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Initialize reads the script.
    std::ofstream(folder.Path() / NotificationCenter::kScriptFileName)
        << R"({"received": [{"id": 3, "channel": "default", "title": "Hi"}], "clicked": {"id": 3}})";
    std::vector<int> received;
    // The handler has to be in place before Initialize, which delivers the scripted notifications
    // before it returns. It captures the local vector by reference.
    NotificationCenter::AddReceivedHandler([&](const ReceivedNotification& n) { received.push_back(n.id); });
    EXPECT_FALSE(NotificationCenter::LastRespondedNotification()) << "nothing before the initialisation";
    ASSERT_TRUE(NotificationCenter::Initialize());
    EXPECT_EQ(received, std::vector<int>{3});
    ASSERT_TRUE(NotificationCenter::LastRespondedNotification());
    EXPECT_EQ(NotificationCenter::LastRespondedNotification()->id, 3);
    // A second initialisation reports nothing again.
    ASSERT_TRUE(NotificationCenter::Initialize());
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(NotificationCenterTest, BadDataIsOneErrorNamingThePlaceAndChangesNothing) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The first case holds a valid "initialize": false ahead of its bad entry. A loader that
    // applied members while reading would keep that false, and the Initialize after the loop would
    // then fail.
    for (const Case& c : std::vector<Case>{{R"({"initialize": false, "received": [{"id": "x"}]})", "'received[0].id'"},
                                           {R"({"initialize": 1})", "'initialize'"},
                                           {"[", "parse"}}) {
        SCOPED_TRACE(c.json);
        // A new capture for each case keeps the count at one; a shared one would also hold the
        // errors of the cases before.
        const engine::LogCapture log;
        EXPECT_FALSE(NotificationCenter::LoadScript(c.json, "test.json"));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(log.Contains("test.json")) << log.Entries()[0].message;
        EXPECT_TRUE(log.Contains(c.error)) << log.Entries()[0].message;
    }
    EXPECT_TRUE(NotificationCenter::Initialize()) << "the failing ending was never taken";
}

TEST_F(NotificationCenterTest, ABadScriptFileIsLoggedWithItsPathAndTheDefaultsStay) {
    const engine::testing::TempDataFolder folder("notifications");
    std::ofstream(folder.Path() / NotificationCenter::kScriptFileName) << R"({"initialize": "no"})";
    const engine::LogCapture log;
    // Initialize still succeeds: a script that cannot be used counts as none, not as a scripted
    // failure.
    EXPECT_TRUE(NotificationCenter::Initialize());
    EXPECT_TRUE(log.Contains((folder.Path() / NotificationCenter::kScriptFileName).string()));
    EXPECT_TRUE(log.Contains("'initialize' is not a boolean"));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::sdk::notifications::test
