#pragma once
// One designer-set attribute of an item definition: the keyed stat modifier it sets under the slot's
// name, whose value grows with the item's rarity, grade and level, and its value as text for screens.

#include "equipment/items/ItemRarityDefinition.h"

#include "persistence/conditions/ItemSlotType.h"

#include <memory>
#include <string>

namespace quarnis {

class ADynamicAttribute;
namespace InventorySystem {
class ItemInstance;
}

class AItemAttribute {
public:
    virtual ~AItemAttribute() = default;

    // The lowest rarity at which the attribute is listed as current; none: every rarity.
    std::shared_ptr<ItemRarityDefinition> unlockedSinceRarity;
    const std::shared_ptr<ItemRarityDefinition>& UnlockedSinceRarity() const { return unlockedSinceRarity; }
    bool IsUnlockedAtRarity(const ItemRarityDefinition* rarity) const;

    // The stat it changes; none when it was not set (then applying skips it).
    virtual std::shared_ptr<ADynamicAttribute> Attribute() const = 0;
    virtual void ApplyModifier(ItemSlotType slot, const InventorySystem::ItemInstance& item) const = 0;
    // The growth value for the item, rounded down, then the suffix.
    virtual std::string GetFormattedValue(const InventorySystem::ItemInstance& item) const;
    // The change from the item's value to the value at (enhanced grade, upgrade level) of its rarity, both
    // rounded down: "+n" or "-n" and the suffix; false and an empty text when they are equal.
    virtual bool TryGetFormattedNextValue(const InventorySystem::ItemInstance& item, int enhancedGrade,
                                          int upgradeLevel, std::string& text) const;

    // The growth value of the item's rarity, grade and level.
    float GetValue(const InventorySystem::ItemInstance& item) const;
    virtual float GetValue(const ItemRarityDefinition* rarity, int grade, int level) const = 0;
    virtual const std::string& Suffix() const = 0;

    template <class V>
    void Fields(V& v) {
        v("unlockedSinceRarity", unlockedSinceRarity);
    }

protected:
    AItemAttribute() = default;
};

} // namespace quarnis
