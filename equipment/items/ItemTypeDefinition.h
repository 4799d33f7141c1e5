#pragma once
// An item type: the slots it may be equipped in, in order, the currency its levels cost, its name and
// its big icon.

#include "runs/loot/ILootItemType.h"

#include "economy/currencies/IItemTypeNameLocalized.h"

#include "economy/records/ABaseCurrencyDefinition.h"

#include "persistence/conditions/ItemSlotType.h"
#include "persistence/definitions/ASavedDefinition.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactorySpriteReference.h"

#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class ItemTypeDefinition : public ASavedDefinition, public IItemTypeNameLocalized, public ILootItemType {
public:
    std::string SaveID() const override { return _SaveID; }
    void SetSaveID(const std::string& value) override { _SaveID = value; }

    std::vector<ItemSlotType> allowedSlots;
    std::shared_ptr<ABaseCurrencyDefinition> upgradeMaterial;
    // The name: the current skin's text when the reference has one there, else the default term.
    std::shared_ptr<GameFactoryLocalizedStringReference> nameReference;
    platform::localisation::LocalizedString defaultName;
    std::shared_ptr<engine::Sprite> bigIconDefault;
    std::shared_ptr<GameFactorySpriteReference> bigIcon;

    platform::localisation::LocalizedString NameLocalized() const override;
    std::shared_ptr<engine::Sprite> BigIcon() const override;

    bool IsAllowedInSlot(ItemSlotType slot) const {
        return std::find(allowedSlots.begin(), allowedSlots.end(), slot) != allowedSlots.end();
    }

    template <class V>
    void Fields(V& v) {
        v("_SaveID", _SaveID);
        v("allowedSlots", allowedSlots);
        v("upgradeMaterial", upgradeMaterial);
        v("nameReference", nameReference);
        v("defaultName", defaultName);
        v("bigIconDefault", bigIconDefault);
        v("bigIcon", bigIcon);
    }

private:
    std::string _SaveID;
};

} // namespace quarnis
