#pragma once
// A time span that survives serialization: the live value beside its constant text
// "[-][d.]hh:mm:ss[.fffffff]". Text that does not parse reads as zero. JSON form {"_timeSpan": "..."},
// JSON type name "UTimeSpan".

#include "base/runtime/Members.h"
#include "base/runtime/TimeSpan.h"

#include <cstdint>
#include <string>

namespace quarnis::Vanto::DataStructures {

class UTimeSpan {
public:
    UTimeSpan() = default;
    UTimeSpan(base::runtime::TimeSpan value) : timeSpan(value) {}
    explicit UTimeSpan(std::int64_t ticks) : timeSpan(ticks) {}
    // Results outside the time-span range throw std::out_of_range.
    UTimeSpan(int hours, int minutes, int seconds) : timeSpan(hours, minutes, seconds) {}
    UTimeSpan(int days, int hours, int minutes, int seconds) : timeSpan(days, hours, minutes, seconds) {}
    UTimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
        : timeSpan(days, hours, minutes, seconds, milliseconds) {}

    // The live value.
    base::runtime::TimeSpan timeSpan;

    operator base::runtime::TimeSpan() const { return timeSpan; }
    // 0 for this object itself, 1 for none.
    int CompareTo(const UTimeSpan* other) const;

    template <class V>
    void Fields(V& v) {
        v("_timeSpan", _timeSpan);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("_timeSpan", _timeSpan);
    }

    // Defined beside the type's catalogue registration; calling it links that registration in.
    static bool LinkRegistration();

private:
    friend struct base::runtime::MemberAccess;
    void OnBeforeSerialize() { WriteText(); }
    void OnAfterDeserialize() { ReadText(); }
    void OnSerializing() { WriteText(); }
    void OnDeserialized() { ReadText(); }
    void WriteText() { _timeSpan = timeSpan.ToString(); }
    void ReadText();

    std::string _timeSpan;
};

// Every program that includes this header gets the type's catalogue entry (and so its JSON type name).
inline const bool uTimeSpanRegistered = UTimeSpan::LinkRegistration();

} // namespace quarnis::Vanto::DataStructures
