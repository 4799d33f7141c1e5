/*
 * Fills one item cell and passes its taps on. SetItem rewrites the pictures, texts and marks from
 * the item, so a reused cell keeps nothing of the item before it, and may then ask for the gear-on
 * badge. BindClick stores the handler, and OnClicked calls it with the item the cell holds at the
 * time of the tap.
 */
#include "equipment/screen/EquipItemDisplay.h"

#include "equipment/screen/EquipmentNotificationsController.h"

#include "equipment/inventory/InventoryManager.h"

#include "services/notifications/GlobalNotificationHolder.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(EquipItemDisplay, "Quarnis.EquipItemDisplay", "Quarnis", ParentViewBehaviour);

void EquipItemDisplay::SetItem(const ItemPtr& item, bool displayNotify) {
    _item = item;
    // The item, its definition and the type may each be missing. The parts that depend on them
    // then get a null sprite, an empty level text or 0 stars, so a null item blanks the cell.
    const ItemDefinition* definition = item ? item->Definition().get() : nullptr;
    const ItemTypeDefinition* type = definition ? definition->Type().get() : nullptr;
    if (engine::Image* image = itemImage.Get()) image->SetSprite(definition ? definition->Icon() : nullptr);
    if (engine::Image* frame = frameImage.Get())
        frame->SetSprite(item && item->Rarity() ? item->Rarity()->FrameImage() : nullptr);
    if (engine::Image* icon = slotIcon.Get()) icon->SetSprite(type ? type->SmallIcon() : nullptr);
    if (engine::Text* text = levelText.Get()) text->SetText(item ? std::to_string(item->Level()) : std::string());
    if (StarsDisplay* stars = gradeDisplay.Get()) stars->SetStars(item ? item->Grade() : 0);
    // The marks go off before the badge is asked for, because UpdateGearOnNotification returns
    // without touching it for an equipped item or without the inventory service.
    SetUpgradeNotificationActive(false);
    SetSelectionActive(false);
    SetHighlightCorners(false);
    if (displayNotify) UpdateGearOnNotification();
}

void EquipItemDisplay::UpdateGearOnNotification() {
    InventoryManager* inventory = Service<InventoryManager>();
    if (!_item || inventory == nullptr || inventory->IsItemEquipped(*_item)) return;
    bool on = false;
    const EquipmentNotificationsController* badges = inventory->NotificationsController();
    const ItemTypeDefinition* type = _item->Definition() ? _item->Definition()->Type().get() : nullptr;
    if (badges != nullptr && type != nullptr) {
        // One slot is enough: for a type with two allowed slots the badge goes on when either
        // slot's node has its own notification enabled.
        for (const ItemSlotType slot : type->AllowedSlots()) {
            std::shared_ptr<GlobalNotificationHolder> node;
            if (badges->TryGetEmptyNotificationForSlot(slot, node) && node->OwnNotificationEnabled()) {
                on = true;
                break;
            }
        }
    }
    SetActive(gearOnNotification, on);
}

void EquipItemDisplay::BindClick(const ClickHandler& handler, bool equipped) {
    _handler = handler;
    _equipped = equipped;
    engine::Button* target = button.Get();
    // The button calls this cell, which calls the handler: once bound, a rebinding swaps the handler
    // only, so that a refresh of a pooled cell allocates nothing.
    if (target == nullptr || _boundButton == target) return;
    target->OnClick().RemoveAllListeners();
    target->OnClick().AddListener(engine::PersistentEvent::Listener::Bind(this, &EquipItemDisplay::OnClicked));
    _boundButton = target;
}

void EquipItemDisplay::OnClicked() {
    if (_handler) _handler(_item, _equipped);
}

} // namespace quarnis
