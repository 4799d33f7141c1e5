#pragma once
// The save object of a registry slot whose own save object is not part of this program: no members,
// so its storage writes "{}" on a fresh install and leaves an existing file alone (SaveDataStorage.h).

#include "persistence/storage/AJsonSaveObjectDirty.h"

namespace quarnis {

class UnlinkedSaveObject : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {}
    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
