#pragma once
// The save object of the "timetracker" storage: the engagement-time record. Its setter does not mark
// the save dirty; the engagement-time tracker schedules the writes.

#include "persistence/storage/AJsonSaveObjectDirty.h"
#include "services/records/EngagementTimeSO.h"

#include <utility>

namespace quarnis {

class TimeTrackerSO : public AJsonSaveObjectDirty {
public:
    EngagementTimeSO& GetEngagementTimeSO() { return _engagementTimeSO; }
    const EngagementTimeSO& GetEngagementTimeSO() const { return _engagementTimeSO; }
    void SetEngagementTimeSO(EngagementTimeSO record) { _engagementTimeSO = std::move(record); }

    void WriteDefaults() override { _engagementTimeSO = EngagementTimeSO(); }
    template <class V>
    void JsonMembers(V& v) {
        v("EngagementTimeSO", _engagementTimeSO);
    }

private:
    EngagementTimeSO _engagementTimeSO;
};

} // namespace quarnis
