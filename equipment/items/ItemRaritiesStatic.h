#pragma once
// The global-data asset naming the item rarities that code picks by role.

#include "equipment/items/ItemRarityDefinition.h"

#include "persistence/globaldata/AGlobalDataObject.h"

#include <memory>

namespace quarnis {

class ItemRaritiesStatic : public AGlobalDataObject<ItemRaritiesStatic> {
public:
    std::shared_ptr<ItemRarityDefinition> common;
    std::shared_ptr<ItemRarityDefinition> grand;
    std::shared_ptr<ItemRarityDefinition> rare;
    std::shared_ptr<ItemRarityDefinition> epic;
    std::shared_ptr<ItemRarityDefinition> legendary;

    template <class V>
    void Fields(V& v) {
        v("common", common);
        v("grand", grand);
        v("rare", rare);
        v("epic", epic);
        v("legendary", legendary);
    }
};

} // namespace quarnis
