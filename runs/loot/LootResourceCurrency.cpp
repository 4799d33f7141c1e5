/*
 * Presents an amount of a currency as a drop and turns it into a reward. Name, colours and display
 * sprite come from the currency definition, the last two looked up through visual ids fetched from
 * the global data at each call. The sprite given at construction is kept apart and comes out only
 * through DisplaySpriteExternal. Without a currency the getters fall back to white, an empty name
 * or null.
 */
#include "runs/loot/LootResourceCurrency.h"

#include "economy/currencies/CurrencyVisualIds.h"
#include "economy/records/CurrencyID.h"
#include "economy/records/CurrencyUtils.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include "persistence/globaldata/GlobalData.h"

#include <optional>
#include <string>
#include <utility>

namespace quarnis {
namespace {

std::shared_ptr<CurrencyVisualIds> VisualIds() { return GlobalData::Get<CurrencyVisualIds>(); }

} // namespace

LootResourceCurrency::LootResourceCurrency(const CurrencyAmountInt& amount,
                                           std::shared_ptr<engine::Sprite> externalSprite, float size, bool isRare)
    : CurrencyDefinition(amount.CurrencyDefinition()), Value(amount.Value()), _spriteRef(std::move(externalSprite)) {
    IsRare = isRare;
    OnGroundSize = size;
}

LootResourceCurrency::LootResourceCurrency(const CurrencyAmountInt& amount, std::shared_ptr<AssetSprite> externalSprite,
                                           float size, bool)
    : CurrencyDefinition(amount.CurrencyDefinition()), Value(amount.Value()),
      _spriteObjectReference(std::move(externalSprite)) {
    OnGroundSize = size;
}

// Sets neither external sprite, so DisplaySpriteExternal returns null, and OnGroundSize keeps the
// base's 0.5.
LootResourceCurrency::LootResourceCurrency(const CurrencyAmountInt& amount)
    : CurrencyDefinition(amount.CurrencyDefinition()), Value(amount.Value()) {}

// Value is read at the call, so the reward carries the amount held at that moment; each call
// builds a new definition.
std::shared_ptr<IRewardInstance> LootResourceCurrency::CreateRewardInstance() {
    if (!CurrencyDefinition) return nullptr;
    return std::make_shared<CurrencyIntRewardDefinition>(CurrencyDefinition, Value)->CreateReward(true);
}

engine::Color LootResourceCurrency::TextColor() const {
    if (!CurrencyDefinition) return engine::Color::White();
    const std::shared_ptr<CurrencyVisualIds> ids = VisualIds();
    // When the visual ids can't be found, the currency is still asked, with a null id.
    return CurrencyDefinition->GetColor(ids ? ids->TextColor() : nullptr);
}

std::string LootResourceCurrency::LootName() const {
    return CurrencyDefinition ? CurrencyDefinition->CurrencyTitle() : std::string();
}

std::shared_ptr<engine::Sprite> LootResourceCurrency::DisplaySprite() const {
    if (!CurrencyDefinition) return nullptr;
    const std::shared_ptr<CurrencyVisualIds> ids = VisualIds();
    return CurrencyDefinition->GetSprite(ids ? ids->LargeSprite() : nullptr);
}

engine::Color LootResourceCurrency::GetRarityColor() const {
    if (!CurrencyDefinition) return engine::Color::White();
    const std::shared_ptr<CurrencyVisualIds> ids = VisualIds();
    return CurrencyDefinition->GetColor(ids ? ids->BackgroundColor() : nullptr);
}

// A sprite held directly wins; otherwise the asset reference is resolved here, at the call. Each
// constructor fills at most one of the two.
std::shared_ptr<engine::Sprite> LootResourceCurrency::DisplaySpriteExternal() const {
    if (_spriteRef) return _spriteRef;
    return _spriteObjectReference ? _spriteObjectReference->Sprite() : nullptr;
}

// Matches by the save id's text. If the currency id has no save id, the result is false for every
// currency.
bool LootResourceCurrency::IsPrePurchasedFreeRevive() const {
    if (!CurrencyDefinition) return false;
    const std::optional<std::string> revive = CurrencyUtils::IDToSaveID(CurrencyID::PrePurchasedFreeRevive);
    return revive && CurrencyDefinition->UniqueID() == *revive;
}

} // namespace quarnis
