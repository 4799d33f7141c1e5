/*
 * Puts the big icon of the slot's type on the slot once, in Awake, and afterwards switches the
 * item cell on with an item or off without one.
 */
#include "equipment/screen/EquipSlotDisplay.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(EquipSlotDisplay, "Quarnis.EquipSlotDisplay", "Quarnis", AViewBehaviour);

void EquipSlotDisplay::Awake() {
    AViewBehaviour::Awake();
    if (engine::Image* icon = slotIcon.Get(); icon && typeDefinition) icon->SetSprite(typeDefinition->BigIcon());
}

void EquipSlotDisplay::SetEmpty() {
    // The hidden cell still refers to its last item until the next SetItem.
    if (EquipItemDisplay* cell = itemDisplay.Get()) cell->GetSceneObject()->SetActive(false);
}

void EquipSlotDisplay::SetItem(const EquipItemDisplay::ItemPtr& item) {
    EquipItemDisplay* cell = itemDisplay.Get();
    if (cell == nullptr) return;
    cell->GetSceneObject()->SetActive(true);
    cell->SetItem(item, false);
}

} // namespace quarnis
