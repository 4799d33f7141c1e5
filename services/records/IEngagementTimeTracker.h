#pragma once
// The engagement tracker as the other subsystems see it: whether the user's time in the app is measured
// and the seconds measured so far.

#include "core/services/IService.h"

#include <cstdint>
#include <optional>

namespace quarnis {

class IEngagementTimeTracker : public IService {
public:
    virtual bool IsUserEligibleForTracking() = 0;
    // The recorded seconds plus those since tracking started; none when not initialised or not eligible.
    virtual std::optional<std::int64_t> TotalUserEngagement() = 0;
    // The clock value at which the running measurement started: 0 never tracked, -1 stopped.
    virtual std::int64_t TrackingStartTimestamp() = 0;
    // Clock seconds.
    virtual std::int64_t GetCurrentTimestamp() = 0;
};

} // namespace quarnis
