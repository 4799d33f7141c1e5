#pragma once
// The save object of the "timetracker" storage; its members come with the engagement-time tracker.

#include "persistence/storage/AJsonSaveObjectDirty.h"

namespace quarnis {

class TimeTrackerSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {}
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
