#pragma once
// A slot of the equipment screen and the slot cell that shows it; two pairs are equal when their slots
// are.

#include "equipment/screen/EquipSlotDisplay.h"

#include "persistence/conditions/ItemSlotType.h"

#include "engine/core/Ref.h"

namespace quarnis {

struct SlotDisplayPair {
    ItemSlotType type = ItemSlotType::Undefined;
    engine::Ref<EquipSlotDisplay> display;

    friend bool operator==(const SlotDisplayPair& a, const SlotDisplayPair& b) { return a.type == b.type; }

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("display", display);
    }
};

} // namespace quarnis
