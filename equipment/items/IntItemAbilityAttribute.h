/*
 * Feeds one integer stat from an item: the growth preset gives a float, GetValue passes it on
 * unrounded, and rounding happens only when ApplyModifier sets it on the stat.
 */
#pragma once
// An ability's integer modifier: the growth value rounded to the nearest integer, halves to even.

#include "equipment/items/AItemAbilityAttribute.h"
#include "equipment/items/FloatItemGrowthPreset.h"

#include "combat/units/IntDynamicAttribute.h"

#include <memory>
#include <utility>

namespace quarnis {

class ItemRarityDefinition;

class IntItemAbilityAttribute : public AItemAbilityAttribute {
public:
    IntItemAbilityAttribute() = default;
    explicit IntItemAbilityAttribute(std::shared_ptr<IntDynamicAttribute> stat) : attribute(std::move(stat)) {}

    // With no stat set, ApplyModifier returns before computing a value.
    std::shared_ptr<IntDynamicAttribute> attribute;
    // Without a preset the stat still gets a modifier, of 0.
    std::shared_ptr<FloatItemGrowthPreset> growthPreset;

    std::shared_ptr<ADynamicAttribute> Attribute() const override { return attribute; }
    void ApplyModifier(ItemSlotType slot, const InventorySystem::ItemInstance& item) const override;
    // 0 without a preset.
    float GetValue(const ItemRarityDefinition* rarity, int grade, int level) const;

    template <class V>
    void Fields(V& v) {
        AItemAbilityAttribute::Fields(v);
        v("attribute", attribute);
        v("growthPreset", growthPreset);
    }
};

} // namespace quarnis
