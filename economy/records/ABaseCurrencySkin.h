#pragma once
// The asset that holds a currency's looks: the look-ups by visual id go to its three tables, and the
// Get forms give the skin's default for an id that is missing or not in the table (an entry that is
// found is returned even when its value is empty).

#include "economy/records/ICurrencySkin.h"

#include "core/data/SerializableDictionary.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace quarnis {

class ABaseCurrencySkin : public engine::Asset, public ICurrencySkin {
public:
    using ColorTable = Vanto::DataStructures::SerializableDictionary<std::shared_ptr<CurrencyColorID>, engine::Color>;
    using SpriteTable = Vanto::DataStructures::SerializableDictionary<std::shared_ptr<CurrencySpriteID>,
                                                                      std::shared_ptr<engine::Sprite>>;
    using SpriteNameTable =
        Vanto::DataStructures::SerializableDictionary<std::shared_ptr<CurrencySpriteNameID>, std::string>;

    bool TryGetSprite(const std::shared_ptr<CurrencySpriteID>& spriteID,
                      std::shared_ptr<engine::Sprite>& sprite) const override {
        return Sprites().TryGetValue(spriteID, sprite);
    }
    bool TryGetColor(const std::shared_ptr<CurrencyColorID>& colorID, engine::Color& color) const override {
        return Colors().TryGetValue(colorID, color);
    }
    bool TryGetSpriteName(const std::shared_ptr<CurrencySpriteNameID>& spriteNameID,
                          std::string& spriteName) const override {
        return SpriteNames().TryGetValue(spriteNameID, spriteName);
    }
    std::shared_ptr<engine::Sprite> GetSprite(const std::shared_ptr<CurrencySpriteID>& spriteID) const override {
        std::shared_ptr<engine::Sprite> sprite;
        return spriteID && TryGetSprite(spriteID, sprite) ? sprite : DefaultSprite();
    }
    engine::Color GetColor(const std::shared_ptr<CurrencyColorID>& colorID) const override {
        engine::Color color;
        return colorID && TryGetColor(colorID, color) ? color : DefaultColor();
    }
    std::string GetSpriteName(const std::shared_ptr<CurrencySpriteNameID>& spriteNameID) const override {
        std::string name;
        return spriteNameID && TryGetSpriteName(spriteNameID, name) ? name : DefaultSpriteName();
    }

    virtual engine::Color DefaultColor() const = 0;
    virtual std::shared_ptr<engine::Sprite> DefaultSprite() const = 0;
    virtual std::string DefaultSpriteName() const = 0;
    virtual const ColorTable& Colors() const = 0;
    virtual const SpriteTable& Sprites() const = 0;
    virtual const SpriteNameTable& SpriteNames() const = 0;

    template <class V>
    void Fields(V&) {}

protected:
    ABaseCurrencySkin() = default;
};

} // namespace quarnis
