#pragma once
// The saved engagement-time record: seconds committed so far ("rec") and the clock value at which the
// running measurement started ("s": 0 never started, -1 stopped).

#include "services/records/IEngagementTimeSO.h"

#include <cstdint>

namespace quarnis {

class EngagementTimeSO : public IEngagementTimeSO {
public:
    std::int64_t RecordedTimeSeconds() const override { return _recordedTimeSeconds; }
    void SetRecordedTimeSeconds(std::int64_t value) override { _recordedTimeSeconds = value; }
    std::int64_t TrackingStartTimestamp() const override { return _trackingStart; }
    void SetTrackingStartTimestamp(std::int64_t value) override { _trackingStart = value; }

    template <class V>
    void JsonMembers(V& v) {
        v("rec", _recordedTimeSeconds);
        v("s", _trackingStart);
    }

private:
    std::int64_t _recordedTimeSeconds = 0;
    std::int64_t _trackingStart = 0;
};

} // namespace quarnis
