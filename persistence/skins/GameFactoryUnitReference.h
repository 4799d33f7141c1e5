#pragma once
// The reference to a unit template of the current skin (its Unit); resolves only in a QuarnisFactorySkin, and the
// bundle of the skin that holds those values.

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include "combat/records/UnitRecord.h"
#include "engine/core/Ref.h"

#include <memory>
#include <typeindex>

namespace quarnis {

class QuarnisFactorySkin;

class GameFactoryUnitSkinUtilityBundle
    : public AGameFactorySkinUtilityBundleOf<QuarnisFactorySkin, engine::Ref<UnitRecord>> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const QuarnisFactorySkin& skin) const override;
};

class GameFactoryUnitReference : public AGameFactorySkinReference<QuarnisFactorySkin, engine::Ref<UnitRecord>> {
public:
    const Bundle* GetBundle(const QuarnisFactorySkin& skin) const override;
};

} // namespace quarnis
