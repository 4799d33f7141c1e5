#pragma once
// What a drop and a reward cell read of an item rarity. The equipment's rarity definitions implement
// it; a rarity is known by the identity of the object.

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <memory>

namespace quarnis {

class ILootRarity {
public:
    virtual ~ILootRarity() = default;
    virtual platform::localisation::LocalizedString NameLocalized() const = 0;
    // The main colour (glows, frames).
    virtual engine::Color Color() const = 0;
    // The colour of its name on a dark background.
    virtual engine::Color LightTextColor() const = 0;
    virtual std::shared_ptr<engine::Sprite> FrameImage() const = 0;
};

} // namespace quarnis
