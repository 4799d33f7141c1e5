#pragma once
// When a local notification fires: a number of whole seconds after it is scheduled, or at a date.

#include "core/data/UDateTime.h"

#include "base/runtime/EnumReflection.h"

#include <string>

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
    // Seconds truncated toward zero to whole seconds.
    explicit ScheduleSetup(double seconds) : ScheduleSetup(static_cast<int>(seconds)) {}
    explicit ScheduleSetup(float seconds) : ScheduleSetup(static_cast<int>(seconds)) {}
    // A single trigger at that moment.
    explicit ScheduleSetup(const Vanto::DataStructures::UDateTime& at)
        : Type(ScheduleTypes::SingleByDateTime), FirstTrigger(at) {}

    // The whole seconds from now until the trigger: the seconds, or the time to the date by the
    // device's local clock. Another type is std::out_of_range.
    int SecondsFromNow() const;
    // "trigger in {days}d, {hours}h, {minutes}m, {seconds}s".
    std::string PrintSchedule() const;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("FirstTriggerInSeconds", FirstTriggerInSeconds);
        v("FirstTrigger", FirstTrigger);
    }
};

} // namespace quarnis
