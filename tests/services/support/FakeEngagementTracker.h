#pragma once
// An engagement tracker for tests: the eligibility and the total as the test sets them.

#include "services/records/IEngagementTimeTracker.h"

#include <cstdint>
#include <optional>

namespace quarnis::test {

class FakeEngagementTracker : public IEngagementTimeTracker {
public:
    bool eligible = true;
    std::optional<std::int64_t> total;

    bool IsUserEligibleForTracking() override { return eligible; }
    std::optional<std::int64_t> TotalUserEngagement() override { return total; }
    std::int64_t TrackingStartTimestamp() override { return 0; }
    std::int64_t GetCurrentTimestamp() override { return 0; }
};

} // namespace quarnis::test
