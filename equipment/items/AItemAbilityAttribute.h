#pragma once
// One stat modifier of an item ability, set under the slot's name. Its stat is always set in the data.

#include "persistence/conditions/ItemSlotType.h"

#include <memory>

namespace quarnis {

class ADynamicAttribute;
namespace InventorySystem {
class ItemInstance;
}

class AItemAbilityAttribute {
public:
    virtual ~AItemAbilityAttribute() = default;

    virtual std::shared_ptr<ADynamicAttribute> Attribute() const = 0;
    virtual void ApplyModifier(ItemSlotType slot, const InventorySystem::ItemInstance& item) const = 0;

    template <class V>
    void Fields(V&) {}

protected:
    AItemAbilityAttribute() = default;
};

} // namespace quarnis
