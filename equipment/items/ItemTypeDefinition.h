#pragma once
// An item type: the slots it may be equipped in, in order, the material its levels cost besides gold,
// its level price table, its name and its icons (each the current skin's value when its reference has
// one there, else the default).

#include "equipment/items/UpgradePricingDefinition.h"

#include "runs/loot/ILootItemType.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/IItemTypeNameLocalized.h"
#include "economy/records/CurrencyAmountInt.h"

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

    platform::localisation::LocalizedString nameLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> nameLocalized;
    std::shared_ptr<engine::Sprite> smallIconDefault;
    std::shared_ptr<GameFactorySpriteReference> smallIcon;
    std::shared_ptr<engine::Sprite> bigIconDefault;
    std::shared_ptr<GameFactorySpriteReference> bigIcon;
    std::shared_ptr<CurrencyDefinitionInt> upgradeMaterial;
    std::shared_ptr<UpgradePricingDefinition> pricingDefinition;
    std::vector<ItemSlotType> allowedSlots;

    platform::localisation::LocalizedString NameLocalized() const override;
    std::shared_ptr<engine::Sprite> SmallIcon() const;
    std::shared_ptr<engine::Sprite> BigIcon() const override;
    const std::shared_ptr<CurrencyDefinitionInt>& UpgradeMaterial() const { return upgradeMaterial; }
    const std::shared_ptr<UpgradePricingDefinition>& PricingDefinition() const { return pricingDefinition; }
    const std::vector<ItemSlotType>& AllowedSlots() const { return allowedSlots; }

    bool IsAllowedInSlot(ItemSlotType slot) const {
        return std::find(allowedSlots.begin(), allowedSlots.end(), slot) != allowedSlots.end();
    }
    // The price of buying `level`: the pricing row's material in the upgrade material and its coins in
    // gold (both free without a pricing table).
    void GetPriceForUpgrade(int level, CurrencyAmountInt& materialPrice, CurrencyAmountInt& goldPrice) const;

    template <class V>
    void Fields(V& v) {
        v("_SaveID", _SaveID);
        v("nameLocalizedDefault", nameLocalizedDefault);
        v("nameLocalized", nameLocalized);
        v("smallIconDefault", smallIconDefault);
        v("smallIcon", smallIcon);
        v("bigIconDefault", bigIconDefault);
        v("bigIcon", bigIcon);
        v("upgradeMaterial", upgradeMaterial);
        v("pricingDefinition", pricingDefinition);
        v("allowedSlots", allowedSlots);
    }

private:
    std::string _SaveID;
};

} // namespace quarnis
