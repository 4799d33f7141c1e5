#pragma once
// The save object of the "talents" storage; its members come with the talents.

#include "persistence/storage/AJsonSaveObjectDirty.h"

namespace quarnis {

class TalentsSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {}

    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
