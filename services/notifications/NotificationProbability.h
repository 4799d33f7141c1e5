#pragma once
// One entry of the notifications service's priority list: the preset, how far (in seconds) it must
// stay from the notifications scheduled before it in the same batch (0 or less: no rule), and the
// chance that it is skipped.

#include "services/records/ALocalNotificationPreset.h"

#include <memory>

namespace quarnis {

struct NotificationProbability {
    std::shared_ptr<ALocalNotificationPreset> Notification;
    int MinSecondsFromOtherNotifications = 0;
    float ChanceToSkip = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Notification", Notification);
        v("MinSecondsFromOtherNotifications", MinSecondsFromOtherNotifications);
        v("ChanceToSkip", ChanceToSkip);
    }
};

} // namespace quarnis
