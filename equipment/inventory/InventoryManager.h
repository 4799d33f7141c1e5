#pragma once
// The equipment service. It owns no data of its own: it works on the saved equipment (EquipmentSO of the
// "equipment" storage), which it validates once when it loads. It adds, equips, unequips and destroys
// items, keeps the per-rarity counts of the unequipped items and the experience tokens the player owns,
// answers queries over definitions and items, turns token values back into token currencies, applies the
// equipped items' modifiers at every full stat refresh, and tells screens what changed through
// EquipmentChanged (at the end of the frame) and ItemChanged (at once, with the item).
//
// Found under its own type, as the run's IEquippedItems and as the conditions' IInventoryService, once
// its loading routine has ended; it also claims the item leaves of the global reward claimer.

#include "equipment/inventory/EquipmentSO.h"
#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemTypeDefinition.h"
#include "equipment/items/TokenCurrencyDefinition.h"

#include "runs/run/IEquippedItems.h"
#include "runs/run/SlotItemPair.h"

#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/IRewardClaimerFactory.h"
#include "economy/rewards/IRewardLeafClaimer.h"

#include "persistence/conditions/ConditionServices.h"
#include "persistence/conditions/ItemSlotType.h"
#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarnis {

class AItemInstanceComparer;
class EquipmentDisplayController;
class EquipmentNotificationsController;
class TallyRewardClaimer;

