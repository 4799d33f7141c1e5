// A game preset read from its asset file keeps the fields of every base beside its own.
#include "services/notifications/WeeklyRewardNotificationPreset.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Writes a preset as JSON into a temporary assets folder, loads it through the resource loader and
// compares its fields with what was written.
class NotificationPresetAsset : public engine::test::EngineTest {
protected:
    // The folder must exist before the test opens a file in it. The assets member is ready here,
    // since members are initialised before the constructor body runs.
    NotificationPresetAsset() {
        std::filesystem::create_directories(assets / "Notifications");
        engine::Resources::SetAssetsRoot(assets.string());
    }
    ~NotificationPresetAsset() override { std::filesystem::remove_all(assets); }

    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("quarnis-notification-preset-assets-" + std::to_string(::getpid()));
};

TEST_F(NotificationPresetAsset, TheWeeklyPresetReadsItsTimerAndTheBasesIdChannelAndTerms) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it.
    std::ofstream(assets / "Notifications" / "Weekly.json")
        << R"({"$type": "Quarnis.WeeklyRewardNotificationPreset", "UniqueID": 12, "NotificationProfile": "rewards",
              "titleTerm": {"localizedString": {"Term": "Notifications/WeeklyTitle"}}, "ID_TimerToCheck": "weekly_reward"})";
    const auto preset = engine::Resources::Load<WeeklyRewardNotificationPreset>("Notifications/Weekly");
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->ID_TimerToCheck, "weekly_reward");
    EXPECT_EQ(preset->UniqueID, 12);
    EXPECT_EQ(preset->NotificationProfile, "rewards");
    EXPECT_EQ(preset->titleTerm.Term(), "Notifications/WeeklyTitle");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
