#pragma once
// A notification preset that always asks for its own schedule, without options; a new one fires once,
// 60 seconds after it is scheduled.

#include "persistence/skins/QuarnisLocalNotificationPreset.h"

#include "services/records/ScheduleSetup.h"

#include <optional>

namespace quarnis {

class QuarnisAutoNotificationPreset : public QuarnisLocalNotificationPreset {
public:
    quarnis::ScheduleSetup ScheduleSetup{60};

    std::optional<quarnis::ScheduleSetup> OnRescheduleRequest(std::optional<Options>& options) override {
        options.reset();
        return ScheduleSetup;
    }

    template <class V>
    void Fields(V& v) {
        QuarnisLocalNotificationPreset::Fields(v);
        v("ScheduleSetup", ScheduleSetup);
    }
};

} // namespace quarnis
