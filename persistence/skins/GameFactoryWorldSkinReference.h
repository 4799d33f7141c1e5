#pragma once
// The reference to a world skin of the current skin; resolves only in a QuarnisFactorySkin, and the bundle of the skin
// that holds those values.

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include "persistence/worldskins/AGameWorldSkin.h"

#include <memory>
#include <typeindex>

namespace quarnis {

class QuarnisFactorySkin;

class GameFactoryWorldSkinSkinUtilityBundle
    : public AGameFactorySkinUtilityBundleOf<QuarnisFactorySkin, std::shared_ptr<AGameWorldSkin>> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const QuarnisFactorySkin& skin) const override;
};

class GameFactoryWorldSkinReference
    : public AGameFactorySkinReference<QuarnisFactorySkin, std::shared_ptr<AGameWorldSkin>> {
public:
    const Bundle* GetBundle(const QuarnisFactorySkin& skin) const override;
};

} // namespace quarnis
