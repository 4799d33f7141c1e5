// The shipped notifications: the default channel at start, the background reminder scheduled when the
// app goes to the background and cancelled when it comes back, and the badge service over the talents'
// badge.
#include "tests/app/ShippedGameTest.h"

#include "services/notifications/NotificationIconsManager.h"
#include "services/notifications/NotificationsManager.h"

#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/scenes/SceneManager.h"
#include "platform/sdk/notifications/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::notifications::NotificationCenter;

class ShippedNotifications : public ShippedGameTest {};

TEST_F(ShippedNotifications, TheBackgroundReminderComesWithAPauseAndGoesWithTheResume) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    driver.Run(120);
    ASSERT_NE(Service<NotificationsManager>(), nullptr);
    const auto channels = NotificationCenter::Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "default");
    EXPECT_EQ(channels[0].name, "Default");
    EXPECT_EQ(channels[0].description, "General gameplay notifications");
    EXPECT_EQ(NotificationCenter::Calls().back(), "cancel all") << "no start reminders are shipped";
    EXPECT_EQ(Service<NotificationsManager>()->CheckIdDuplicity(), std::nullopt);

    driver.Pause();
    // The daily reminder for the end of the daily rewards' first wait, then the come-back reminder.
    const auto scheduled = NotificationCenter::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].id, 1);
    EXPECT_EQ(scheduled[1].id, 2);
    EXPECT_EQ(scheduled[1].channel, "default");
    EXPECT_EQ(scheduled[1].notification.title, "The forest is waiting");
    EXPECT_EQ(scheduled[1].notification.smallIcon, "icon_small");
    driver.Resume();
    EXPECT_TRUE(NotificationCenter::Scheduled().empty());
}

TEST_F(ShippedNotifications, TheBadgeServiceLetsTheTalentsBadgeReachItsListeners) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    driver.Run(120);
    const NotificationIconsManager* badges = Service<NotificationIconsManager>();
    ASSERT_NE(badges, nullptr);
    ASSERT_EQ(badges->globalNotificationHolders.size(), 1u);
    EXPECT_EQ(badges->globalNotificationHolders[0]->Path(), "Talents/TalentsBadge");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
