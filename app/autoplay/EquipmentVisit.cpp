/*
 * Chooses the next button of an equipment visit from what is open at the moment, with no state of
 * its own. Find() looks from the inside out: an item window first, then the equipment screen, then
 * the play screen. FittingItem() and WeaponToLevel() supply the goal at each level, an item for an
 * empty slot coming before a weapon upgrade. Once neither has work left, the same path closes the
 * window and goes back.
 */
#include "app/autoplay/EquipmentVisit.h"

#include "app/autoplay/MenuScreens.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/screen/EquipmentDisplayController.h"
#include "equipment/windows/ItemEquipWindowController.h"

#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"
#include "view/windows/WindowState.h"
#include "view/windows/utilities/CloseWindowButton.h"

#include "base/runtime/EnumReflection.h"
#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace quarnis::autoplay {

namespace {

using ItemPtr = InventoryManager::ItemPtr;

engine::Button* Usable(engine::Button* button) {
    return button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() ? button : nullptr;
}

// The first unequipped item whose type allows a slot that holds nothing.
ItemPtr FittingItem(const InventoryManager& inventory) {
    for (const ItemPtr& item : inventory.GetInventory()) {
        const ItemTypeDefinition* type = item && item->Definition() ? item->Definition()->Type().get() : nullptr;
        if (type == nullptr) continue;
        // One empty slot is enough: with two allowed slots, the first taken and the second empty,
        // the item is still returned.
        for (const ItemSlotType slot : type->AllowedSlots()) {
            ItemPtr equipped;
            if (!inventory.TryGetEquipped(slot, equipped)) return item;
        }
    }
    return nullptr;
}

ItemPtr WeaponToLevel(const InventoryManager& inventory) {
    ItemPtr weapon;
    // The lookup has to come first, because weapon is dereferenced only after one was found.
    return inventory.TryGetEquipped(ItemSlotType::Weapon, weapon) && weapon->IsUpgradePurchaseAvailable() ? weapon
                                                                                                          : nullptr;
}

engine::Button* CloseOf(const ItemEquipWindowController& window) {
    // The closing component and the button are looked up on the same object, and the first pair
    // that can be tapped wins.
    for (CloseWindowButton* close : window.GetSceneObject()->GetComponentsInChildren<CloseWindowButton>())
        if (engine::Button* button = Usable(close->GetSceneObject()->GetComponent<engine::Button>())) return button;
    return nullptr;
}

} // namespace

bool EquipmentVisit::Wanted() {
    const InventoryManager* inventory = Service<InventoryManager>();
    return inventory != nullptr && (FittingItem(*inventory) != nullptr || WeaponToLevel(*inventory) != nullptr);
}

engine::Button* EquipmentVisit::Find(bool mayStart) {
    InventoryManager* inventory = Service<InventoryManager>();
    const ScreenManager* screens = Service<ScreenManager>();
    if (inventory == nullptr || screens == nullptr || screens->IsChanging()) return nullptr;
    if (const WindowManager* windows = Service<WindowManager>()) {
        for (const WindowManager::RecordPtr& record : windows->OpenedWindows()) {
            auto* window = record ? dynamic_cast<ItemEquipWindowController*>(record->WindowController()) : nullptr;
            if (window == nullptr) continue;
            // An item window that is not ready blocks everything behind it: returning here keeps
            // the screen below from being tapped.
            if (window->State() != WindowState::Opened || !window->HasFocus() || !window->Interactive()) return nullptr;
            const ItemPtr& item = window->CurrentItem();
            // Compared with a fresh search, since the item in the window may no longer be the one
            // to equip.
            if (!window->Equipped() && item != nullptr && item == FittingItem(*inventory))
                if (engine::Button* equip = Usable(window->equipButton.Get())) return equip;
            // After a level-up the window stays the target as long as WeaponToLevel() still
            // returns this weapon; after that the close button is next.
            if (window->Equipped() && item != nullptr && item == WeaponToLevel(*inventory))
                if (engine::Button* level = Usable(window->upgradeButton.Get())) return level;
            return CloseOf(*window);
        }
    }
    EquipmentDisplayController* screen = inventory->CurrentDisplayController;
    if (screen != nullptr && screen->IsActiveAndEnabled()) {
        if (screen->IsAnimating() || screen->IsOverlayOpen()) return nullptr;
        EquipItemDisplay* cell = nullptr;
        // The lookup fills cell before it is read. A cell that is found but cannot be tapped gives
        // null, which waits rather than moving on to the weapon.
        if (const ItemPtr item = FittingItem(*inventory); item && screen->TryGetInventoryItemDisplay(*item, cell))
            return Usable(cell->button.Get());
        if (const ItemPtr weapon = WeaponToLevel(*inventory); weapon && screen->TryGetEquipItemDisplay(*weapon, cell))
            return Usable(cell->button.Get());
        return MenuScreens::ChangeTo("PlayScreen");
    }
    // The way to the equipment is on the play screen: elsewhere (in a run) the scene is not searched.
    const ScreenDetail* shown = screens->ActiveScreen();
    const bool onPlayScreen = shown != nullptr && shown->ScreenName == "PlayScreen";
    // mayStart is asked only here, so a visit already begun is finished and left even while new
    // ones are not allowed.
    return mayStart && onPlayScreen && Wanted() ? MenuScreens::ChangeTo("EquipmentScreen") : nullptr;
}

} // namespace quarnis::autoplay
