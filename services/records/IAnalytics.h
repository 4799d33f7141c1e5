#pragma once
// The analytics service: named events with parameters, user properties and the screen shown. Callers
// look it up and skip their logging while it is not registered; nothing is queued.

#include "services/records/AnalyticsParameter.h"

#include "core/services/IService.h"

#include <cstdint>
#include <string>

namespace quarnis {

class IAnalytics : public IService {
public:
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName,
                          std::int32_t parameterValue) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName,
                          std::int64_t parameterValue) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName, double parameterValue) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& value) = 0;
    virtual void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) = 0;

    // A bool, float, enum or other integer is not a parameter value.
    template <UnsupportedAnalyticsValue T>
    void LogEvent(const std::string& eventName, const std::string& parameterName, T parameterValue) = delete;
};

} // namespace quarnis
