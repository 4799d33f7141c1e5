#pragma once
// The save object of the "equipment" storage; its members come with the inventory.

#include "persistence/storage/AJsonSaveObjectDirty.h"

namespace quarnis {

class EquipmentSO : public AJsonSaveObjectDirty {
public:
    void WriteDefaults() override {}

    template <class V>
    void JsonMembers(V&) {}
};

} // namespace quarnis
