#pragma once
// The reference to a texture of the current skin, and the bundle of the skin that holds those values.

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include "engine/render/Texture.h"

#include <memory>
#include <typeindex>

namespace quarnis {

class GameFactorySkin;

class GameFactoryTextureSkinUtilityBundle
    : public AGameFactorySkinUtilityBundleOf<GameFactorySkin, std::shared_ptr<engine::Texture>> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const GameFactorySkin& skin) const override;
};

class GameFactoryTextureReference
    : public AGameFactorySkinReference<GameFactorySkin, std::shared_ptr<engine::Texture>> {
public:
    const Bundle* GetBundle(const GameFactorySkin& skin) const override;
};

} // namespace quarnis
