#pragma once
// The reference to a localized string of the current skin, and the bundle of the skin that holds those values.

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include "platform/localisation/LocalizedString.h"

#include <memory>
#include <typeindex>

namespace quarnis {

class GameFactorySkin;

class GameFactoryLocalizedStringSkinUtilityBundle
    : public AGameFactorySkinUtilityBundleOf<GameFactorySkin, platform::localisation::LocalizedString> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const GameFactorySkin& skin) const override;
};

class GameFactoryLocalizedStringReference
    : public AGameFactorySkinReference<GameFactorySkin, platform::localisation::LocalizedString> {
public:
    const Bundle* GetBundle(const GameFactorySkin& skin) const override;
};

} // namespace quarnis
