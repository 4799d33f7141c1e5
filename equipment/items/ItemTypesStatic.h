#pragma once
// The global-data asset naming the item types that code picks by role.

#include "equipment/items/ItemTypeDefinition.h"

#include "persistence/globaldata/AGlobalDataObject.h"

#include <memory>

namespace quarnis {

class ItemTypesStatic : public AGlobalDataObject<ItemTypesStatic> {
public:
    std::shared_ptr<ItemTypeDefinition> amulet;
    std::shared_ptr<ItemTypeDefinition> boots;

    template <class V>
    void Fields(V& v) {
        v("amulet", amulet);
        v("boots", boots);
    }
};

} // namespace quarnis
