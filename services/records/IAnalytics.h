#pragma once
// The analytics service as the earlier subsystems see it.

#include "core/services/IService.h"

#include <string>

namespace quarnis {

class IAnalytics : public IService {
public:
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // An event without parameters.
    virtual void LogEvent(const std::string& eventName) = 0;
};

} // namespace quarnis
