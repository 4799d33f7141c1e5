/*
 * Adds units and world skins to what the base skin holds, and connects their bundle and reference
 * types to it. After a load, the base class calls the virtual migration, which reaches the
 * override here and moves both older dictionaries into their bundles.
 */
#include "persistence/skins/QuarnisFactorySkin.h"

#include "engine/assets/DescribedTypeOf.h"

#include <typeinfo>

namespace quarnis {

ENGINE_REGISTER_TYPE(QuarnisFactorySkin, "Quarnis.QuarnisFactorySkin", "Quarnis", GameFactorySkin);
ENGINE_REGISTER_TYPE(GameFactoryUnitReference, "Quarnis.GameFactoryUnitReference", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(GameFactoryWorldSkinReference, "Quarnis.GameFactoryWorldSkinReference", "Quarnis", engine::Asset);

void QuarnisFactorySkin::MigrateLegacyDictionaries() {
    GameFactorySkin::MigrateLegacyDictionaries();
    // An empty legacy dictionary leaves the bundle as loaded; one with 3 entries replaces the
    // bundle's whole dictionary rather than merging into it.
    Migrate(unitsOLD, _Units);
    Migrate(worldSkinsOLD, _WorldSkins);
}

std::type_index GameFactoryUnitSkinUtilityBundle::TypeOfReference() const { return typeid(GameFactoryUnitReference); }
const GameFactoryUnitSkinUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryUnitSkinUtilityBundle::GetBundle(const QuarnisFactorySkin& skin) const {
    // Returns the bundle of the skin passed in, not this object, which may belong to another skin.
    return &skin.Units();
}
const GameFactoryUnitReference::Bundle* GameFactoryUnitReference::GetBundle(const QuarnisFactorySkin& skin) const {
    return &skin.Units();
}

std::type_index GameFactoryWorldSkinSkinUtilityBundle::TypeOfReference() const {
    return typeid(GameFactoryWorldSkinReference);
}
const GameFactoryWorldSkinSkinUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryWorldSkinSkinUtilityBundle::GetBundle(const QuarnisFactorySkin& skin) const {
    return &skin.WorldSkins();
}
const GameFactoryWorldSkinReference::Bundle*
GameFactoryWorldSkinReference::GetBundle(const QuarnisFactorySkin& skin) const {
    return &skin.WorldSkins();
}

} // namespace quarnis
