#pragma once
// The reference to the template of a service manager in the current skin, and the bundle of the skin that holds those
// values.

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include "engine/templates/Template.h"

#include <memory>
#include <typeindex>

namespace quarnis {

class GameFactorySkin;

class GameFactoryManagerUtilityBundle
    : public AGameFactorySkinUtilityBundleOf<GameFactorySkin, std::shared_ptr<engine::Template>> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const GameFactorySkin& skin) const override;
};

class GameFactoryManagerReference
    : public AGameFactorySkinReference<GameFactorySkin, std::shared_ptr<engine::Template>> {
public:
    const Bundle* GetBundle(const GameFactorySkin& skin) const override;
};

} // namespace quarnis
