#pragma once
// The saved record of engagement time: seconds recorded so far and when tracking started.

#include <cstdint>

namespace quarnis {

class IEngagementTimeSO {
public:
    virtual ~IEngagementTimeSO() = default;
    virtual std::int64_t RecordedTimeSeconds() const = 0;
    virtual void SetRecordedTimeSeconds(std::int64_t value) = 0;
    virtual std::int64_t TrackingStartTimestamp() const = 0;
    virtual void SetTrackingStartTimestamp(std::int64_t value) = 0;
};

} // namespace quarnis
