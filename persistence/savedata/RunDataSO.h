#pragma once
// The save object of the "rundata" storage; its members come with the run data.

#include "persistence/storage/AJsonSaveObjectDirty.h"

namespace quarnis {

class RunDataSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {}
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
