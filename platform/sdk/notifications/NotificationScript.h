#pragma once
// How the notification stand-in behaves (see NotificationCenter.h): whether its initialisation
// succeeds, and the notifications it reports as received, or as the one the app was opened from, at start.

#include "platform/sdk/notifications/NotificationTypes.h"

#include <optional>
#include <vector>

namespace platform::sdk::notifications {

struct NotificationScript {
    bool initializeSucceeds = true;
    // Reported on the received event when the initialisation succeeds, in order.
    std::vector<ReceivedNotification> received;
    // The notification the app was opened from.
    std::optional<ReceivedNotification> clicked;
};

} // namespace platform::sdk::notifications
