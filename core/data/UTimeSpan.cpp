#include "core/data/UTimeSpan.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "platform/json/JsonTypeRegistration.h"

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
    platform::runtime::TimeSpan value;
    timeSpan = platform::runtime::TimeSpan::TryParse(_timeSpan, value) ? value : platform::runtime::TimeSpan::Zero;
}

} // namespace quarnis::Vanto::DataStructures
