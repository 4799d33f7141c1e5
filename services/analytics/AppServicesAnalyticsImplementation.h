#pragma once
// The provider of the app-services SDK's analytics. Its initialisation starts the SDK's dependency
// check and ends without waiting; the answer, which comes on a thread of its own, is brought to the
// main thread, where it makes the provider ready ("available") or failed (anything else) for good and
// is announced. Until it is ready every call is dropped, not queued.

#include "services/analytics/AAnalyticsImplementation.h"

#include "platform/sdk/appservices/AppServicesAnalytics.h"

#include <vector>

namespace quarnis {

class AppServicesAnalyticsImplementation : public AAnalyticsImplementation {
public:
    AvailabilityState Availability() const override { return _availability; }
    bool IsInitialized() const { return _availability == AvailabilityState::Initialized; }

    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, std::int32_t parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, std::int64_t parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName, double parameterValue) override;
    void LogEvent(const std::string& eventName, const std::string& parameterName,
                  const std::string& parameterValue) override;
    // Absent entries are dropped; a 32-bit value goes as a 64-bit integer of the same value.
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& value) override;
    // The SDK's standard screen-view event.
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;
    using AAnalyticsImplementation::LogEvent;
    engine::Routine Initialize() override;

    template <class V>
    void Fields(V&) {}

private:
    using Sdk = platform::sdk::appservices::AppServicesAnalytics;

    // Main thread: the check's answer; only the first counts.
    void OnDependencyCheck(bool available);

    AvailabilityState _availability = AvailabilityState::Uninitialized;
    // Reused by every array-form event (so that form is not reentrant).
    std::vector<Sdk::Parameter> _parameters;
};

} // namespace quarnis
