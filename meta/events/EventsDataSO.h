#pragma once
// The save object of the "eventsdata" storage; its members come with the game events.

#include "persistence/storage/AJsonSaveObjectDirty.h"

namespace quarnis {

class EventsDataSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {}

    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
