#include "equipment/inventory/InventoryManager.h"

#include "equipment/items/ItemDefinitionsTranslator.h"
#include "equipment/items/ItemRarityDefinitionsTranslator.h"
#include "equipment/items/ItemRewardInstance.h"
#include "equipment/items/RewardClaimerFactory.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/rewards/TallyRewardClaimer.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(InventoryManager, "Quarnis.InventoryManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

engine::Routine InventoryManager::ServiceLoadingRoutine() {
    // The claimer is loaded before the inventory; without one, items come only through AddItemToInventory.
    _claimer = dynamic_cast<TallyRewardClaimer*>(Service<IGlobalRewardClaimer>());
    if (_claimer != nullptr) _claimer->AddLeafClaimer(this);
    _claimerFactory = std::make_shared<RewardClaimerFactory>();
    quarnis::RegisterService<IRewardClaimerFactory>(_claimerFactory);
    co_return;
}

void InventoryManager::OnDestroy() {
    if (_claimer != nullptr && Service<IGlobalRewardClaimer>() == _claimer) _claimer->RemoveLeafClaimer(this);
    _claimer = nullptr;
    if (_claimerFactory) quarnis::UnregisterService<IRewardClaimerFactory>(_claimerFactory.get());
    _claimerFactory = nullptr;
    ALoadableServiceManager<InventoryManager>::OnDestroy();
}

void InventoryManager::AddItemToInventory(const ItemPtr& item) {
    if (!item || std::find(_items.begin(), _items.end(), item) != _items.end()) return;
    _items.push_back(item);
}

std::vector<std::pair<ItemSlotType, InventoryManager::ItemPtr>> InventoryManager::GetAllEquipped() const {
    std::vector<std::pair<ItemSlotType, ItemPtr>> equipped = _equipped;
    std::sort(equipped.begin(), equipped.end(),
              [](const auto& a, const auto& b) { return static_cast<int>(a.first) < static_cast<int>(b.first); });
    return equipped;
}

bool InventoryManager::HasEquippedInSlot(ItemSlotType slot) const {
    return std::any_of(_equipped.begin(), _equipped.end(), [slot](const auto& entry) { return entry.first == slot; });
}

void InventoryManager::SetItemEquipped(ItemSlotType slot, const ItemPtr& item) {
    _equipped.erase(std::remove_if(_equipped.begin(), _equipped.end(),
                                   [&](const auto& entry) { return entry.first == slot || entry.second == item; }),
                    _equipped.end());
    if (!item) return;
    AddItemToInventory(item);
    _equipped.emplace_back(slot, item);
}

bool InventoryManager::IsEquipped(const ItemInstance& item) const {
    return std::any_of(_equipped.begin(), _equipped.end(),
                       [&item](const auto& entry) { return entry.second.get() == &item; });
}

std::vector<std::shared_ptr<ItemRarityDefinition>> InventoryManager::GetAllRarities() const {
    std::shared_ptr<ItemRarityDefinitionsTranslator> translator = GlobalData::Get<ItemRarityDefinitionsTranslator>();
    if (!translator) return {};
    return translator->Definitions();
}

std::vector<std::shared_ptr<ItemDefinition>>
InventoryManager::GetItemDefinitions(const DefinitionFilter& filter) const {
    std::vector<std::shared_ptr<ItemDefinition>> found;
    std::shared_ptr<ItemDefinitionsTranslator> translator = GlobalData::Get<ItemDefinitionsTranslator>();
    if (!translator) return found;
    for (const std::shared_ptr<ItemDefinition>& definition : translator->Definitions())
        if (definition && (!filter || filter(*definition))) found.push_back(definition);
    return found;
}

std::vector<InventoryManager::ItemPtr> InventoryManager::GetItems(bool includeEquipped,
                                                                  const ItemFilter& filter) const {
    std::vector<ItemPtr> found;
    for (const ItemPtr& item : _items) {
        if (!includeEquipped && IsEquipped(*item)) continue;
        if (!filter || filter(*item)) found.push_back(item);
    }
    return found;
}

bool InventoryManager::Handles(const IRewardInstance& reward) const {
    return dynamic_cast<const ItemRewardInstance*>(&reward) != nullptr;
}

bool InventoryManager::CanClaim(const IRewardInstance& reward) const {
    const auto* item = dynamic_cast<const ItemRewardInstance*>(&reward);
    return item != nullptr && item->Item() && item->Item()->definition;
}

void InventoryManager::Claim(IRewardInstance& reward) {
    if (auto* item = dynamic_cast<ItemRewardInstance*>(&reward)) AddItemToInventory(item->Item());
}

} // namespace quarnis
