#pragma once
// The reference to a currency skin of the current skin, and the bundle that holds those skins. The
// reference is itself a currency skin that forwards to the skin it resolves to, so a currency
// definition can use it wherever it uses a skin; unresolved, it answers like an empty skin (no texts,
// nothing found, the defaults magenta, no sprite and "missing").

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include "economy/records/ABaseCurrencySkin.h"
#include "economy/records/ICurrencySkin.h"

#include <memory>
#include <string>
#include <typeindex>

namespace quarnis {

class GameFactorySkin;

class GameFactoryCurrencySkinUtilityBundle
    : public AGameFactorySkinUtilityBundleOf<GameFactorySkin, std::shared_ptr<ABaseCurrencySkin>> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const GameFactorySkin& skin) const override;
};

class GameFactoryCurrencySkinReference
    : public AGameFactorySkinReference<GameFactorySkin, std::shared_ptr<ABaseCurrencySkin>>,
      public ICurrencySkin {
public:
    const Bundle* GetBundle(const GameFactorySkin& skin) const override;

    std::string CurrencyTitle() const override;
    std::string CurrencyDescription() const override;
    std::string IncreasedSound() const override;
    std::string DecreasedSound() const override;
    bool TryGetSprite(const std::shared_ptr<CurrencySpriteID>& spriteID,
                      std::shared_ptr<engine::Sprite>& sprite) const override;
    bool TryGetColor(const std::shared_ptr<CurrencyColorID>& colorID, engine::Color& color) const override;
    bool TryGetSpriteName(const std::shared_ptr<CurrencySpriteNameID>& spriteNameID,
                          std::string& spriteName) const override;
    std::shared_ptr<engine::Sprite> GetSprite(const std::shared_ptr<CurrencySpriteID>& spriteID) const override;
    engine::Color GetColor(const std::shared_ptr<CurrencyColorID>& colorID) const override;
    std::string GetSpriteName(const std::shared_ptr<CurrencySpriteNameID>& spriteNameID) const override;
};

} // namespace quarnis
