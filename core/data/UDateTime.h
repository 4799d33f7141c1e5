#pragma once
// A date-time that survives serialization: the live value beside its round-trip text, converted
// between the two around every engine and JSON serialization. Text with a zone reads back as the same
// instant in local time; text without one stays unspecified; text that is not a date reads as the
// minimum date-time. The JSON form is {"_dateTime": "<ISO 8601>"}, the JSON type name "UDateTime".

#include "base/runtime/DateTime.h"
#include "base/runtime/Members.h"

#include <string>
#include <string_view>

namespace quarnis::Vanto::DataStructures {

class UDateTime {
public:
    UDateTime() = default;
    UDateTime(base::runtime::DateTime value) : dateTime(value) {}

    // The live value.
    base::runtime::DateTime dateTime = base::runtime::DateTime::MinValue;

    operator base::runtime::DateTime() const { return dateTime; }

    int CompareTo(const base::runtime::DateTime& other) const { return dateTime.CompareTo(other); }
    // 0 for this object itself, 1 for none.
    int CompareTo(const UDateTime* other) const;
    // The general date-time text of the current culture.
    std::string ToString() const { return dateTime.ToString(); }

    // Round-trip text, e.g. 2024-03-05T14:07:09.1234567Z (UTC), ...+01:00 (local), no zone (unspecified).
    static std::string ConvertToString(base::runtime::DateTime value) { return value.ToRoundTripString(); }
    static base::runtime::DateTime ConvertToDateTime(std::string_view text);

    template <class V>
    void Fields(V& v) {
        v("_dateTime", _dateTime);
    }
    // The member is the date-time of the text, written as its round-trip text. It is read as text, so an
    // unparsable date reads as the minimum date-time instead of failing the whole document.
    template <class V>
    void JsonMembers(V& v) {
        v.Property(
            "_dateTime", [this] { return ConvertToString(ConvertToDateTime(_dateTime)); },
            [this](const std::string& text) {
                dateTime = ConvertToDateTime(text);
                _dateTime = ConvertToString(dateTime);
            });
    }

    // Defined beside the type's catalogue registration; calling it links that registration in.
    static bool LinkRegistration();

private:
    friend struct base::runtime::MemberAccess;
    void OnBeforeSerialize() { _dateTime = ConvertToString(dateTime); }
    void OnAfterDeserialize() { dateTime = ConvertToDateTime(_dateTime); }
    void OnSerializing() { _dateTime = ConvertToString(dateTime); }
    void OnDeserialized() { dateTime = ConvertToDateTime(_dateTime); }

    std::string _dateTime;
};

// Every program that includes this header gets the type's catalogue entry (and so its JSON type name).
inline const bool uDateTimeRegistered = UDateTime::LinkRegistration();

} // namespace quarnis::Vanto::DataStructures
