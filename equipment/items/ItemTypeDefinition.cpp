/*
 * Resolves an item type's name and icons against the current skin and turns its level price into
 * two currency amounts. Each lookup tries the skin's reference first and falls back to the default
 * field.
 */
#include "equipment/items/ItemTypeDefinition.h"

#include "economy/records/CurrencyID.h"
#include "economy/records/CurrencyUtils.h"

#include "persistence/skins/GameFactorySkin.h"

namespace quarnis {

namespace {

// The fallback serves both a missing reference and one without a current value; it may itself be
// null.
std::shared_ptr<engine::Sprite> Skinned(const std::shared_ptr<GameFactorySpriteReference>& reference,
                                        const std::shared_ptr<engine::Sprite>& fallback) {
    std::shared_ptr<engine::Sprite> skinned;
    if (reference && reference->TryGetCurrent(skinned)) return skinned;
    return fallback;
}

} // namespace

platform::localisation::LocalizedString ItemTypeDefinition::NameLocalized() const {
    platform::localisation::LocalizedString skinned;
    if (nameLocalized && nameLocalized->TryGetCurrent(skinned)) return skinned;
    return nameLocalizedDefault;
}

std::shared_ptr<engine::Sprite> ItemTypeDefinition::SmallIcon() const { return Skinned(smallIcon, smallIconDefault); }
std::shared_ptr<engine::Sprite> ItemTypeDefinition::BigIcon() const { return Skinned(bigIcon, bigIconDefault); }

void ItemTypeDefinition::GetPriceForUpgrade(int level, CurrencyAmountInt& materialPrice,
                                            CurrencyAmountInt& goldPrice) const {
    // These zeros remain when there is no pricing table, so both outputs are set on every call.
    int material = 0;
    int coins = 0;
    if (pricingDefinition) pricingDefinition->GetPricingForLevel(level, material, coins);
    materialPrice = CurrencyAmountInt(upgradeMaterial, material);
    // Gold's save id is looked up by its currency id, with the literal used only when the lookup
    // yields none.
    goldPrice = CurrencyAmountInt(CurrencyUtils::IDToSaveID(CurrencyID::Gold).value_or("Gold"), coins);
}

} // namespace quarnis
