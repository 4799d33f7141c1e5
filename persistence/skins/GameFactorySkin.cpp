/*
 * Registers the skin and its reference types with the engine, moves legacy dictionaries into the
 * bundles, and connects each kind of value to its place in a skin. For each kind, the bundle class
 * names its reference type, and both the bundle and the reference return the same member of the
 * skin they are given. That agreement is what lets a value stored under a reference be found again
 * through it. A new kind needs its registration and all three overrides.
 */
#include "persistence/skins/GameFactorySkin.h"

#include "engine/assets/DescribedTypeOf.h"

#include <typeinfo>

namespace quarnis {

// The quoted name is separate from the C++ name: the class lives in namespace quarnis, while the
// text says Vanto.GameFactory. Renaming the class therefore does not change the registered name.
ENGINE_REGISTER_TYPE(GameFactorySkin, "Vanto.GameFactory.GameFactorySkin", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(GameFactoryTemplateReference, "Vanto.GameFactory.GameFactoryTemplateReference", "Vanto",
                     engine::Asset);
ENGINE_REGISTER_TYPE(GameFactoryManagerReference, "Vanto.GameFactory.GameFactoryManagerReference", "Vanto",
                     engine::Asset);
ENGINE_REGISTER_TYPE(GameFactoryTransformReference, "Vanto.GameFactory.GameFactoryTransformReference", "Vanto",
                     engine::Asset);
ENGINE_REGISTER_TYPE(GameFactoryRectTransformReference, "Vanto.GameFactory.GameFactoryRectTransformReference", "Vanto",
                     engine::Asset);
ENGINE_REGISTER_TYPE(GameFactoryColorReference, "Vanto.GameFactory.GameFactoryColorReference", "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(GameFactorySpriteReference, "Vanto.GameFactory.GameFactorySpriteReference", "Vanto",
                     engine::Asset);
ENGINE_REGISTER_TYPE(GameFactoryTextureReference, "Vanto.GameFactory.GameFactoryTextureReference", "Vanto",
                     engine::Asset);
ENGINE_REGISTER_TYPE(GameFactoryStringReference, "Vanto.GameFactory.GameFactoryStringReference", "Vanto",
                     engine::Asset);
ENGINE_REGISTER_TYPE(GameFactoryLocalizedStringReference, "Vanto.GameFactory.GameFactoryLocalizedStringReference",
                     "Vanto", engine::Asset);
ENGINE_REGISTER_TYPE(GameFactoryAudioGroupReference, "Vanto.GameFactory.GameFactoryAudioGroupReference", "Vanto",
                     engine::Asset);
ENGINE_REGISTER_TYPE(GameFactoryGlobalDataAssetReference, "Vanto.GameFactory.GameFactoryGlobalDataAssetReference",
                     "Vanto", engine::Asset);
// The one reference registered with a second base, matching its class, which also implements
// ICurrencySkin so that it can be used in place of a currency skin.
ENGINE_REGISTER_TYPE(GameFactoryCurrencySkinReference, "Vanto.GameFactory.GameFactoryCurrencySkinReference", "Vanto",
                     engine::Asset, ICurrencySkin);

// Passes nine legacy dictionaries, each with the bundle that takes over its kind. Managers,
// textures and strings have no line because no legacy dictionary is handled for them here.
void GameFactorySkin::MigrateLegacyDictionaries() {
    Migrate(_TemplatesOLD, _Templates);
    Migrate(_TransformsOLD, _Transforms);
    Migrate(_RectTransformsOLD, _RectTransforms);
    Migrate(_ColorsOLD, _Colors);
    Migrate(_SpritesOLD, _Sprites);
    Migrate(_CurrencySkinsOLD, _CurrencySkins);
    Migrate(_GlobalDataAssetsOLD, _GlobalDataAssets);
    Migrate(_LocalizedStringsOLD, _LocalizedStrings);
    Migrate(_AudioGroupsOLD, _AudioGroups);
}

// ---- Each bundle and reference finds its kind in a skin ----

std::type_index GameFactoryTemplateSkinUtilityBundle::TypeOfReference() const {
    // typeid of a type name needs no object and gives the exact class. The result converts to
    // std::type_index, which can be compared and used as a container key.
    return typeid(GameFactoryTemplateReference);
}
// The return type stands before the class scope is entered, so the base template's name has to be
// qualified with the derived class, through which it is inherited.
const GameFactoryTemplateSkinUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryTemplateSkinUtilityBundle::GetBundle(const GameFactorySkin& skin) const {
    // Returns the bundle of the skin passed in, not this object, so a bundle of one skin can be
    // used to find its counterpart in another.
    return &skin.Templates();
}
// The same member as in the bundle's override above; the two have to be changed together.
const GameFactoryTemplateReference::Bundle* GameFactoryTemplateReference::GetBundle(const GameFactorySkin& skin) const {
    return &skin.Templates();
}

std::type_index GameFactoryManagerUtilityBundle::TypeOfReference() const { return typeid(GameFactoryManagerReference); }
const GameFactoryManagerUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryManagerUtilityBundle::GetBundle(const GameFactorySkin& skin) const {
    // Manager templates have a bundle of their own, so an entry under Templates() is not found
    // through a manager reference.
    return &skin.Managers();
}
const GameFactoryManagerReference::Bundle* GameFactoryManagerReference::GetBundle(const GameFactorySkin& skin) const {
    return &skin.Managers();
}

std::type_index GameFactoryTransformSkinUtilityBundle::TypeOfReference() const {
    return typeid(GameFactoryTransformReference);
}
const GameFactoryTransformSkinUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryTransformSkinUtilityBundle::GetBundle(const GameFactorySkin& skin) const {
    return &skin.Transforms();
}
const GameFactoryTransformReference::Bundle*
GameFactoryTransformReference::GetBundle(const GameFactorySkin& skin) const {
    // The address of the skin's own member, not a copy, so it is never null but is valid only as
    // long as the skin lives.
    return &skin.Transforms();
}

std::type_index GameFactoryRectTransformSkinUtilityBundle::TypeOfReference() const {
    return typeid(GameFactoryRectTransformReference);
}
const GameFactoryRectTransformSkinUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryRectTransformSkinUtilityBundle::GetBundle(const GameFactorySkin& skin) const {
    // The rect transform switcher names this member in its own GetBundle as well, so moving the
    // placements elsewhere means changing that class too.
    return &skin.RectTransforms();
}
const GameFactoryRectTransformReference::Bundle*
GameFactoryRectTransformReference::GetBundle(const GameFactorySkin& skin) const {
    return &skin.RectTransforms();
}

std::type_index GameFactoryColorSkinUtilityBundle::TypeOfReference() const { return typeid(GameFactoryColorReference); }
const GameFactoryColorSkinUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryColorSkinUtilityBundle::GetBundle(const GameFactorySkin& skin) const {
    // The bundle type carries engine::Color as its value type, so returning a bundle with another
    // value type here would not compile.
    return &skin.Colors();
}
const GameFactoryColorReference::Bundle* GameFactoryColorReference::GetBundle(const GameFactorySkin& skin) const {
    return &skin.Colors();
}

std::type_index GameFactorySpriteSkinUtilityBundle::TypeOfReference() const {
    return typeid(GameFactorySpriteReference);
}
const GameFactorySpriteSkinUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactorySpriteSkinUtilityBundle::GetBundle(const GameFactorySkin& skin) const {
    return &skin.Sprites();
}
const GameFactorySpriteReference::Bundle* GameFactorySpriteReference::GetBundle(const GameFactorySkin& skin) const {
    // Choosing the bundle involves no lookup: whether the skin has a sprite for this particular
    // reference is settled later, in the bundle.
    return &skin.Sprites();
}

std::type_index GameFactoryTextureSkinUtilityBundle::TypeOfReference() const {
    // Names the reference class, not the texture type the values have, because references are the
    // keys of a bundle.
    return typeid(GameFactoryTextureReference);
}
const GameFactoryTextureSkinUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryTextureSkinUtilityBundle::GetBundle(const GameFactorySkin& skin) const {
    return &skin.Textures();
}
const GameFactoryTextureReference::Bundle* GameFactoryTextureReference::GetBundle(const GameFactorySkin& skin) const {
    return &skin.Textures();
}

std::type_index GameFactoryStringSkinUtilityBundle::TypeOfReference() const {
    return typeid(GameFactoryStringReference);
}
const GameFactoryStringSkinUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryStringSkinUtilityBundle::GetBundle(const GameFactorySkin& skin) const {
    return &skin.Strings();
}
const GameFactoryStringReference::Bundle* GameFactoryStringReference::GetBundle(const GameFactorySkin& skin) const {
    // Plain strings and localized strings are separate kinds with separate bundles, so a reference
    // of one kind does not reach values of the other.
    return &skin.Strings();
}

std::type_index GameFactoryLocalizedStringSkinUtilityBundle::TypeOfReference() const {
    return typeid(GameFactoryLocalizedStringReference);
}
const GameFactoryLocalizedStringSkinUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryLocalizedStringSkinUtilityBundle::GetBundle(const GameFactorySkin& skin) const {
    return &skin.LocalizedStrings();
}
const GameFactoryLocalizedStringReference::Bundle*
GameFactoryLocalizedStringReference::GetBundle(const GameFactorySkin& skin) const {
    return &skin.LocalizedStrings();
}

std::type_index GameFactoryAudioGroupSkinUtilityBundle::TypeOfReference() const {
    return typeid(GameFactoryAudioGroupReference);
}
const GameFactoryAudioGroupSkinUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryAudioGroupSkinUtilityBundle::GetBundle(const GameFactorySkin& skin) const {
    // GameFactoryAudioManager takes this bundle straight from the skin and walks its references,
    // so it does not depend on these overrides.
    return &skin.AudioGroups();
}
const GameFactoryAudioGroupReference::Bundle*
GameFactoryAudioGroupReference::GetBundle(const GameFactorySkin& skin) const {
    return &skin.AudioGroups();
}

std::type_index GameFactoryGlobalDataAssetUtilityBundle::TypeOfReference() const {
    return typeid(GameFactoryGlobalDataAssetReference);
}
const GameFactoryGlobalDataAssetUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryGlobalDataAssetUtilityBundle::GetBundle(const GameFactorySkin& skin) const {
    return &skin.GlobalDataAssets();
}
const GameFactoryGlobalDataAssetReference::Bundle*
GameFactoryGlobalDataAssetReference::GetBundle(const GameFactorySkin& skin) const {
    // The reference's AssetType() plays no part in the choice: references to different kinds of
    // asset all share this one bundle of engine::Asset values.
    return &skin.GlobalDataAssets();
}

std::type_index GameFactoryCurrencySkinUtilityBundle::TypeOfReference() const {
    // The concrete reference class, not the ICurrencySkin interface that it also implements.
    return typeid(GameFactoryCurrencySkinReference);
}
const GameFactoryCurrencySkinUtilityBundle::AGameFactorySkinUtilityBundleOf*
GameFactoryCurrencySkinUtilityBundle::GetBundle(const GameFactorySkin& skin) const {
    return &skin.CurrencySkins();
}
const GameFactoryCurrencySkinReference::Bundle*
GameFactoryCurrencySkinReference::GetBundle(const GameFactorySkin& skin) const {
    // The values are ABaseCurrencySkin objects, to which the reference forwards its ICurrencySkin
    // calls once it is resolved.
    return &skin.CurrencySkins();
}

} // namespace quarnis
