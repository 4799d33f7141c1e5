/*
 * Follows a chain from the game to the inventory, its first item and that item's display, and
 * answers null at the first link that is missing. Nothing is stored, so each call reflects the
 * inventory and screen of that moment.
 */
#include "menus/tutorials/FirstItemDisplayReference.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/screen/EquipItemDisplay.h"
#include "equipment/screen/EquipmentDisplayController.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(FirstItemDisplayReference, "Quarnis.FirstItemDisplayReference", "Quarnis",
                     ATutorialSceneObjectReference, engine::Asset);

engine::SceneObject* FirstItemDisplayReference::GetValue() {
    if (!AGame::HasInstance()) return nullptr;
    const InventoryManager* inventory = Service<InventoryManager>();
    if (inventory == nullptr) return nullptr;
    const auto items = inventory->GetItems(false, nullptr);
    const EquipmentDisplayController* display = inventory->CurrentDisplayController;
    if (items.empty() || items.front() == nullptr || display == nullptr) return nullptr;
    EquipItemDisplay* itemDisplay = nullptr;
    // Only the front item is tried: if the screen has no display for it, the answer is null even
    // when later items have one.
    if (!display->TryGetInventoryItemDisplay(*items.front(), itemDisplay) || itemDisplay == nullptr) return nullptr;
    return itemDisplay->GetSceneObject();
}

} // namespace quarnis
