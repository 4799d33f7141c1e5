#pragma once
// A provider that drops everything and reports the availability set in its data (ready by default).

#include "services/analytics/AAnalyticsImplementation.h"

namespace quarnis {

class MockAnalyticsImplementation : public AAnalyticsImplementation {
public:
    // Designer-set as "Availability"; the trailing underscore keeps it apart from the method of that name.
    AvailabilityState Availability_ = AvailabilityState::Initialized;

    AvailabilityState Availability() const override { return Availability_; }
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, std::int32_t) override {}
    void LogEvent(const std::string&, const std::string&, std::int64_t) override {}
    void LogEvent(const std::string&, const std::string&, double) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const AnalyticsParameters&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetCurrentScreen(const std::string&, const std::string&) override {}
    using AAnalyticsImplementation::LogEvent;

    template <class V>
    void Fields(V& v) {
        v("Availability", Availability_);
    }
};

} // namespace quarnis
