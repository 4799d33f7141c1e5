#pragma once
// A provider of our own that a user can read: every call appends one JSON object on a line of its own
// to "analytics.jsonl" in the data folder, with the timer service's local time, the kind ("event",
// "user property", "screen"), the name and what the call carried:
//   {"time":"2026-03-02T07:00:00","kind":"event","name":"level","parameters":[{"name":"n","type":"int","value":3}]}
//   {"time":"...","kind":"user property","name":"test_user","value":"false"}
//   {"time":"...","kind":"screen","name":"PlayScreen","class":"Menu"}
// Parameter types are "int", "long", "double" and "text"; absent entries of an array are left out.
// It is ready once the file is open; a folder it cannot write is one error naming the path, and it
// has failed. A write that fails later is one error too, and nothing more is written.

#include "services/analytics/AAnalyticsImplementation.h"

#include <fstream>
#include <string>

namespace quarnis {

class AnalyticsLogImplementation : public AAnalyticsImplementation {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    AvailabilityState Availability() const override { return _availability; }
    // Where the log is written; empty before the initialisation.
    const std::string& Path() const { return _path; }

    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, std::int32_t parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, std::int64_t parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, double parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;
    using AAnalyticsImplementation::LogEvent;
    // Opens the file for appending.
    engine::Routine Initialize() override;

    template <class V>
    void Fields(V&) {}

private:
    void SetAvailability(AvailabilityState state);
    // Appends one line, unless not ready.
    void Write(const std::string& line);
    std::string Now() const;

    AvailabilityState _availability = AvailabilityState::Uninitialized;
    std::string _path;
    std::ofstream _out;
};

} // namespace quarnis
