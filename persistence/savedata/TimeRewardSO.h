#pragma once
// The save object of the "timereward" storage; its members come with the time rewards.

#include "persistence/storage/AJsonSaveObjectDirty.h"

namespace quarnis {

class TimeRewardSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {}
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
