/*
 * Feeds one float stat from an item: the growth preset turns the item's rarity, grade and level
 * into a number, which is set on the stat as a modifier of the configured type.
 */
#pragma once
// An ability's float modifier: the growth value as a modifier of its kind.

#include "equipment/items/AItemAbilityAttribute.h"
#include "equipment/items/FloatItemGrowthPreset.h"

#include "combat/units/FloatDynamicAttribute.h"

#include <memory>
#include <utility>

namespace quarnis {

class ItemRarityDefinition;

class FloatItemAbilityAttribute : public AItemAbilityAttribute {
public:
    FloatItemAbilityAttribute() = default;
    explicit FloatItemAbilityAttribute(std::shared_ptr<FloatDynamicAttribute> stat) : attribute(std::move(stat)) {}

    // With no stat set, ApplyModifier does nothing.
    std::shared_ptr<FloatDynamicAttribute> attribute;
    // May be null, in which case ApplyModifier still sets a modifier on the stat, with the value
    // 0.
    std::shared_ptr<FloatItemGrowthPreset> growthPreset;
    FloatAttributeModifierType attributeType = FloatAttributeModifierType::Flat;

    std::shared_ptr<ADynamicAttribute> Attribute() const override { return attribute; }
    void ApplyModifier(ItemSlotType slot, const InventorySystem::ItemInstance& item) const override;
    // 0 without a preset.
    float GetValue(const ItemRarityDefinition* rarity, int grade, int level) const;

    template <class V>
    void Fields(V& v) {
        AItemAbilityAttribute::Fields(v);
        v("attribute", attribute);
        v("growthPreset", growthPreset);
        v("attributeType", attributeType);
    }
};

} // namespace quarnis
