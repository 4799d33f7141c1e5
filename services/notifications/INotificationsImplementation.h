#pragma once
// The platform layer under the notifications service: it initialises the device's notification
// package, sends notifications with an explicit id on a channel, and cancels them.

#include "services/records/ALocalNotificationPreset.h"

#include "base/runtime/DateTime.h"

#include <optional>
#include <string>

namespace quarnis {

class INotificationCallbacks;

class INotificationsImplementation {
public:
    using UserData = std::optional<ALocalNotificationPreset::Options>;

    virtual ~INotificationsImplementation() = default;
    virtual void Initialize(INotificationCallbacks* callbacks, bool registerForPush) = 0;
    virtual void ScheduleNotification(int triggerInSeconds, const std::string& title, const std::string& text, int id,
                                      const UserData& userData, const std::string& notificationProfile) = 0;
    virtual void ScheduleNotification(const base::runtime::DateTime& triggerDateTime, const std::string& title,
                                      const std::string& text, int id, const UserData& userData,
                                      const std::string& notificationProfile) = 0;
    virtual void CancelNotification(int uniqueID) = 0;
    virtual void CancelAllNotifications() = 0;
};

} // namespace quarnis
