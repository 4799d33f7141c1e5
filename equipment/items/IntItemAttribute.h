#pragma once
// An item attribute on an integer stat: the growth value rounded to the nearest integer, halves to the
// even neighbour.

#include "equipment/items/AItemAttribute.h"
#include "equipment/items/FloatItemGrowthPreset.h"

#include "combat/units/IntDynamicAttribute.h"

#include <memory>
#include <string>

namespace quarnis {

class IntItemAttribute : public AItemAttribute {
public:
    std::shared_ptr<FloatItemGrowthPreset> growthPreset;
    std::shared_ptr<IntDynamicAttribute> attribute;
    std::string suffix;

    std::shared_ptr<ADynamicAttribute> Attribute() const override { return attribute; }
    void ApplyModifier(ItemSlotType slot, const InventorySystem::ItemInstance& item) const override;
    float GetValue(const ItemRarityDefinition* rarity, int grade, int level) const override;
    using AItemAttribute::GetValue;
    const std::string& Suffix() const override { return suffix; }

    template <class V>
    void Fields(V& v) {
        AItemAttribute::Fields(v);
        v("growthPreset", growthPreset);
        v("attribute", attribute);
        v("suffix", suffix);
    }
};

} // namespace quarnis
