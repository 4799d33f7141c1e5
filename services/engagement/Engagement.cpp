/*
 * Looks the tracker up on each call instead of keeping a pointer, so a replaced tracker is picked
 * up.
 */
#include "services/engagement/Engagement.h"

#include "services/records/IEngagementTimeTracker.h"

#include "core/services/Services.h"

namespace quarnis {

std::optional<std::int64_t> Engagement::Time() {
    IEngagementTimeTracker* tracker = Service<IEngagementTimeTracker>();
    return tracker != nullptr ? tracker->TotalUserEngagement() : std::nullopt;
}

} // namespace quarnis
