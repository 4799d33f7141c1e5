#pragma once
// The reminder that the daily reward is ready: while the player keeps the reminder on and the daily
// timer runs, it fires when the timer ends (whole seconds); the first time it also notes when the
// daily reward was opened. Otherwise it asks for no schedule.

#include "persistence/skins/QuarnisLocalNotificationPreset.h"

#include "services/records/ScheduleSetup.h"

#include <optional>

namespace quarnis {

class DailyRewardNotificationPreset : public QuarnisLocalNotificationPreset {
public:
    std::optional<ScheduleSetup> OnRescheduleRequest(std::optional<Options>& options) override;

    template <class V>
    void Fields(V& v) {
        QuarnisLocalNotificationPreset::Fields(v);
    }
};

} // namespace quarnis
