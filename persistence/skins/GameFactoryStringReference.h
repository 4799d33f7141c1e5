#pragma once
// The reference to a text of the current skin, and the bundle of the skin that holds those values.

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include <memory>
#include <string>
#include <typeindex>

namespace quarnis {

class GameFactorySkin;

class GameFactoryStringSkinUtilityBundle : public AGameFactorySkinUtilityBundleOf<GameFactorySkin, std::string> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const GameFactorySkin& skin) const override;
};

class GameFactoryStringReference : public AGameFactorySkinReference<GameFactorySkin, std::string> {
public:
    const Bundle* GetBundle(const GameFactorySkin& skin) const override;
};

} // namespace quarnis
