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
};

} // namespace quarnis
