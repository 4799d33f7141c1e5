#pragma once
// The save object of the "worldprogress" storage; its members come with the worlds service.

#include "persistence/storage/AJsonSaveObjectDirty.h"

namespace quarnis {

class WorldProgressionSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {}

    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
