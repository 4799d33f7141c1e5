/*
 * Rolls one random item reward per call. The inventory service supplies the definitions that pass
 * the rarity and type filter, one is picked by index, and a new item of it is wrapped in a reward.
 * A missing service and a filter without matches both leave the list empty and share one error
 * path.
 */
#include "equipment/items/ItemRewardDefinition.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRewardInstance.h"

#include "economy/rewards/RewardRandom.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"

#include <string>

namespace quarnis {

namespace {

// Gives the log text a word for a missing rarity, so building the error message never dereferences
// null.
std::string IdOf(const std::shared_ptr<ItemRarityDefinition>& rarity) { return rarity ? rarity->SaveID() : "none"; }

std::string IdOf(const std::shared_ptr<ItemTypeDefinition>& type) { return type ? type->SaveID() : "none"; }

} // namespace

std::shared_ptr<IRewardInstance> ItemRewardDefinition::GetSingleRewardInstance() {
    const InventoryManager* inventory = Service<InventoryManager>();
    std::vector<InventoryManager::DefinitionPtr> candidates;
    if (inventory != nullptr) {
        candidates = inventory->GetItemDefinitions([this](const ItemDefinition& definition) {
            // Without OverrideType the type test is skipped and any type passes.
            return definition.IsRarityAvailable(Rarity) && (!OverrideType || definition.Type() == Type);
        });
    }
    if (candidates.empty()) {
        // Drawing from an empty list would pick a definition that is not there.
        engine::Log::Error("ItemRewardDefinition: no item definition allows the rarity '" + IdOf(Rarity) +
                           "' with the type '" + (OverrideType ? IdOf(Type) : std::string("any")) +
                           "'; no item is rolled");
        return nullptr;
    }
    // The index is used unchecked below, so it must stay under the size: three candidates allow 0
    // to 2.
    const int index = RewardRandom::Source().Range(0, static_cast<int>(candidates.size()));
    auto item =
        std::make_shared<InventorySystem::ItemInstance>(candidates[static_cast<std::size_t>(index)], Rarity, 1, 0);
    return std::make_shared<ItemRewardInstance>(std::move(item));
}

} // namespace quarnis
