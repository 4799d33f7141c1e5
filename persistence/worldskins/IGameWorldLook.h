#pragma once
// A world definition as the UI setters see it: the reference to its world skin, its translated name
// and its index as stored.

#include "persistence/skins/GameFactoryWorldSkinReference.h"

#include <memory>
#include <string>

namespace quarnis {

class IGameWorldLook {
public:
    virtual ~IGameWorldLook() = default;
    virtual std::shared_ptr<GameFactoryWorldSkinReference> WorldSkinReference() const = 0;
    // The translation of the world's localized name.
    virtual std::string NameLocalized() const = 0;
    virtual int WorldIndex() const = 0;
};

} // namespace quarnis
