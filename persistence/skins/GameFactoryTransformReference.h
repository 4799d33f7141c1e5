#pragma once
// The reference to a transform placement of the current skin, and the bundle of the skin that holds those values.

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include "core/data/TransformSnapshot.h"

#include <memory>
#include <typeindex>

namespace quarnis {

class GameFactorySkin;

class GameFactoryTransformSkinUtilityBundle
    : public AGameFactorySkinUtilityBundleOf<GameFactorySkin, Vanto::DataStructures::TransformSnapshot> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const GameFactorySkin& skin) const override;
};

class GameFactoryTransformReference
    : public AGameFactorySkinReference<GameFactorySkin, Vanto::DataStructures::TransformSnapshot> {
public:
    const Bundle* GetBundle(const GameFactorySkin& skin) const override;
};

} // namespace quarnis
