#pragma once
// A drop of one currency: a coin of the room's gold or a material drop. Its picture on the ground is
// the external sprite; in a cell, the currency's large sprite.

#include "runs/loot/AssetSprite.h"
#include "runs/loot/LootResource.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmountInt.h"

#include <memory>
#include <string>

namespace quarnis {

class LootResourceCurrency : public LootResource {
public:
    static constexpr const char* JsonType = "Money";

    LootResourceCurrency(const CurrencyAmountInt& amount, std::shared_ptr<engine::Sprite> externalSprite, float size,
                         bool isRare);
    // The flag is not stored: a drop made from a sprite holder is never rare.
    LootResourceCurrency(const CurrencyAmountInt& amount, std::shared_ptr<AssetSprite> externalSprite, float size,
                         bool isRare);
    explicit LootResourceCurrency(const CurrencyAmountInt& amount);
    // What a read of a written drop starts from: no currency.
    LootResourceCurrency() = default;

    std::shared_ptr<ABaseCurrencyDefinition> CurrencyDefinition;
    int Value = 0;

    int GetAmount() const override { return Value; }
    void SetAmount(int amount) override { Value = amount; }
    // A fixed amount of the currency, rolled once; none without a currency.
    std::shared_ptr<IRewardInstance> CreateRewardInstance() override;
    engine::Color TextColor() const override;
    std::string LootName() const override;
    std::shared_ptr<engine::Sprite> DisplaySprite() const override;
    engine::Color GetRarityColor() const override;
    const char* JsonTypeName() const override { return JsonType; }
    // Whether the currency is the pre-bought free revive, which cells name instead of picturing.
    bool IsPrePurchasedFreeRevive() const;
    // The sprite given at creation, else the holder's.
    std::shared_ptr<engine::Sprite> DisplaySpriteExternal() const;

    const std::shared_ptr<AssetSprite>& SpriteObjectReference() const { return _spriteObjectReference; }

private:
    std::shared_ptr<AssetSprite> _spriteObjectReference;
    std::shared_ptr<engine::Sprite> _spriteRef;
};

} // namespace quarnis
