/*
 * Registers the date-time type for JSON and turns stored text back into a value.
 */
#include "core/data/UDateTime.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"

namespace quarnis::Vanto::DataStructures {

PLATFORM_REGISTER_JSON_TYPE(UDateTime, "Vanto.DataStructures.UDateTime", "Vanto")
    .Attribute(Serialization::JsonTypeNameAttribute::Key, "UDateTime");

bool UDateTime::LinkRegistration() { return true; }

// The identity test comes first; a missing other sorts before this object, hence 1.
int UDateTime::CompareTo(const UDateTime* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    return dateTime.CompareTo(other->dateTime);
}

base::runtime::DateTime UDateTime::ConvertToDateTime(std::string_view text) {
    base::runtime::DateTime value;
    // A failed parse returns MinValue explicitly, so nothing depends on what the parser left in
    // value.
    if (!base::runtime::DateTime::TryParseRoundTrip(text, value)) return base::runtime::DateTime::MinValue;
    return value;
}

} // namespace quarnis::Vanto::DataStructures
