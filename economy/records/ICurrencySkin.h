#pragma once
// The looks of a currency: its texts and sound names, and colours, sprites and sprite names by visual
// id. The Get forms fall back to the skin's defaults when the id is missing or unknown.

#include "economy/records/CurrencyColorID.h"
#include "economy/records/CurrencySpriteID.h"
#include "economy/records/CurrencySpriteNameID.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace quarnis {

class ICurrencySkin {
public:
    virtual ~ICurrencySkin() = default;

    virtual std::string CurrencyTitle() const = 0;
    virtual std::string CurrencyDescription() const = 0;
    virtual std::string IncreasedSound() const = 0;
    virtual std::string DecreasedSound() const = 0;
    virtual bool TryGetSprite(const std::shared_ptr<CurrencySpriteID>& spriteID,
                              std::shared_ptr<engine::Sprite>& sprite) const = 0;
    virtual bool TryGetColor(const std::shared_ptr<CurrencyColorID>& colorID, engine::Color& color) const = 0;
    virtual bool TryGetSpriteName(const std::shared_ptr<CurrencySpriteNameID>& spriteNameID,
                                  std::string& spriteName) const = 0;
    virtual std::shared_ptr<engine::Sprite> GetSprite(const std::shared_ptr<CurrencySpriteID>& spriteID) const = 0;
    virtual engine::Color GetColor(const std::shared_ptr<CurrencyColorID>& colorID) const = 0;
    virtual std::string GetSpriteName(const std::shared_ptr<CurrencySpriteNameID>& spriteNameID) const = 0;
};

} // namespace quarnis
