#pragma once
// The reference to a rect transform placement of the current skin, and the bundle of the skin that holds those values.

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include "core/data/RectTransformSnapshot.h"

#include <memory>
#include <typeindex>

namespace quarnis {

class GameFactorySkin;

class GameFactoryRectTransformSkinUtilityBundle
    : public AGameFactorySkinUtilityBundleOf<GameFactorySkin, Vanto::DataStructures::RectTransformSnapshot> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const GameFactorySkin& skin) const override;
};

class GameFactoryRectTransformReference
    : public AGameFactorySkinReference<GameFactorySkin, Vanto::DataStructures::RectTransformSnapshot> {
public:
    const Bundle* GetBundle(const GameFactorySkin& skin) const override;
};

} // namespace quarnis
