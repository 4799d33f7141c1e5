#include "services/records/ScheduleSetup.h"

#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"

#include <stdexcept>

namespace quarnis {

int ScheduleSetup::SecondsFromNow() const {
    switch (Type) {
    case ScheduleTypes::SingleAfterSeconds: return FirstTriggerInSeconds;
    case ScheduleTypes::SingleByDateTime: {
        const base::runtime::DateTime at = FirstTrigger.dateTime;
        const base::runtime::DateTime now = at.Kind() == base::runtime::DateTimeKind::Utc
                                                ? base::runtime::DateTime::UtcNow()
                                                : base::runtime::DateTime::Now();
        return static_cast<int>((at - now).TotalSeconds());
    }
    }
    throw std::out_of_range("ScheduleSetup.Type: " + std::to_string(static_cast<int>(Type)));
}

std::string ScheduleSetup::PrintSchedule() const {
    const long long seconds = SecondsFromNow();
    const long long days = seconds / 86'400;
    const long long hours = seconds % 86'400 / 3'600;
    const long long minutes = seconds % 3'600 / 60;
    return "trigger in " + std::to_string(days) + "d, " + std::to_string(hours) + "h, " + std::to_string(minutes) +
           "m, " + std::to_string(seconds % 60) + "s";
}

} // namespace quarnis
