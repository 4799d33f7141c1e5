#pragma once
// An ability's switch: sets its bool stat on under the slot's name, at every rarity.

#include "equipment/items/AItemAbilityAttribute.h"

#include "combat/units/BoolDynamicAttribute.h"

#include <memory>
#include <utility>

namespace quarnis {

class BoolItemAbilityAttribute : public AItemAbilityAttribute {
public:
    BoolItemAbilityAttribute() = default;
    explicit BoolItemAbilityAttribute(std::shared_ptr<BoolDynamicAttribute> stat) : attribute(std::move(stat)) {}

    std::shared_ptr<BoolDynamicAttribute> attribute;

    std::shared_ptr<ADynamicAttribute> Attribute() const override { return attribute; }
    void ApplyModifier(ItemSlotType slot, const InventorySystem::ItemInstance& item) const override;

    template <class V>
    void Fields(V& v) {
        AItemAbilityAttribute::Fields(v);
        v("attribute", attribute);
    }
};

} // namespace quarnis