class InventoryManager : public ALoadableServiceManagerAs<InventoryManager, IEquippedItems>,
                         public IInventoryService,
                         public IRewardLeafClaimer {
public:
    using ItemPtr = std::shared_ptr<InventorySystem::ItemInstance>;
    using RarityPtr = std::shared_ptr<ItemRarityDefinition>;
    using DefinitionPtr = std::shared_ptr<ItemDefinition>;
    using DefinitionFilter = std::function<bool(const ItemDefinition&)>;
    using ItemFilter = std::function<bool(const InventorySystem::ItemInstance&)>;
    using TokenCurrencies = std::vector<std::shared_ptr<TokenCurrencyDefinition>>;
    using RarityCounts = std::vector<std::pair<RarityPtr, int>>;

    // Gold asked per experience token when a grade is bought.
    static constexpr int COIN_EXP_ENCHANT_MULTIPLIER = 100;

    // The experience-token currencies; loading leaves out (with an error naming it) one whose token
    // value is below 1, which could never be given back as change.
    TokenCurrencies tokenCurrencies;
    // The equipment badges (a component beside the service, may be missing).
    engine::Ref<EquipmentNotificationsController> notificationsController;
    // The equipment screen's content while one is showing; that screen sets and clears it.
    EquipmentDisplayController* CurrentDisplayController = nullptr;

    base::signals::Signal<> EquipmentChanged;
    base::signals::Signal<ItemPtr> ItemChanged;

    EquipmentNotificationsController* NotificationsController() const;
    const TokenCurrencies& AllTokenCurrencies() const { return tokenCurrencies; }
    // The unequipped items of each rarity of the rarity translator, in its order, as of the last recount.
    const RarityCounts& RarityItemCounts() const { return _rarityItemCounts; }
    int RarityItemCount(const ItemRarityDefinition* rarity) const;
    // The tokens of every unequipped item and of the token currencies' balances, as of the last recount.
    int TotalOwnedTokenValue() const { return _totalOwnedTokenValue; }

    // ---- Definitions ----
    // The item-definition translator's list (empty without one).
    const std::vector<DefinitionPtr>& GetAllItemDefinitions() const;
    // A null filter takes all.
    std::vector<DefinitionPtr> GetItemDefinitions(const DefinitionFilter& filter) const;
    std::vector<DefinitionPtr> GetItemDefinitionsOfType(const std::shared_ptr<ItemTypeDefinition>& type) const;
    const std::vector<RarityPtr>& GetAllRarities() const;
    // The lowest rarity above `rarity` by the rarity order; the lowest of all for none; none above the top.
    RarityPtr GetNextRarity(const RarityPtr& rarity) const;
    // The value as units of the token currencies, the highest first; what is below the smallest is dropped.
    std::shared_ptr<MultiRewardInstance> GetTokenRewardsOfValue(int value) const;

    // ---- Items ----
    std::vector<ItemPtr> GetInventory() const;
    // The saved unequipped list sorted in place (stable) by the comparer.
    void SortInventory(const AItemInstanceComparer& comparer);
    // The unequipped items passing the filter (a null filter takes all), then the equipped ones in table
    // order when asked.
    std::vector<ItemPtr> GetItems(bool includeEquipped, const ItemFilter& filter) const;
    std::vector<ItemPtr> GetItemsOfType(const std::shared_ptr<ItemTypeDefinition>& type, bool includeEquipped) const;
    std::vector<ItemPtr> GetItemsOfRarity(const RarityPtr& rarity, bool includeEquipped) const;
    std::vector<ItemPtr> GetItemsOfRarityAndType(const RarityPtr& rarity,
                                                 const std::shared_ptr<ItemTypeDefinition>& type,
                                                 bool includeEquipped) const;
    std::vector<SlotItemPair> GetAllEquipped() const override;
    bool IsItemEquipped(const InventorySystem::ItemInstance& item) const;
    bool IsItemEquipped(const InventorySystem::ItemInstance& item, ItemSlotType& slot) const;
    bool OwnsItem(const InventorySystem::ItemInstance& item) const;
    bool TryGetEquipped(ItemSlotType slot, ItemPtr& item) const;
    bool HasEquippedInSlot(ItemSlotType slot) override;
    bool HasItemForSlot(ItemSlotType slot) const;
    // Every owned item, equipped ones included.
    int OwnedItemCount() override;

    // ---- Changes (each recounts and dispatches EquipmentChanged at the end of the frame) ----
    void AddItemToInventory(const ItemPtr& item);
    void DestroyItem(const ItemPtr& item);
    // An item equipped in another slot leaves that slot first (its entry stays); a refresh is requested.
    void SetItemEquipped(ItemSlotType slot, const ItemPtr& item);
    // A refresh is requested.
    void UnEquipItem(const ItemPtr& item);
    void InvokeEquipmentChanged();

    // Every equipped item applies its modifiers under its slot's name, in table order.
    void RefreshAllEquippedItemsAttributes();
    // Rebuilds the counts and the owned tokens; an item whose rarity is not a known rarity stops it,
    // with a warning naming the item, and the total keeps its last value.
    void UpdateEquipInfo();

    // ---- The item claims of the global reward claimer ----
    bool Handles(const IRewardInstance& reward) const override;
    bool CanClaim(const IRewardInstance& reward) const override;
    void Claim(IRewardInstance& reward) override;

    void RegisterService() override;
    void UnregisterService() override;

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<InventoryManager>::Fields(v);
        v("tokenCurrencies", tokenCurrencies);
        v("notificationsController", notificationsController);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    static EquipmentSO* Save();
    void OnItemChanged(ItemPtr item);
    void RequestRefresh();
    void Changed();
    void DropUnusableTokenCurrencies();

    base::signals::Signal<>::Callback RefreshAttributes() {
        return base::signals::Signal<>::Callback::Bind(this, &InventoryManager::RefreshAllEquippedItemsAttributes);
    }
    base::signals::Signal<ItemPtr>::Callback ItemChangedHandler() {
        return base::signals::Signal<ItemPtr>::Callback::Bind(this, &InventoryManager::OnItemChanged);
    }

    RarityCounts _rarityItemCounts;
    int _totalOwnedTokenValue = 0;
    bool _listensToStats = false;
    TallyRewardClaimer* _claimer = nullptr;
    // The claimers of items and skills for the currency service, registered while the inventory is loaded.
    std::shared_ptr<IRewardClaimerFactory> _claimerFactory;
};

} // namespace quarnis
