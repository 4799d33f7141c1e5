#pragma once
// An ability an item's stats switch on: the ability shown on screen, the modifiers that switch it on and
// tune it, and the values filled into its description.

#include "equipment/items/AItemAbilityAttribute.h"
#include "equipment/items/ItemRarityDefinition.h"

#include "runs/skills/AbilityDefinition.h"
#include "runs/skills/AbilityDescriptionArgument.h"

#include "persistence/conditions/ItemSlotType.h"

#include <memory>
#include <vector>

namespace quarnis {

namespace InventorySystem {
class ItemInstance;
}

class ItemAbility {
public:
    std::shared_ptr<ItemRarityDefinition> unlockedSinceRarity;
    std::shared_ptr<AbilityDefinition> abilityDefinition;
    std::vector<std::shared_ptr<AItemAbilityAttribute>> attributes;
    std::vector<std::shared_ptr<AbilityDescriptionArgument>> descriptionArguments;

    const std::shared_ptr<ItemRarityDefinition>& UnlockedSinceRarity() const { return unlockedSinceRarity; }
    const std::shared_ptr<AbilityDefinition>& Definition() const { return abilityDefinition; }
    const std::vector<std::shared_ptr<AbilityDescriptionArgument>>& DescriptionArguments() const {
        return descriptionArguments;
    }

    bool IsUnlockedAtRarity(const ItemRarityDefinition* rarity) const;
    // Each attribute in list order.
    void ApplyModifier(ItemSlotType slot, const InventorySystem::ItemInstance& item) const;

    template <class V>
    void Fields(V& v) {
        v("unlockedSinceRarity", unlockedSinceRarity);
        v("abilityDefinition", abilityDefinition);
        v("attributes", attributes);
        v("descriptionArguments", descriptionArguments);
    }
};

} // namespace quarnis
