#pragma once
// The equipment service, as far as the start-up needs it today: the owned items, which are equipped in
// which slot, the item definitions and rarities of the global data, and the item claims of the global
// reward claimer. Items are kept for the session; their saving comes with the inventory's save object.

#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"

#include "runs/run/IEquippedItems.h"

#include "economy/rewards/IRewardClaimerFactory.h"
#include "economy/rewards/IRewardLeafClaimer.h"

#include "persistence/conditions/ItemSlotType.h"
#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

class TallyRewardClaimer;

// Found under its own type and as the equipped items that the run reports.
class InventoryManager : public ALoadableServiceManagerAs<InventoryManager, IEquippedItems>, public IRewardLeafClaimer {
public:
    using ItemPtr = std::shared_ptr<ItemInstance>;
    using DefinitionFilter = std::function<bool(const ItemDefinition&)>;
    using ItemFilter = std::function<bool(const ItemInstance&)>;

    // A null item is ignored; an item already owned is not added twice.
    void AddItemToInventory(const ItemPtr& item);
    // Slot and item pairs, in slot order.
    std::vector<std::pair<ItemSlotType, ItemPtr>> GetAllEquipped() const override;
    bool HasEquippedInSlot(ItemSlotType slot) const;
    // Equips an owned item (added to the inventory when it is not owned); none empties the slot.
    void SetItemEquipped(ItemSlotType slot, const ItemPtr& item);

    // The rarities and item definitions of the translators in the global data (none without them); a
    // null filter takes all.
    std::vector<std::shared_ptr<ItemRarityDefinition>> GetAllRarities() const;
    std::vector<std::shared_ptr<ItemDefinition>> GetItemDefinitions(const DefinitionFilter& filter) const;
    std::vector<ItemPtr> GetItems(bool includeEquipped, const ItemFilter& filter) const;

    // The item claims of the global reward claimer.
    bool Handles(const IRewardInstance& reward) const override;
    bool CanClaim(const IRewardInstance& reward) const override;
    void Claim(IRewardInstance& reward) override;

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<InventoryManager>::Fields(v);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    bool IsEquipped(const ItemInstance& item) const;

    std::vector<ItemPtr> _items;
    std::vector<std::pair<ItemSlotType, ItemPtr>> _equipped;
    TallyRewardClaimer* _claimer = nullptr;
    // The claimers of items and skills for the currency service, registered while the inventory is loaded.
    std::shared_ptr<IRewardClaimerFactory> _claimerFactory;
};

} // namespace quarnis
