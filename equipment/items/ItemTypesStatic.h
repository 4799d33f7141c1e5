#pragma once
// The global-data asset naming the item types that code picks by role. Unknown is a placeholder type
// whose icon and name stand for an item of any type.

#include "equipment/items/ItemTypeDefinition.h"

#include "persistence/globaldata/AGlobalDataObject.h"

#include <memory>

namespace quarnis {

class ItemTypesStatic : public AGlobalDataObject<ItemTypesStatic> {
public:
    using TypePtr = std::shared_ptr<ItemTypeDefinition>;

    TypePtr unknown;
    TypePtr armor;
    TypePtr weapon;
    TypePtr ring;
    TypePtr amulet;
    TypePtr boots;
    TypePtr pet;

    const TypePtr& Unknown() const { return unknown; }
    const TypePtr& Armor() const { return armor; }
    const TypePtr& Weapon() const { return weapon; }
    const TypePtr& Ring() const { return ring; }
    const TypePtr& Amulet() const { return amulet; }
    const TypePtr& Boots() const { return boots; }
    const TypePtr& Pet() const { return pet; }

    template <class V>
    void Fields(V& v) {
        v("unknown", unknown);
        v("armor", armor);
        v("weapon", weapon);
        v("ring", ring);
        v("amulet", amulet);
        v("boots", boots);
        v("pet", pet);
    }
};

} // namespace quarnis
