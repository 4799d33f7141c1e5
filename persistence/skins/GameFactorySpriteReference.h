#pragma once
// The reference to a sprite of the current skin, and the bundle of the skin that holds those values.

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include "engine/render/Sprite.h"

#include <memory>
#include <typeindex>

namespace quarnis {

class GameFactorySkin;

class GameFactorySpriteSkinUtilityBundle
    : public AGameFactorySkinUtilityBundleOf<GameFactorySkin, std::shared_ptr<engine::Sprite>> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const GameFactorySkin& skin) const override;
};

class GameFactorySpriteReference : public AGameFactorySkinReference<GameFactorySkin, std::shared_ptr<engine::Sprite>> {
public:
    const Bundle* GetBundle(const GameFactorySkin& skin) const override;
};

} // namespace quarnis
