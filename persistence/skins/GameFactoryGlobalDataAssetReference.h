#pragma once
// The reference to an asset of the current skin, and the bundle that holds those assets. The reference
// names the kind of asset it stands for (nothing reads that at run time).

#include "persistence/skins/AGameFactorySkinReference.h"
#include "persistence/skins/AGameFactorySkinUtilityBundle.h"

#include "core/data/UType.h"

#include "base/runtime/TypeInfo.h"
#include "engine/assets/Asset.h"

#include <memory>
#include <typeindex>

namespace quarnis {

class GameFactorySkin;

class GameFactoryGlobalDataAssetUtilityBundle
    : public AGameFactorySkinUtilityBundleOf<GameFactorySkin, std::shared_ptr<engine::Asset>> {
public:
    std::type_index TypeOfReference() const override;
    const AGameFactorySkinUtilityBundleOf* GetBundle(const GameFactorySkin& skin) const override;
};

class GameFactoryGlobalDataAssetReference
    : public AGameFactorySkinReference<GameFactorySkin, std::shared_ptr<engine::Asset>> {
public:
    const Bundle* GetBundle(const GameFactorySkin& skin) const override;

    const base::runtime::TypeInfo* AssetType() const { return _AssetType.Type(); }
    void SetAssetType(const base::runtime::TypeInfo* type) { _AssetType.SetType(type); }

    template <class V>
    void Fields(V& v) {
        v("_AssetType", _AssetType);
    }

private:
    Vanto::DataStructures::UType _AssetType;
};

} // namespace quarnis
