#pragma once
// The notification package's vocabulary: a channel, a notification to send, and a notification the
// device received or that the app was opened from.

#include "base/runtime/DateTime.h"
#include "base/runtime/EnumReflection.h"
#include "base/runtime/TimeSpan.h"

#include <optional>
#include <string>

namespace platform::sdk::notifications {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
PLATFORM_REFLECT_ENUM(Importance, None, Low, Default, High);

struct AndroidNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct NotificationColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

struct AndroidNotification {
    std::string title;
    std::string text;
    base::runtime::DateTime fireTime;
    std::optional<base::runtime::TimeSpan> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<NotificationColor> color;
};

struct ReceivedNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
};

// A notification the package keeps until it fires or is cancelled.
struct ScheduledNotification {
    int id = 0;
    std::string channel;
    AndroidNotification notification;
};

} // namespace platform::sdk::notifications
