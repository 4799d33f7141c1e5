#pragma once
// The reference to a sound group of the current skin (the handler on its template), and the bundle of the skin that
// holds those values.

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include "engine/core/Ref.h"
#include "persistence/skins/GameFactoryAudioGroupHandler.h"

#include <memory>
#include <typeindex>

namespace quarnis {

class GameFactorySkin;

class GameFactoryAudioGroupSkinUtilityBundle
    : public AGameFactorySkinUtilityBundleOf<GameFactorySkin, engine::Ref<GameFactoryAudioGroupHandler>> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const GameFactorySkin& skin) const override;
};

class GameFactoryAudioGroupReference
    : public AGameFactorySkinReference<GameFactorySkin, engine::Ref<GameFactoryAudioGroupHandler>> {
public:
    const Bundle* GetBundle(const GameFactorySkin& skin) const override;
};

} // namespace quarnis
