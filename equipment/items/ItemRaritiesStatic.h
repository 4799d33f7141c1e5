/*
 * Keeps one shared rarity per named slot, which Fields hands to a visitor by name and the getters
 * expose by reference.
 */
#pragma once
// The global-data asset naming the item rarities that code picks by role.

#include "equipment/items/ItemRarityDefinition.h"

#include "persistence/globaldata/AGlobalDataObject.h"

#include <memory>

namespace quarnis {

class ItemRaritiesStatic : public AGlobalDataObject<ItemRaritiesStatic> {
public:
    using RarityPtr = std::shared_ptr<ItemRarityDefinition>;

    // Each slot is null until something fills it, so code that picks a rarity by role must allow
    // for a missing one.
    RarityPtr common;
    RarityPtr grand;
    RarityPtr rare;
    RarityPtr epic;
    RarityPtr legendary;
    RarityPtr mythic;

    const RarityPtr& Common() const { return common; }
    const RarityPtr& Grand() const { return grand; }
    const RarityPtr& Rare() const { return rare; }
    const RarityPtr& Epic() const { return epic; }
    const RarityPtr& Legendary() const { return legendary; }
    const RarityPtr& Mythic() const { return mythic; }

    template <class V>
    void Fields(V& v) {
        // Each key must stay paired with its own member, since the key is all that tells a visitor
        // which slot it is handling.
        v("common", common);
        v("grand", grand);
        v("rare", rare);
        v("epic", epic);
        v("legendary", legendary);
        v("mythic", mythic);
    }
};

} // namespace quarnis
