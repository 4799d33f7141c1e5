/*
 * Registers the time-span type for JSON, orders spans and restores the live value from its text.
 */
#include "core/data/UTimeSpan.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"

namespace quarnis::Vanto::DataStructures {

PLATFORM_REGISTER_JSON_TYPE(UTimeSpan, "Vanto.DataStructures.UTimeSpan", "Vanto")
    .Attribute(Serialization::JsonTypeNameAttribute::Key, "UTimeSpan");

bool UTimeSpan::LinkRegistration() { return true; }

int UTimeSpan::CompareTo(const UTimeSpan* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    return timeSpan.CompareTo(other->timeSpan);
}

void UTimeSpan::ReadText() {
    base::runtime::TimeSpan value;
    // Overwrites the live value even when parsing fails, so no earlier span survives a load of bad
    // text.
    timeSpan = base::runtime::TimeSpan::TryParse(_timeSpan, value) ? value : base::runtime::TimeSpan::Zero;
}

} // namespace quarnis::Vanto::DataStructures
