#pragma once
// When a local notification fires: a number of whole seconds after it is scheduled, or at a date.

#include "core/data/UDateTime.h"

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class ScheduleTypes { SingleAfterSeconds = 0, SingleByDateTime = 1 };
PLATFORM_REFLECT_ENUM(ScheduleTypes, SingleAfterSeconds, SingleByDateTime);

struct ScheduleSetup {
    ScheduleTypes Type = ScheduleTypes::SingleAfterSeconds;
    int FirstTriggerInSeconds = 0;
    Vanto::DataStructures::UDateTime FirstTrigger;

    ScheduleSetup() = default;
    // A single trigger that many seconds after scheduling, with no date.
    explicit ScheduleSetup(int seconds) : Type(ScheduleTypes::SingleAfterSeconds), FirstTriggerInSeconds(seconds) {}

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("FirstTriggerInSeconds", FirstTriggerInSeconds);
        v("FirstTrigger", FirstTrigger);
    }
};

} // namespace quarnis
