/*
 * Turns equipment and currency changes into badge states on notification nodes, one table of nodes
 * for upgrades and one for empty slots. Start waits for the inventory service and subscribes to
 * currency changes; once the inventory arrives, its change signal drives a recount of both tables,
 * while a currency change recounts the upgrades alone. Each recount reads the inventory service
 * afresh and does nothing while there is none.
 */
#include "equipment/screen/EquipmentNotificationsController.h"

#include "equipment/inventory/InventoryManager.h"

#include "economy/currencies/ICurrencyManager.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "base/runtime/EnumReflection.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(EquipmentNotificationsController, "Quarnis.EquipmentNotificationsController", "Quarnis",
                     engine::ScriptBehaviour);

namespace {

bool FindNode(const std::vector<EquipmentNotificationsController::SlotNotification>& table, ItemSlotType slot,
              EquipmentNotificationsController::Node& node) {
    // An entry without a node is passed over, so a later entry of the same slot can still serve.
    // On failure `node` keeps its old value.
    for (const auto& entry : table)
        if (entry.slot == slot && entry.node) {
            node = entry.node;
            return true;
        }
    return false;
}

} // namespace

bool EquipmentNotificationsController::TryGetUpgradeNotificationForSlot(ItemSlotType slot, Node& node) const {
    return FindNode(slotUpgradeNotifications, slot, node);
}

bool EquipmentNotificationsController::TryGetEmptyNotificationForSlot(ItemSlotType slot, Node& node) const {
    return FindNode(slotEmptyNotifications, slot, node);
}

void EquipmentNotificationsController::Start() {
    AGame::WhenService<InventoryManager>()->Then(
        base::runtime::Delegate<void(InventoryManager*)>::Bind(this, &EquipmentNotificationsController::OnInventory));
    if (ICurrencyManager* currencies = Service<ICurrencyManager>())
        if ((_currencySignal = currencies->SignalOnCurrencyChange()))
            _currencySignal->AddListener(
                Wallet::ChangeSignal::Callback::Bind(this, &EquipmentNotificationsController::OnCurrencyChanged));
}

void EquipmentNotificationsController::OnDestroy() {
    // The kept pointer is only compared until the service proves to be the same one still, since
    // the inventory may be gone before this object.
    if (_inventory != nullptr && Service<InventoryManager>() == _inventory)
        _inventory->EquipmentChanged.RemoveListener(
            base::signals::Signal<>::Callback::Bind(this, &EquipmentNotificationsController::UpdateState));
    if (_currencySignal != nullptr && Service<ICurrencyManager>() != nullptr)
        _currencySignal->RemoveListener(
            Wallet::ChangeSignal::Callback::Bind(this, &EquipmentNotificationsController::OnCurrencyChanged));
    _inventory = nullptr;
    _currencySignal = nullptr;
}

void EquipmentNotificationsController::OnInventory(InventoryManager* inventory) {
    // Hearing of the same inventory again must not add the listener a second time.
    if (inventory == nullptr || inventory == _inventory) return;
    _inventory = inventory;
    inventory->EquipmentChanged.AddListener(
        base::signals::Signal<>::Callback::Bind(this, &EquipmentNotificationsController::UpdateState));
    // The signal tells of later changes only, so the equipment already there is counted here.
    UpdateState();
}

void EquipmentNotificationsController::UpdateState() {
    UpdateUpgradeNotifications();
    UpdateEmptyNotifications();
}

void EquipmentNotificationsController::UpdateUpgradeNotifications() {
    const InventoryManager* inventory = Service<InventoryManager>();
    if (inventory == nullptr) return;
    for (const SlotItemPair& pair : inventory->GetAllEquipped()) {
        Node node;
        if (!TryGetUpgradeNotificationForSlot(pair.Slot, node)) continue;
        // Either purchase is enough: an item that can be enchanted but not levelled up gives true
        // || false, so the node is on. A pair without an item turns its node off.
        node->SetOwnNotificationEnabled(
            pair.Item && (pair.Item->IsEnchantPurchaseAvailable() || pair.Item->IsUpgradePurchaseAvailable()));
    }
}

void EquipmentNotificationsController::UpdateEmptyNotifications() {
    const InventoryManager* inventory = Service<InventoryManager>();
    if (inventory == nullptr) return;
    // Goes over the slot values rather than the equipped pairs, because empty slots are the ones
    // wanted here.
    for (const ItemSlotType slot : base::runtime::EnumValues<ItemSlotType>()) {
        Node node;
        if (!TryGetEmptyNotificationForSlot(slot, node)) continue;
        InventoryManager::ItemPtr equipped;
        // An empty slot with a fitting item gives !false && true, so the node is on; equipping
        // something there makes the first part false and turns it off.
        node->SetOwnNotificationEnabled(!inventory->TryGetEquipped(slot, equipped) && inventory->HasItemForSlot(slot));
    }
}

} // namespace quarnis
