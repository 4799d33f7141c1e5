#pragma once
// The game's engagement tracker: seconds of the timer service's local clock since 1970, the record of
// the "timetracker" save, tracking for players with a record or fewer than two app openings, and writes
// held back until the room stops playing.

#include "services/engagement/AEngagementTimeTracker.h"

#include "persistence/storage/ASaveObjectDirty.h"
#include "services/records/IEngagementTimeSO.h"

#include <cstdint>

namespace quarnis {

class EngagementTimeTracker : public AEngagementTimeTracker {
public:
    bool IsUserEligibleForTracking() override;
    // Without a timer service: the local clock.
    std::int64_t GetCurrentTimestamp() override;
    IEngagementTimeSO* Data() override;
    ASaveObjectDirty* RootSaveObject() override;

    template <class V>
    void Fields(V& v) {
        AEngagementTimeTracker::Fields(v);
    }

protected:
    // Queued once on the run service's end-of-level queue; nothing is marked without one.
    void PerformSave() override;

private:
    void MarkSaveDirty() { AEngagementTimeTracker::PerformSave(); }
};

} // namespace quarnis
