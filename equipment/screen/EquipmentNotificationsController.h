#pragma once
// The equipment badges: per slot, an upgrade node that is on while the item equipped there can be
// levelled up or enchanted now, and an empty node that is on while the slot is empty and an unequipped
// item could go there. Both follow the equipment service's changes; the upgrade nodes also follow the
// currency changes.

#include "services/notifications/GlobalNotificationHolder.h"

#include "economy/currencies/Wallet.h"

#include "persistence/conditions/ItemSlotType.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>
#include <vector>

namespace quarnis {

class ICurrencyChange;
class InventoryManager;

class EquipmentNotificationsController : public engine::ScriptBehaviour {
public:
    using Node = std::shared_ptr<GlobalNotificationHolder>;

    struct SlotNotification {
        ItemSlotType slot = ItemSlotType::Undefined;
        Node node;

        template <class V>
        void Fields(V& v) {
            v("slot", slot);
            v("node", node);
        }
    };

    // Designer settings: the first entry of a slot counts.
    std::vector<SlotNotification> slotUpgradeNotifications;
    std::vector<SlotNotification> slotEmptyNotifications;

    bool TryGetUpgradeNotificationForSlot(ItemSlotType slot, Node& node) const;
    bool TryGetEmptyNotificationForSlot(ItemSlotType slot, Node& node) const;
    void UpdateState();
    void UpdateUpgradeNotifications();
    void UpdateEmptyNotifications();

    template <class V>
    void Fields(V& v) {
        v("slotUpgradeNotifications", slotUpgradeNotifications);
        v("slotEmptyNotifications", slotEmptyNotifications);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnInventory(InventoryManager* inventory);
    void OnCurrencyChanged(ACurrencyPocket*, const ICurrencyChange&) { UpdateUpgradeNotifications(); }

    InventoryManager* _inventory = nullptr;
    Wallet::ChangeSignal* _currencySignal = nullptr;
};

} // namespace quarnis
