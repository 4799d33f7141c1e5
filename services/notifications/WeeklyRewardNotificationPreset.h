#pragma once
// The reminder that a weekly reward is ready: while the timer it watches runs, it fires when that timer
// ends (seconds rounded to the nearest whole one). Otherwise it asks for no schedule.

#include "persistence/skins/QuarnisLocalNotificationPreset.h"

#include "services/records/ScheduleSetup.h"

#include <optional>
#include <string>

namespace quarnis {

class WeeklyRewardNotificationPreset : public QuarnisLocalNotificationPreset {
public:
    std::string ID_TimerToCheck;

    std::optional<ScheduleSetup> OnRescheduleRequest(std::optional<Options>& options) override;

    template <class V>
    void Fields(V& v) {
        QuarnisLocalNotificationPreset::Fields(v);
        v("ID_TimerToCheck", ID_TimerToCheck);
    }
};

} // namespace quarnis
