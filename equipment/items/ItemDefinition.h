#pragma once
// An item that can be owned: its type, the attributes and abilities it gives, the rarities it may have,
// its analytics id, and its name and icon (each the current skin's value when its reference has one
// there, else the default).

#include "equipment/items/AItemAttribute.h"
#include "equipment/items/ItemAbility.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemTypeDefinition.h"

#include "services/records/AnalyticsID.h"
#include "services/records/IAnalyticsIdentifiable.h"

#include "economy/rewards/ListFilterType.h"

#include "persistence/conditions/ItemSlotType.h"
#include "persistence/definitions/ASavedDefinition.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactorySpriteReference.h"

#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

namespace InventorySystem {
class ItemInstance;
}

class ItemDefinition : public ASavedDefinition, public IAnalyticsIdentifiable {
public:
    using RarityPtr = std::shared_ptr<ItemRarityDefinition>;
    using AttributeList = std::vector<std::shared_ptr<AItemAttribute>>;
    using AbilityList = std::vector<const ItemAbility*>;

    std::string SaveID() const override { return _SaveID; }
    void SetSaveID(const std::string& value) override { _SaveID = value; }

    platform::localisation::LocalizedString nameLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> nameLocalized;
    std::shared_ptr<engine::Sprite> iconDefault;
    std::shared_ptr<GameFactorySpriteReference> icon;
    std::shared_ptr<ItemTypeDefinition> type;
    AttributeList attributes;
    std::vector<ItemAbility> abilities;
    ListFilterType rarityFilter = ListFilterType::Blacklist;
    std::vector<RarityPtr> rarities;
    quarnis::AnalyticsID analyticsID;

    platform::localisation::LocalizedString NameLocalized() const;
    std::shared_ptr<engine::Sprite> Icon() const;
    const std::shared_ptr<ItemTypeDefinition>& Type() const { return type; }
    const quarnis::AnalyticsID& AnalyticsID() const override { return analyticsID; }
    void SetAnalyticsID(quarnis::AnalyticsID value) override { analyticsID = std::move(value); }

    // Whitelist: the list holds the rarity; Blacklist: it does not. std::out_of_range naming
    // "rarityFilter" for another filter value.
    bool IsRarityAvailable(const RarityPtr& rarity) const;
    // The rarity translator's rarities that pass, in translator order.
    std::vector<RarityPtr> GetAvailableRarities() const;

    AttributeList GetAllAttributesForRarity(const ItemRarityDefinition* rarity) const;
    AbilityList GetAllAbilitiesForRarity(const ItemRarityDefinition* rarity) const;
    // The lowest unlock rarity above `current`; none when no entry unlocks above it.
    RarityPtr GetNextUnlockingAttributeRarity(const ItemRarityDefinition* current) const;
    RarityPtr GetNextUnlockingAbilityRarity(const ItemRarityDefinition* current) const;
    // The entries that unlock at that next rarity, in list order; empty without one.
    AttributeList GetNextUnlockedAttributes(const ItemRarityDefinition* current) const;
    AbilityList GetNextUnlockedAbilities(const ItemRarityDefinition* current) const;

    // Every attribute, then every ability, in list order, whatever their unlock rarities.
    void ApplyAttributes(ItemSlotType slot, const InventorySystem::ItemInstance& item) const;

    template <class V>
    void Fields(V& v) {
        v("_SaveID", _SaveID);
        v("nameLocalizedDefault", nameLocalizedDefault);
        v("nameLocalized", nameLocalized);
        v("iconDefault", iconDefault);
        v("icon", icon);
        v("type", type);
        v("attributes", attributes);
        v("abilities", abilities);
        v("rarityFilter", rarityFilter);
        v("rarities", rarities);
        v("analyticsID", analyticsID);
    }

private:
    std::string _SaveID;
};

} // namespace quarnis
