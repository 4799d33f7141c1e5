#pragma once
// A localised notification preset that always asks for its own schedule, without options; a new one
// fires once, 60 seconds after it is scheduled.

#include "services/notifications/LocalNotificationPreset.h"

#include "services/records/ScheduleSetup.h"

#include <optional>

namespace quarnis {

class LocalAutoNotificationPreset : public LocalNotificationPreset {
public:
    quarnis::ScheduleSetup ScheduleSetup{60};

    std::optional<quarnis::ScheduleSetup> OnRescheduleRequest(std::optional<Options>& options) override {
        options.reset();
        return ScheduleSetup;
    }

    template <class V>
    void Fields(V& v) {
        LocalNotificationPreset::Fields(v);
        v("ScheduleSetup", ScheduleSetup);
    }
};

} // namespace quarnis
