#pragma once
// The reference to a colour of the current skin, and the bundle of the skin that holds those values.

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include "engine/math/Color.h"

#include <memory>
#include <typeindex>

namespace quarnis {

class GameFactorySkin;

class GameFactoryColorSkinUtilityBundle : public AGameFactorySkinUtilityBundleOf<GameFactorySkin, engine::Color> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const GameFactorySkin& skin) const override;
};

class GameFactoryColorReference : public AGameFactorySkinReference<GameFactorySkin, engine::Color> {
public:
    const Bundle* GetBundle(const GameFactorySkin& skin) const override;
};

} // namespace quarnis
