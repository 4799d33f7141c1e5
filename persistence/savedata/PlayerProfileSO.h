#pragma once
// The save object of the "playerdata" storage; its members come with the player profile.

#include "persistence/storage/AJsonSaveObjectDirty.h"

namespace quarnis {

class PlayerProfileSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {}
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
