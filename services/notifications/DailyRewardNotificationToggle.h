#pragma once
// The settings switch of the daily-reward reminder, kept in the app save.

#include "services/notifications/NotificationToggle.h"

namespace quarnis {

class DailyRewardNotificationToggle : public NotificationToggle {
public:
    bool GetToggleState() override;
    void SetToggleState(bool state) override;

    template <class V>
    void Fields(V& v) {
        NotificationToggle::Fields(v);
    }
};

} // namespace quarnis
